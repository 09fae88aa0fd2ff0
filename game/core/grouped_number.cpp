/*
 * Formats an int with comma groups by picking one of three fixed layouts by size.
 */
#include "game/core/grouped_number.h"

#include <cstdio>

namespace game {

void writeGroupedNumber(int value, std::string& out) {
    char buf[24];
    int n = 0;
    if (value < 1000) {
        n = std::snprintf(buf, sizeof buf, "%d", value);
    } else if (value < 1000000) {
        n = std::snprintf(buf, sizeof buf, "%d,%03d", value / 1000, value % 1000);
    } else {
        // For 1234567 the groups are 1, then 1234 % 1000 = 234, then 567; %03d keeps inner zeros.
        n = std::snprintf(buf, sizeof buf, "%d,%03d,%03d", value / 1000000, value / 1000 % 1000, value % 1000);
    }
    out.assign(buf, static_cast<std::size_t>(n));
}

std::string groupedNumber(int value) {
    std::string s;
    writeGroupedNumber(value, s);
    return s;
}

}  // namespace game
