/*
 * Does the calendar arithmetic for the daily features: numbering days, comparing a stored day with
 * today and counting down to midnight. It works on the time passed in and keeps no state.
 */
#include "game/progression/daily/day_clock.h"

namespace game::daily {

int dayNumber(const eng::LocalDateTime& now) {
    eng::LocalDateTime midnight = now;
    midnight.hour = midnight.minute = midnight.second = 0;
    // Adding 1 keeps 0 free for "never stored": 2 January 1970 gives 86400 / 86400 + 1 = 2.
    return static_cast<int>(midnight.toSeconds() / 86400) + 1;
}

DayStep compareDay(int storedDayOfYear, int storedNumber, const eng::LocalDateTime& now) {
    // Without a stored number only equality can be judged, so this branch never answers Earlier.
    if (storedNumber <= 0) return now.dayOfYear() == storedDayOfYear ? DayStep::Same : DayStep::Later;
    const int today = dayNumber(now);
    if (today == storedNumber) return DayStep::Same;
    return today > storedNumber ? DayStep::Later : DayStep::Earlier;
}

namespace {

void twoDigits(int v, std::string& out) {
    out += static_cast<char>('0' + v / 10 % 10);
    out += static_cast<char>('0' + v % 10);
}

}  // namespace

std::string untilMidnight(const eng::LocalDateTime& now, std::string_view separator) {
    // At 23:59:30 this leaves 30 seconds, written as "00", "00" and "30" between the separators.
    const int left = 86400 - now.hour * 3600 - now.minute * 60 - now.second;
    std::string out;
    twoDigits(left / 3600, out);
    out += separator;
    twoDigits(left % 3600 / 60, out);
    out += separator;
    twoDigits(left % 60, out);
    return out;
}

bool justAfterMidnight(const eng::LocalDateTime& now) { return now.hour == 0 && now.minute == 0 && now.second < 30; }

}  // namespace game::daily
