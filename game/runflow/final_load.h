#pragma once
// The loading state of the results' bonus video button ("load" beside "icn"
// and "tch"): its clip calls CheckList until a rewarded video is ready, then
// it gives way to them.
#include "engine/core/class_info.h"

namespace game {

class FinalLoad : public eng::ComponentOf<FinalLoad> {
public:
    static constexpr const char* kClassName = "FinalLoad";
    static void describe(eng::ClassBuilder<FinalLoad>& b) { b.message<&FinalLoad::CheckList>("CheckList"); }

    void CheckList();
};

}  // namespace game
