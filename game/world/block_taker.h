#pragma once
// The sweeper: a wide trigger volume that travels a little behind the rider.
// Passing a segment's end trigger ("tra") retires that segment; passing a
// block's end volume ("brocoli") deletes the block.
#include "engine/core/class_info.h"

namespace eng {
class Volume;
}

namespace game {

class BlockTaker : public eng::ComponentOf<BlockTaker> {
public:
    static constexpr const char* kClassName = "BlockTaker";
    static void describe(eng::ClassBuilder<BlockTaker>&) {}

    // Entering and leaving are handled alike; the track manager ignores the
    // second report of the same segment.
    void onTriggerEnter(eng::Volume& other) override { take(other); }
    void onTriggerExit(eng::Volume& other) override { take(other); }

private:
    void take(eng::Volume& other);
};

}  // namespace game
