/*
 * Answers a SetBonusObject message by swapping one randomly drawn bonus slot of a block for a copy
 * of a gift template.
 */
#include "game/world/block_header.h"

#include "engine/runtime.h"

namespace game {

void BlockHeader::describe(eng::ClassBuilder<BlockHeader>& b) {
    b.field("items", &BlockHeader::items);
    b.message<&BlockHeader::SetBonusObject>("SetBonusObject");
}

void BlockHeader::SetBonusObject(int kind) {
    if (kind > kHighestKind || items.empty()) return;
    const int k = rt().random.range(0, static_cast<int>(items.size()));
    eng::GameObject* slot = items[static_cast<std::size_t>(k)].get();
    // A drawn slot that is gone or already being replaced ends the call; no other slot is tried.
    if (!slot || slot->pendingDestroy()) return;
    eng::GameObject* gift = rt().resources.prefab("gifts/" + std::to_string(kind));
    if (!gift) return;
    eng::GameObject* copy = rt().world.instantiate(*gift, slot->parent());
    copy->setLocalPosition(slot->localPosition());
    rt().world.destroy(slot);
}

}  // namespace game
