#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/core/Ref.h"

namespace tessaly {

// A moment, with its fields in local time. A setter changes only its own field.
class TSYDate : public engine::Object {
public:
    // Seconds since the epoch.
    explicit TSYDate(std::int64_t time);

    static engine::Ref<TSYDate> date();
    static engine::Ref<TSYDate> dateWithTimeIntervalSinceNow(std::int64_t seconds);
    static engine::Ref<TSYDate> dateWithTimeIntervalSince1970(std::int64_t seconds);
    // A date whose local time of day shows how much later `a` is than `b`.
    static engine::Ref<TSYDate> difference(const TSYDate& a, const TSYDate& b);

    // The pattern is that of strftime.
    std::string stringWithFormat(const std::string& pattern) const;
    void log() const;
    bool isEqualToDate(const TSYDate& other) const { return time_ == other.time_; }

    std::int64_t getTime() const { return time_; }
    void setTime(std::int64_t time) { time_ = time; }
    const std::tm& getTimeInfo() const { return timeInfo_; }
    void setTimeInfo(const std::tm& timeInfo) { timeInfo_ = timeInfo; }
    int getYear() const { return year_; }
    void setYear(int year) { year_ = year; }
    int getMonth() const { return month_; }
    void setMonth(int month) { month_ = month; }
    int getDay() const { return day_; }
    void setDay(int day) { day_ = day; }
    int getHour() const { return hour_; }
    void setHour(int hour) { hour_ = hour; }
    int getMinute() const { return minute_; }
    void setMinute(int minute) { minute_ = minute; }
    int getSeconds() const { return seconds_; }
    void setSeconds(int seconds) { seconds_ = seconds; }
    int getWeekDay() const { return weekDay_; }
    void setWeekDay(int weekDay) { weekDay_ = weekDay; }
    int getYearDay() const { return yearDay_; }
    void setYearDay(int yearDay) { yearDay_ = yearDay; }
    double getOffsetGMT() const { return offsetGMT_; }
    void setOffsetGMT(double offset) { offsetGMT_ = offset; }

private:
    std::int64_t time_;
    std::tm timeInfo_;
    int year_ = timeInfo_.tm_year + 1900;
    int month_ = timeInfo_.tm_mon + 1;
    int day_ = timeInfo_.tm_mday;
    int hour_ = timeInfo_.tm_hour;
    int minute_ = timeInfo_.tm_min;
    int seconds_ = timeInfo_.tm_sec;
    int weekDay_ = timeInfo_.tm_wday;                              // 0 is Sunday
    int yearDay_ = timeInfo_.tm_yday;                              // from 0
    double offsetGMT_ = static_cast<double>(timeInfo_.tm_gmtoff);  // seconds east
};

}  // namespace tessaly
