/*
 * Turns epoch seconds into a date whose local calendar fields are worked out once, in the
 * constructor. The factories all end in dateWithTimeIntervalSince1970; formatting reads the stored
 * tm, while logging and comparing read the seconds, so setting one does not change the other.
 */
#include "TSYEngine/Utilities/TSYDate.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace tessaly {

namespace {

constexpr std::size_t kRoomForFields = 500;

std::tm LocalTime(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

TSYDate::TSYDate(std::int64_t time) : time_(time), timeInfo_(LocalTime(time)) {}

engine::Ref<TSYDate> TSYDate::date() {
    return dateWithTimeIntervalSinceNow(0);
}

engine::Ref<TSYDate> TSYDate::dateWithTimeIntervalSinceNow(std::int64_t seconds) {
    return dateWithTimeIntervalSince1970(engine::clock::Seconds() + seconds);
}

engine::Ref<TSYDate> TSYDate::dateWithTimeIntervalSince1970(std::int64_t seconds) {
    return engine::MakeRef<TSYDate>(seconds);
}

engine::Ref<TSYDate> TSYDate::difference(const TSYDate& a, const TSYDate& b) {
    // Local time adds the offset back, so it is taken off here. With an offset of 7200, dates 90
    // seconds apart give -7110, which shows locally as 00:01:30. A difference of 25 hours shows as
    // 01:00.
    return dateWithTimeIntervalSince1970(a.time_ - b.time_ - static_cast<std::int64_t>(a.offsetGMT_));
}

std::string TSYDate::stringWithFormat(const std::string& pattern) const {
    std::string text(pattern.size() + kRoomForFields, '\0');
    // strftime returns 0 when the result does not fit, which leaves an empty text.
    text.resize(std::strftime(text.data(), text.size(), pattern.c_str(), &timeInfo_));
    return text;
}

void TSYDate::log() const {
    const auto seconds = static_cast<std::time_t>(time_);
    char text[26];  // the size that ctime_r asks for
    if (ctime_r(&seconds, text)) engine::Log("%s", text);
}

}  // namespace tessaly
