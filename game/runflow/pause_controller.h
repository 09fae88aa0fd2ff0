#pragma once
// The pause panel ("pause"): shows the run's live score and coins while the
// run waits. Its appearing clip calls SetContent (and SceneCame), its closing
// clip SceneClosing and, at its end, GoneMe, which resumes the run.
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class PauseController : public eng::ComponentOf<PauseController> {
public:
    static constexpr const char* kClassName = "PauseController";
    static void describe(eng::ClassBuilder<PauseController>& b);

    void SetContent();
    void SceneCame() {}
    void SceneClosing();
    void GoneMe();
    void SetStatics(const std::vector<int>& sts);
};

}  // namespace game
