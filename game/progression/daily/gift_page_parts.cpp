/*
 * Plays out a taken gift slot for the page that holds these parts, and switches a tab's badge.
 */
#include "game/progression/daily/gift_page_parts.h"

#include <string>

#include "engine/runtime.h"

namespace game::daily {

using namespace eng::literals;

void GiftPageParts::showTaken(const SlotPage& page, int index) const {
    daily::showTaken(page, index, coinFx.get(), collec.get());
    gemBurst(page, index, gemFx.get());
    playClip(kTakeClip);
    eng::send(page.page.root(), "UpdateAssets"_n);
}

void GiftPageParts::setTabBadge(const char* tab, bool on) const {
    eng::GameObject* bar = downbar.get();
    // "wrds" looks for "wrds/head/war" under the tabs; without tabs or badge nothing happens.
    if (eng::GameObject* war = bar ? bar->find(std::string(tab) + "/head/war") : nullptr) war->setActive(on);
}

}  // namespace game::daily
