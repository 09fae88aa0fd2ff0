#pragma once
// The results screen's "head": where the chosen rider stands on the results
// (the run's camera moves the rider model onto its child "chr"). The
// canvas is drawn over the 3D view, so "chr" is kept in the world in front
// of the main camera, standing on the middle of the head's rectangle's lower
// edge and scaled to the rectangle's height: the rider shows through the part of
// the screen the head's rectangle marks. The head's own position stays its
// place on the canvas; its clip turns "chr".
//
// Its clip calls PlayMpSfx and EnableCounter, which starts the results'
// count (passed on to the canvas).
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

class EndSceneHead : public eng::ComponentOf<EndSceneHead> {
public:
    static constexpr const char* kClassName = "EndSceneHead";
    static void describe(eng::ClassBuilder<EndSceneHead>& b);

    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;
    float depth = 200;  // distance from the camera, world units
    float fit = 48;     // the model's height at scale 1, fitted to the rectangle's height

    void onEnable() override { stage(); }
    void update() override { stage(); }

    void PlayMpSfx();
    void EnableCounter();

private:
    void stage();
};

}  // namespace game
