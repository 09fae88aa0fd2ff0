#pragma once
// The loading state of the continue offer's video button ("load" beside
// "rew" and "tch"): its clip calls CheckList until a rewarded video is
// ready, then it gives way to them.
#include "engine/core/class_info.h"

namespace game {

class ConLoad : public eng::ComponentOf<ConLoad> {
public:
    static constexpr const char* kClassName = "ConLoad";
    static void describe(eng::ClassBuilder<ConLoad>& b) { b.message<&ConLoad::CheckList>("CheckList"); }

    void CheckList();
};

}  // namespace game
