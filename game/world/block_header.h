#pragma once
// On every obstacle block: its bonus slots, empty placeholders where a
// pickup may be put when the block is placed.
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class BlockHeader : public eng::ComponentOf<BlockHeader> {
public:
    static constexpr const char* kClassName = "BlockHeader";
    static void describe(eng::ClassBuilder<BlockHeader>& b);

    static constexpr int kHighestKind = 10;  // kinds above this place nothing

    std::vector<eng::ObjRef> items;  // the bonus slots

    // Puts the pickup of kind k ("gifts/k") into one slot drawn at random,
    // in place of the slot.
    void SetBonusObject(int kind);
};

}  // namespace game
