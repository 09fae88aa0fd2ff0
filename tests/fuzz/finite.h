#pragma once
// What the fuzz targets check of the numbers a reader handed out.
#include <cmath>

#include "engine/core/math.h"

namespace fuzzcheck {

inline bool finite(const eng::Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

}  // namespace fuzzcheck
