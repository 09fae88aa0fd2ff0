#pragma once
// The surprise box ("reward" of the in-run canvas), shown between the
// success of missions 7, 15, 24, 30 and 40 and their success panel. It pays
// its pizza the moment it appears, in one profile write with the next
// mission's unlock ("mm"), so a game killed at any point has paid both or
// neither. Its closing clip calls SceneClosing and, at its end, GoneMe,
// which tells the run's camera to go on to the success panel.
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

class RewardScene : public eng::ComponentOf<RewardScene> {
public:
    static constexpr const char* kClassName = "RewardScene";
    static void describe(eng::ClassBuilder<RewardScene>& b);

    eng::CompRef<eng::AudioSource> bfx;  // set in the scene
    eng::SoundRef spell;                 // the box's sound
    int winner = 0;                      // pizza won

    // The pizza mission number "missid" wins; 0 for any other number.
    static int pizzaFor(int mission);

    void awake() override;
    void SceneClosing();
    void GoneMe();
};

}  // namespace game
