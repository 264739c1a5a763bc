/*
 * Passes each typed key on to the device's store through MiscAdapter. Nothing is cached here, so
 * every Get asks the adapter again.
 */
#include "DataManagers/StoreKeys.h"

#include <type_traits>

#include "platform/bridges/MiscAdapter.h"

namespace vodezeri::store {

template <typename Value, typename Fallback>
Value Key<Value, Fallback>::Get() const {
    auto& adapter = tessaly::MiscAdapter::GetInstance();
    // The branch is chosen at compile time, since the adapter calls of the other types would not
    // fit this Value.
    if constexpr (std::is_same_v<Value, bool>) {
        return adapter.GetBoolean(name, fallback);
    } else if constexpr (std::is_same_v<Value, int>) {
        return adapter.GetInteger(name, fallback);
    } else {
        return adapter.GetString(name, fallback);
    }
}

template <typename Value, typename Fallback>
void Key<Value, Fallback>::Set(const Value& value) const {
    auto& adapter = tessaly::MiscAdapter::GetInstance();
    if constexpr (std::is_same_v<Value, bool>) {
        adapter.SaveBoolean(name, value);
    } else if constexpr (std::is_same_v<Value, int>) {
        adapter.SaveInteger(name, value);
    } else {
        adapter.SaveString(name, value);
    }
}

std::int64_t PlayerTimeKey::Get(const std::string& userID) const {
    // For player "42" and kDailyBonusTaken the name is "42_dailyBonusTaken".
    return tessaly::MiscAdapter::GetInstance().GetLong(userID + '_' + suffix, 0);
}

void PlayerTimeKey::Set(const std::string& userID, std::int64_t seconds) const {
    tessaly::MiscAdapter::GetInstance().SaveLong(userID + '_' + suffix, seconds);
}

// The bodies of Get and Set are visible only in this file, so a key of another type needs its own
// line here to link.
template struct Key<bool>;
template struct Key<int>;
template struct Key<std::string, const char*>;

}  // namespace vodezeri::store
