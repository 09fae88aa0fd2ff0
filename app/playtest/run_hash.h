#pragma once
// A fingerprint of where a run stands: the rider's position, the score and
// coins, and the course (the name, active flag and position of every child
// of the course root, in order). Two runs from the same seed and the same
// keys must give the same value frame for frame.
#include <cstdint>

namespace eng {
class Runtime;
}

namespace app::playtest {

std::uint64_t runHash(eng::Runtime& rt);

}  // namespace app::playtest
