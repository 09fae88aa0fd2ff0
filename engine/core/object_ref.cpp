/*
 * A handle copies an object's world, slot and generation; get() resolves them through the world on
 * every call.
 */
#include "engine/core/object_ref.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

ObjRef::ObjRef(const GameObject* object) {
    if (!object) return;
    world_ = &object->world();
    slot_ = object->slot_;
    gen_ = object->gen_;
}

GameObject* ObjRef::get() const { return world_ ? world_->resolve(slot_, gen_) : nullptr; }

}  // namespace eng
