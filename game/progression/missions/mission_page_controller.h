#pragma once
// The mission map (scene 4): forty stops in six groups "b0".."b5" under
// `items`, each named by its index "0".."39" with an image, an animator and
// a pressable child "tch". The stops before the next mission ("mm") show as
// done, the next one as current (it animates and can be pressed), the rest
// stay locked as laid out. The gift boxes of the groups hide once their
// mission is won, the map scrolls the current stop into view, and the first
// visit shows a pointing hand for four seconds.
//
// The player drags the map up and down (between the first stops, as laid
// out, and the last); a drag that ends on a stop does not press it. Escape
// presses the panel's Back, or Home (BackKey).
//
// A stop pressed opens the mission panel ("mission", MissionFeatures): the
// map plays "go", whose end calls GetMissionFatures; the panel's "play"
// starts the mission (scene 1), its "mack" closes it ("go", then GoneFeatures
// brings the map back with "come"); "home" leads to the home screen.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/time/routines.h"

namespace game {

class MissionPageController : public eng::ComponentOf<MissionPageController> {
public:
    static constexpr const char* kClassName = "MissionPageController";
    static void describe(eng::ClassBuilder<MissionPageController>& b);

    // Set in the scene.
    eng::ObjRef items;                    // the groups "b0".."b5"
    eng::SpriteRef onfcs;                 // the picture of a done or current stop
    eng::CompRef<eng::AudioSource> bend;  // the page's sound

    int currId = 0;                 // index of the next mission to play
    int lan = 0;                    // "lan" when the page came alive
    std::vector<std::string> txts;  // home, caption prefix, back, play, score

    void awake() override;
    void update() override;

    void PressedMission(int id);
    void PressedButton(const std::string& name);
    void GetMissionFatures();
    void GoneFeatures();

    // The steps of opening the page.
    void SetPage(int group);
    void SetGiftBox();
    void SetLanguage();
    void SetGroupHeight();
    void SetMssnHand();
    void SetMisPage(int id);

    // The scroll position of `items` that brings the stop of `currId` into
    // view; false where the map stays as laid out (0..5, above 40).
    static bool scrollFor(int currId, float& y);
    // The panel's icon of a goal kind ("textures/mmo/...").
    static std::string iconFor(int kind);

    static constexpr float kTopY = -3200;  // items at the last stops
    static constexpr float kDragStart = 12;  // pixels a touch moves before it drags

private:
    eng::GameObject* group(int g) const;
    void drag();
    float bottomY_ = 0;  // items as laid out: the first stops
    float touchY_ = 0, touchStartY_ = 0;
    bool dragging_ = false;
    void playBend();
    eng::Routine handHint();
};

}  // namespace game
