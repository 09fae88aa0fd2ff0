#pragma once
// Whether this machine draws the game in reduced quality (docs/quality.md).
// A desktop has no phone's system version to go by, so the rule looks at the
// screen and at the GL renderer: reduced when the screen is below 1080 pixels
// on either side, or when the drawing is done in software (Mesa's llvmpipe
// and the like). The player's choice on the options page ("qlty": 0 auto,
// 1 high, 2 low), or --quality for one launch, overrules the rule.
#include <string_view>

namespace eng {
class Runtime;
}

namespace game {

enum class QualityChoice { Auto = 0, High = 1, Low = 2 };

inline constexpr int kFullScreenSide = 1080;  // a screen side below this counts as small

struct QualityInput {
    int width = 0, height = 0;   // the screen in pixels
    std::string_view renderer;   // the GL renderer's name; empty without a window
    QualityChoice choice = QualityChoice::Auto;
};

// A renderer that draws on the CPU: llvmpipe, softpipe, swrast, SwiftShader,
// Microsoft's and Apple's software renderers.
bool softwareRenderer(std::string_view renderer);
bool reducedQuality(const QualityInput& in);
// Reduced machines with a small screen get the plainest city.
inline bool smallScreen(int width, int height) { return width < kFullScreenSide || height < kFullScreenSide; }

// The choice in force: --quality when given, else the options page's.
QualityChoice qualityChoice(const eng::Runtime& rt);
// The rule's input for this game: its screen, its renderer, the choice in force.
QualityInput qualityInput(const eng::Runtime& rt);

}  // namespace game
