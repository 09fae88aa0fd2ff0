/*
 * Switches a component on or off and tells whether it can act, which also needs an active object.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

Runtime& Component::rt() const { return object_->rt(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // An unattached component only keeps the flag.
    if (object_) object_->world().onComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

}  // namespace eng
