/*
 * Pays out and shows the pizza won by certain missions. On awake it looks up the prize for the
 * stored "missid", writes the prize and the unlock to the store, then fills the texts and plays
 * the sound. The two messages from the closing clip only pass word on to the main camera, so the
 * payment doesn't depend on them.
 */
#include "game/progression/missions/reward_scene.h"

#include <string>

#include "engine/runtime.h"
#include "game/core/text_catalogue.h"
#include "game/progression/missions/mission_progress.h"
#include "game/runflow/panels.h"
#include "game/runflow/runflow_texts.h"

namespace game {

using namespace eng::literals;

void RewardScene::describe(eng::ClassBuilder<RewardScene>& b) {
    b.field("bfx", &RewardScene::bfx);
    b.field("spell", &RewardScene::spell);
    b.field("winner", &RewardScene::winner);
    b.message<&RewardScene::SceneClosing>("SceneClosing");
    b.message<&RewardScene::GoneMe>("GoneMe");
}

// These missions match the hideFrom values of the gift boxes on the mission map, so the two tables
// have to change together.
int RewardScene::pizzaFor(int mission) {
    switch (mission) {
        case 7: return 5;
        case 15: return 10;
        case 24: return 25;
        case 30: return 40;
        case 40: return 50;
        default: return 0;
    }
}

void RewardScene::awake() {
    eng::KeyValueStore& store = rt().store();
    const int mission = store.getInt("missid");
    winner = pizzaFor(mission);
    if (winner > 0) {
        eng::StoreBatch grant(store);  // the pizza and the mission it unlocks, together
        // Mission 15 with 3 pizzas in the store leaves 13, and the unlock raises "mm" to 16 unless
        // it is already higher.
        store.setInt("pizza", store.getInt("pizza") + winner);
        unlockNextMission(store, mission);
    }
    const TextCatalogue& t = gameTexts(rt());
    const int lan = t.current(store);
    eng::GameObject& o = object();
    panels::setText(o.find("items/bgon/capbg/cap"), t.get(texts::kRewardTitle, lan));
    panels::setText(o.find("items/bgon/rew/0"), t.get(texts::kRewardWord, lan));
    panels::setText(o.find("items/bgon/rew/1"), std::to_string(winner) + "  " + std::string(t.get(texts::kRewardPizza, lan)));
    if (eng::AudioSource* s = bfx.get()) s->playOneShot(spell);
}

void RewardScene::SceneClosing() { eng::send(rt().mainCamera(), "PlaySos"_n, 2); }

void RewardScene::GoneMe() { eng::send(rt().mainCamera(), "SetReward"_n); }

}  // namespace game
