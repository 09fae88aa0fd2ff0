#pragma once
// The classic main menu's "mainmenu": whenever it shows it writes its
// captions and its three big buttons' pictures in the player's language
// (pictures from "textures/main/" + the language's picture folder,
// data/texts/languages.list) and its counters (record, coins, pizza and
// the score multiplier, a missing or zero "scrmltp" repaired to 1). On a
// very tall screen (height / width of 2.1 or more) its sibling "get" moves
// 70 lower, once.
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace game {

class MainSceneManager : public eng::ComponentOf<MainSceneManager> {
public:
    static constexpr const char* kClassName = "MainSceneManager";
    static void describe(eng::ClassBuilder<MainSceneManager>& b);

    static constexpr float kTallRatio = 2.1f;
    static constexpr float kGetDrop = 70;

    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef bend;  // the opening sound

    void onEnable() override;
    void start() override { CheckDeviceRatio(); }

    void SetLanguage();
    void SetHaven();
    void CheckDeviceRatio();
    void SceneOpening();
};

}  // namespace game
