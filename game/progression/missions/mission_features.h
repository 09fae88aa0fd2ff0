#pragma once
// The mission panel of the map ("mission"): the end of its closing clip
// calls GoneMe, which hides it and brings the map back (GoneFeatures to the
// page).
#include "engine/core/class_info.h"

namespace game {

class MissionFeatures : public eng::ComponentOf<MissionFeatures> {
public:
    static constexpr const char* kClassName = "MissionFeatures";
    static void describe(eng::ClassBuilder<MissionFeatures>& b);

    void GoneMe();
    void SceneClosing() {}
    void SceneCame() {}
};

}  // namespace game
