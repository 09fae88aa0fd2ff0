/*
 * Tells the panel's parent that the panel is going, then switches it off.
 */
#include "game/progression/missions/mission_features.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void MissionFeatures::describe(eng::ClassBuilder<MissionFeatures>& b) {
    b.message<&MissionFeatures::GoneMe>("GoneMe");
    // SceneClosing and SceneCame are accepted but do nothing: their bodies are empty.
    b.message<&MissionFeatures::SceneClosing>("SceneClosing");
    b.message<&MissionFeatures::SceneCame>("SceneCame");
}

void MissionFeatures::GoneMe() {
    eng::send(object().parent(), "GoneFeatures"_n);
    object().setActive(false);
}

}  // namespace game
