#include "DataManagers/StoreKeys.h"

#include <type_traits>

#include "platform/bridges/MiscAdapter.h"

namespace vodezeri::store {

template <typename Value, typename Fallback>
Value Key<Value, Fallback>::Get() const {
    auto& adapter = tessaly::MiscAdapter::GetInstance();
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

template struct Key<bool>;
template struct Key<int>;
template struct Key<std::string, const char*>;

}  // namespace vodezeri::store
