#include "game/services/sandbox_ad_screen.h"

#include <cmath>

#include "engine/runtime.h"
#include "game/runflow/panels.h"
#include "game/services/video_service.h"
#include "platform/sandbox_video_ads.h"

namespace game {

void SandboxAdScreen::describe(eng::ClassBuilder<SandboxAdScreen>& b) {
    b.field("panel", &SandboxAdScreen::panel);
    b.field("count", &SandboxAdScreen::count);
    b.field("kind", &SandboxAdScreen::kind);
    b.message<&SandboxAdScreen::SkipVideo>("SkipVideo");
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
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        if (eng::Text* t = count.get()) panels::setNumber(&t->object(), seconds);
    }
    const int k = playing->rewarded ? 1 : 0;
    if (k != shownKind_) {
        shownKind_ = k;
        if (eng::Text* t = kind.get())
            t->text = playing->rewarded ? "Rewarded video: watch it to the end for the reward" : "Interstitial";
    }
}

void SandboxAdScreen::SkipVideo() {
    if (plat::SandboxVideoAds* sandbox = sandboxVideoAds(rt())) sandbox->skip();
}

}  // namespace game
