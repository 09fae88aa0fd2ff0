#pragma once
// A local date and time written as "YYYY-MM-DD HH:MM:SS"; a text that does
// not parse fails the test.
#include <gtest/gtest.h>

#include "engine/time/clock.h"

namespace lrtest {

inline eng::LocalDateTime at(const char* text) {
    eng::LocalDateTime t;
    EXPECT_TRUE(eng::LocalDateTime::parse(text, t)) << text;
    return t;
}

}  // namespace lrtest
