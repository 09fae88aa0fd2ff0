#pragma once
// The shop's gift-video button ("0"/"0" of the packs): a press sends
// PressedButton with its name to `sender`; while no video is loaded it shows
// its waiting sign "head/load" instead of "head/vid" and hides "head/click".
#include "engine/core/class_info.h"
#include "game/menus/button_relay.h"
#include "game/menus/video_wait.h"

namespace game {

class ShopFreeButton : public eng::ComponentOf<ShopFreeButton> {
public:
    static constexpr const char* kClassName = "ShopFreeButton";
    static void describe(eng::ClassBuilder<ShopFreeButton>& b) {
        b.field("sender", &ShopFreeButton::sender);
        b.message<&ShopFreeButton::SetAction>("SetAction");
        b.message<&ShopFreeButton::CheckAdReady>("CheckAdReady");
        b.message<&ShopFreeButton::SetContent>("SetContent");
    }

    static constexpr videowait::Parts kParts{"head/vid", "head/load", "head/click"};

    eng::ObjRef sender;

    void onEnable() override { CheckAdReady(); }
    void SetAction() { relay::sendName(sender, object()); }
    void CheckAdReady() { videowait::checkAdReady(rt(), object(), kParts); }
    void SetContent() { videowait::setContent(object(), kParts); }
};

// The shop's free-coin video item ("frcn"): the same waiting sign for its
// button "head"/"freecoin".
class ShopFreeHead : public eng::ComponentOf<ShopFreeHead> {
public:
    static constexpr const char* kClassName = "ShopFreeHead";
    static void describe(eng::ClassBuilder<ShopFreeHead>& b) {
        b.message<&ShopFreeHead::CheckAdReady>("CheckAdReady");
        b.message<&ShopFreeHead::SetContent>("SetContent");
    }

    static constexpr videowait::Parts kParts{"head/freecoin/vid", "head/freecoin/load", "head/freecoin/click"};

    void onEnable() override { CheckAdReady(); }
    void CheckAdReady() { videowait::checkAdReady(rt(), object(), kParts); }
    void SetContent() { videowait::setContent(object(), kParts); }
};

}  // namespace game
