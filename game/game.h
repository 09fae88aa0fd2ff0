#pragma once
// Everything the game adds to a Runtime: its component classes, its
// class-wide values and the content it builds from its own data files.
namespace eng {
class Runtime;
}

namespace game {

// Call before Runtime::boot().
void installGame(eng::Runtime& rt);

}  // namespace game
