/*
 * Converts calendar dates to day and second counts and back, reads and writes them as text, and
 * steps the game's clock. The calendar sums rest on daysFromCivil and know nothing of time zones;
 * the player's zone enters only through localtime_r in systemNow. Clock advances in beginFrame
 * alone, and the calendar it reports is a base second count plus the real time passed since that
 * base was set.
 */
#include "engine/time/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(int y, int m, int d) {
    // Years run from March here, so January and February belong to the year before and the leap
    // day falls at the very end, where it shifts no other month.
    y -= m <= 2;
    // Integer division rounds toward zero, so a negative year is moved down first: -1 gives era -1
    // and year 399 within it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before the month: 0 for
    // March, 31 for April, 61 for May.
    const unsigned doy = (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 is the count from 0000-03-01 to 1970-01-01,
    // which makes that day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

}  // namespace

int LocalDateTime::dayOfYear() const {
    return static_cast<int>(daysFromCivil(year, month, day) - daysFromCivil(year, 1, 1)) + 1;
}

int LocalDateTime::dayOfWeek() const {
    const std::int64_t d = daysFromCivil(year, month, day);
    // The remainder lies in -6..6 before 1970 is told from after, so 4 for Thursday plus a week
    // keeps the sum positive: day -1 gives 10 % 7 = 3, a Wednesday.
    return static_cast<int>(((d % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

std::int64_t LocalDateTime::toSeconds() const {
    return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::fromSeconds(std::int64_t s) {
    std::int64_t days = s / 86400;
    std::int64_t rem = s % 86400;
    // Before 1970 the remainder is negative and is borrowed from the day: -1 becomes day -1 and
    // 86399, that is 1969-12-31 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Civil from days.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    // Taking out the leap days first lets 365 divide evenly into years 0..399. The last term
    // matters on the era's final day: 146096 gives 145999 / 365 = 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = static_cast<int>(yoe) + static_cast<int>(era * 400);
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    LocalDateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = y + (t.month <= 2);
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

LocalDateTime LocalDateTime::systemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    LocalDateTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    // A leap second can be reported as 60, which parse would refuse, so it is held at 59.
    t.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    return t;
}

bool LocalDateTime::parse(const std::string& text, LocalDateTime& out) {
    LocalDateTime t;
    char tail = 0;
    // The extra %c catches anything after the seconds: trailing text makes the count 7, so only
    // exactly 6 is accepted.
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                              &t.minute, &t.second, &tail);
    if (n != 6) return false;
    // The month is tested before daysInMonth uses it as an index. `out` stays untouched on every
    // failure.
    if (t.year < 1970 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > daysInMonth(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 ||
        t.second < 0 || t.second > 59)
        return false;
    out = t;
    return true;
}

// Takes one run of equal letters at a time. Two or more letters pad to two digits and one does
// not, so 5 March is "5/3" under "d/M"; the year has at least four digits whatever the run's
// length. Other characters are copied as they are.
std::string LocalDateTime::format(const char* pattern) const {
    std::string out;
    for (const char* p = pattern; *p;) {
        auto run = [&](char c) {
            int n = 0;
            while (p[n] == c) ++n;
            return n;
        };
        char buf[16];
        int n;
        if ((n = run('y')) > 0) {
            std::snprintf(buf, sizeof buf, "%04d", year);
        } else if ((n = run('M')) > 0) {
            std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", month);
        } else if ((n = run('d')) > 0) {
            std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", day);
        } else if ((n = run('H')) > 0) {
            std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", hour);
        } else if ((n = run('m')) > 0) {
            std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", minute);
        } else if ((n = run('s')) > 0) {
            std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", second);
        } else {
            n = 1;
            buf[0] = *p;
            buf[1] = 0;
        }
        out += buf;
        p += n;
    }
    return out;
}

void Clock::beginFrame() {
    ++frame_;
    realTime_ = static_cast<double>(frame_) * kStep;  // no drift over long runs
    // Game time is summed step by step because the scale may change: a new scale affects only the
    // frames that follow.
    time_ += kStep * timeScale_;
}

// Whole seconds only: set at real time 10.5, the calendar moves on by one when real time reaches
// 11.5.
LocalDateTime Clock::localNow() const {
    return LocalDateTime::fromSeconds(calendarBase_ + static_cast<std::int64_t>(std::floor(realTime_ - calendarSetAt_)));
}

void Clock::setLocalNow(const LocalDateTime& now) {
    calendarBase_ = now.toSeconds();
    calendarSetAt_ = realTime_;
}

}  // namespace eng
