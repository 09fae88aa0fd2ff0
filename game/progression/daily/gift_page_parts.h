#pragma once
// What the two daily pages, the word page and the calendar, hold alike: the
// references their scene sets (the tabs, the big gift, two sound sources and
// the clips, the slot pictures, the sparkle, the coin burst and the gem
// burst) and the steps both take with them. Each page keeps one as `parts`
// and describes its fields and shared messages through describePage.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "game/progression/daily/daily_slots.h"

namespace game::daily {

struct GiftPageParts {
    eng::ObjRef downbar;  // the frame's tabs
    eng::ObjRef bigGift;
    eng::CompRef<eng::AudioSource> sfx;
    eng::CompRef<eng::AudioSource> hfx;  // a second source, so the slots' chime does not cut the page's
    std::vector<eng::SoundRef> clp;
    std::vector<eng::SpriteRef> dimges;
    eng::ObjRef coinFx;
    eng::ObjRef collec;
    eng::ObjRef gemFx;  // the big gift's gem burst, copied onto the last slot when taken

    SlotPage slots(eng::Runtime& rt, eng::GameObject& page, int count) const { return {rt, page, dimges, count}; }
    void playClip(int k) const { daily::playClip(sfx, clp, k); }
    // The slots' chime as they come up, on the second source.
    void slotsChime() const { openingSound(downbar.get(), hfx, clp); }
    // A slot just taken: drawn taken with its coins rising, the gem burst
    // from the last one, the take's sound, and the scene root told to redraw
    // the currencies.
    void showTaken(const SlotPage& page, int index) const;
    // The badge on the page's tab ("wrds" or "days").
    void setTabBadge(const char* tab, bool on) const;
};

// The pages' fields as the scene names them, and the messages both answer.
template <class Page>
void describePage(eng::ClassBuilder<Page>& b) {
    b.field("downbar", &Page::parts, &GiftPageParts::downbar);
    b.field("bigGift", &Page::parts, &GiftPageParts::bigGift);
    b.field("sfx", &Page::parts, &GiftPageParts::sfx);
    b.field("hfx", &Page::parts, &GiftPageParts::hfx);
    b.field("clp", &Page::parts, &GiftPageParts::clp);
    b.field("dimges", &Page::parts, &GiftPageParts::dimges);
    b.field("coinFx", &Page::parts, &GiftPageParts::coinFx);
    b.field("collec", &Page::parts, &GiftPageParts::collec);
    b.field("gemFx", &Page::parts, &GiftPageParts::gemFx);
    b.template message<&Page::EnablePage>("EnablePage");
    b.template message<&Page::AutoPage>("AutoPage");
    b.template message<&Page::OpenButtons>("OpenButtons");
    b.template message<&Page::PressedButton>("PressedButton");
    b.template message<&Page::ItemEnabled>("ItemEnabled");
    b.template message<&Page::PlayMpSfx>("PlayMpSfx");
}

}  // namespace game::daily
