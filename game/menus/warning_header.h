#pragma once
// The warning panel's own closer: GoneWindow tells the home canvas (the
// scene root) the warning is closed and hides the panel.
#include "engine/core/class_info.h"
#include "engine/core/messages.h"

namespace game {

class WarningHeader : public eng::ComponentOf<WarningHeader> {
public:
    static constexpr const char* kClassName = "WarningHeader";
    static void describe(eng::ClassBuilder<WarningHeader>& b) {
        b.message<&WarningHeader::GoneWindow>("GoneWindow");
    }

    void GoneWindow() {
        eng::send(object().root(), eng::Name("CloseWrnng"));
        object().setActive(false);
    }
};

}  // namespace game
