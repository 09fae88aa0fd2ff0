/*
 * Fits the title card's picture to the screen and makes sure the card gives way to the main menu.
 * The clip normally does this by message; start also launches a timed routine that does it
 * directly if the card is still showing.
 */
#include "game/menus/splash_scene.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void SplashScene::describe(eng::ClassBuilder<SplashScene>& b) {
    b.field("musicHead", &SplashScene::musicHead);
    b.field("mainCam", &SplashScene::mainCam);
    b.field("kchv", &SplashScene::kchv);
    b.field("simge", &SplashScene::simge);
    b.message<&SplashScene::PlayMusic>("PlayMusic");
    b.message<&SplashScene::GoneSplash>("GoneSplash");
}

// One axis grows and the other stays 1: aspect 0.5 gives x = 0.5625 / 0.5 = 1.125. From 0.55 to
// 0.57 the current scale is kept.
eng::Vec3 SplashScene::fitScale(float aspect, eng::Vec3 current) {
    if (aspect < 0.55f) return {kComposed / aspect, 1, 0};
    if (aspect > 0.57f) return {1, aspect / kComposed, 0};
    return current;
}

void SplashScene::awake() {
    const int w = rt().input.screenWidth();
    const int h = rt().input.screenHeight();
    eng::GameObject* picture = simge.get();
    if (!picture || w <= 0 || h <= 0) return;
    picture->setLocalScale(fitScale(static_cast<float>(w) / static_cast<float>(h), picture->localScale()));
}

void SplashScene::start() { rt().routines.start(*this, fallback()); }

eng::Routine SplashScene::fallback() {
    co_await eng::WaitSeconds{kFallbackFirst};
    co_await eng::WaitSeconds{kFallbackThen};
    ClassValues& v = rt().context<ClassValues>();
    // A hidden card means the handover has already happened, so the menu must not be opened again.
    if (v.pageState != 0 || !panels::shown(&object())) co_return;
    v.splashState = 1;
    eng::GameObject* canvas = object().parent();
    panels::hide(&object());
    if (eng::GameObject* menu = canvas ? canvas->child("mainmenu") : nullptr; menu && !menu->activeSelf())
        panels::show(menu);
}

void SplashScene::PlayMusic() { eng::send(musicHead, "SetGameMusic"_n); }

void SplashScene::GoneSplash() { eng::send(object().parent(), "OpenMainMenu"_n); }

}  // namespace game
