#pragma once
// Starts a gift page: its clip calls SetPage, which sets the gift item's
// animator and sound going.
#include "engine/core/class_info.h"

namespace game {

class GiftPageController : public eng::ComponentOf<GiftPageController> {
public:
    static constexpr const char* kClassName = "GiftPageController";
    static void describe(eng::ClassBuilder<GiftPageController>& b);

    eng::ObjRef gftItem;  // the gift item

    void SetPage();
};

}  // namespace game
