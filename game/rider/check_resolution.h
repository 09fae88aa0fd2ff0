#pragma once
// Wherever the city is shown (the home screen, the run): on a machine that
// draws in reduced quality, when the scene loads, the lights of its children
// "Ambiance" and "HallowenSun" cast no shadows and plainer looks stand in
// for rich ones: the city (`city`) is drawn as `lowcity` on a screen below
// 1080 pixels on either side and as `mecity` on a larger one, and each
// "from:to" pair of `swaps` draws the look `from` as `to`. On a machine
// that is not reduced the looks are its own (a choice changed since the
// last scene is undone).
#include <string>
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class CheckResolution : public eng::ComponentOf<CheckResolution> {
public:
    static constexpr const char* kClassName = "CheckResolution";
    static void describe(eng::ClassBuilder<CheckResolution>& b);

    // Set in the scene: look names of the palette (data/render).
    std::string city;
    std::string mecity;
    std::string lowcity;
    std::vector<std::string> swaps;  // "from:to"

    void start() override;
    bool validateData(eng::Runtime& rt, std::string& error) const;
};

}  // namespace game
