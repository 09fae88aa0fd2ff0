#include "game/runflow/end_scene_head.h"

#include <cmath>

#include "engine/runtime.h"
#include "engine/scene3d/shape.h"

namespace game {

using namespace eng::literals;

namespace {

// The model stands scaled by 10 under "chr".
constexpr float kModelScale = 10;
// Where the model's feet go, as a share of the rectangle's height from its bottom.
constexpr float kFloor = 0.06f;
constexpr float kDegrees = 3.14159265358979f / 180;

}  // namespace

void EndSceneHead::describe(eng::ClassBuilder<EndSceneHead>& b) {
    b.field("sfx", &EndSceneHead::sfx);
    b.field("clp", &EndSceneHead::clp);
    b.field("depth", &EndSceneHead::depth);
    b.field("fit", &EndSceneHead::fit);
    b.message<&EndSceneHead::PlayMpSfx>("PlayMpSfx");
    b.message<&EndSceneHead::EnableCounter>("EnableCounter");
}

void EndSceneHead::PlayMpSfx() {
    if (eng::AudioSource* s = sfx.get(); s && !clp.empty()) s->playOneShot(clp);
}

void EndSceneHead::EnableCounter() { eng::send(object().root(), "EnableCounter"_n); }

void EndSceneHead::stage() {
    eng::GameObject* camera = rt().mainCamera();
    const eng::Camera* lens = camera ? camera->get<eng::Camera>() : nullptr;
    const int w = rt().input.screenWidth();
    const int h = rt().input.screenHeight();
    if (!lens || w <= 0 || h <= 0) return;
    const eng::Rect r = rt().ui.rectOf(object(), w, h);
    if (r.w <= 0 || r.h <= 0) return;
    // The camera looks along its +x with +y up and +z to the right.
    const float tanHalf = std::tan(lens->viewFov(w, h) * 0.5f * kDegrees);
    // The model stands on the rectangle's lower edge, in its middle.
    const float ndcX = 2 * (r.x + r.w / 2) / static_cast<float>(w) - 1;
    const float ndcY = 2 * (r.y + r.h * kFloor) / static_cast<float>(h) - 1;
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    const eng::Vec3 ahead{depth, ndcY * tanHalf * depth, ndcX * tanHalf * aspect * depth};
    // The head's own position is its place on the canvas; its child "chr"
    // carries the model in the world.
    eng::GameObject* stand = object().child("chr");
    if (!stand) return;
    stand->setWorldPosition(lens->eye(*camera, w, h).point(ahead));
    const float height = r.h / static_cast<float>(h) * 2 * tanHalf * depth;
    const float s = fit > 0 ? height / (fit * kModelScale) : 1;
    stand->setLocalScale({s, s, s});
}

}  // namespace game
