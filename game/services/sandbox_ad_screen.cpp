/*
 * Mirrors the sandbox video onto a panel by polling the service in update. No sandbox service and
 * no video playing are treated alike: the panel is hidden. The last seconds and kind written are
 * remembered, so the texts are touched only on a change.
 */
#include "game/services/sandbox_ad_screen.h"

#include <cmath>

#include "engine/runtime.h"
#include "game/core/text_catalogue.h"
#include "game/runflow/panels.h"
#include "game/services/sandbox_texts.h"
#include "game/services/video_service.h"
#include "platform/sandbox_video_ads.h"

namespace game {

void SandboxAdScreen::describe(eng::ClassBuilder<SandboxAdScreen>& b) {
    b.field("panel", &SandboxAdScreen::panel);
    b.field("count", &SandboxAdScreen::count);
    b.field("kind", &SandboxAdScreen::kind);
    b.message<&SandboxAdScreen::SkipVideo>("SkipVideo");
    b.message<&SandboxAdScreen::LanguageChanged>("LanguageChanged");
}

void SandboxAdScreen::update() {
    plat::SandboxVideoAds* sandbox = sandboxVideoAds(rt());
    const auto playing = sandbox ? sandbox->playing() : std::nullopt;
    eng::GameObject* p = panel.get();
    if (!p) return;
    if (!playing) {
        p->setActive(false);
        return;
    }
    p->setActive(true);
    // Texts change only when their value does, so this allocates nothing.
    const int seconds = static_cast<int>(std::ceil(playing->secondsLeft));
    // Rounding up keeps 1 on screen until the time is gone: 4.2 seconds left shows 5, and 0.3
    // shows 1.
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        if (eng::Text* t = count.get()) panels::setNumber(&t->object(), seconds);
    }
    const int k = playing->rewarded ? 1 : 0;
    if (k != shownKind_) {
        // Stored first because writeKind picks its text from it.
        shownKind_ = k;
        writeKind();
    }
}

void SandboxAdScreen::LanguageChanged() { writeKind(); }

void SandboxAdScreen::writeKind() {
    eng::Text* t = kind.get();
    // Before the first video the kind is -1 and there is nothing to translate. Afterwards a
    // language change rewrites the label, which update would not do for an unchanged kind.
    if (!t || shownKind_ < 0) return;
    panels::setText(&t->object(), gameText(rt(), shownKind_ == 1 ? texts::kAdRewarded : texts::kAdInterstitial));
}

void SandboxAdScreen::SkipVideo() {
    if (plat::SandboxVideoAds* sandbox = sandboxVideoAds(rt())) sandbox->skip();
}

}  // namespace game
