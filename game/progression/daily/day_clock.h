#pragma once
// Calendar days for the daily features. The profile keeps the day of the
// year (1..366) of the last word change and of the last daily take, as it
// always has; beside each we keep the day's number since 1970 ("safedate",
// "dlyrwrddate"), so a new year, skipped days and a clock set back are told
// apart. A profile without the number falls back to comparing the day of
// the year.
#include <string>
#include <string_view>

#include "engine/time/clock.h"

namespace game::daily {

// Whole days since 1970-01-01 of the local calendar (1 for that day itself,
// so 0 can mean "never stored").
int dayNumber(const eng::LocalDateTime& now);

enum class DayStep {
    Same,     // still the stored day
    Later,    // a later calendar day: the daily things move on
    Earlier,  // the clock was set back before the stored day: nothing moves
};

// storedDayOfYear: the stored day of the year; storedNumber: the stored day
// number, 0 when the profile has none yet.
DayStep compareDay(int storedDayOfYear, int storedNumber, const eng::LocalDateTime& now);

// The time left to local midnight as "hh<sep>mm<sep>ss" (24:00:00 at midnight).
std::string untilMidnight(const eng::LocalDateTime& now, std::string_view separator);

// Within the first 30 seconds of a day: when the midnight refresh runs.
bool justAfterMidnight(const eng::LocalDateTime& now);

}  // namespace game::daily
