#pragma once
// The renderer's palette of looks, read from data/render/*.looks: a Shape
// that names a look is drawn with the look's colours and surface pattern
// (train windows, barrier stripes, lane dashes...), so a player tells a
// train from a barrier at a glance. The same files hold the light and sky.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/document.h"

namespace fe {

enum class Pattern { Solid = 0, Windows = 1, Stripes = 2, Dashes = 3, Bricks = 4, Grid = 5, Rings = 6, Ties = 7, Track = 8, Cab = 9 };

struct Look {
    bool hasColor = false;  // without it the Shape's own colour is the base
    eng::Color color{0.8f, 0.8f, 0.8f, 1};
    eng::Color color2{0.2f, 0.2f, 0.2f, 1};
    Pattern pattern = Pattern::Solid;
    float cell[2] = {40, 0.5f};  // the pattern's repeat (world units) and its share of colour2
    float band[2] = {0, 1};      // where on the shape the pattern lies (fractions of its height)
    float shine = 0;           // 0..1 highlight
    float emit = 0;            // 0..1 self-lit
    bool shadow = true;        // a blob shadow under shapes with this look
    bool drawn = true;         // false: shapes with this look are not drawn (reduced quality leaves them out)
};

struct Lighting {
    eng::Vec3 sun{-0.35f, 0.85f, -0.4f};  // towards the sun
    eng::Color sunColor{1.0f, 0.96f, 0.88f, 1};
    eng::Color ambient{0.52f, 0.56f, 0.64f, 1};
    eng::Color zenith{0.22f, 0.45f, 0.85f, 1};  // sky overhead; the horizon is the camera background
    float shadowStrength = 0.45f;
    eng::Color skyline{0, 0, 0, 0};  // far roofs on the horizon; alpha 0: none
};

class LookPalette {
public:
    // Reads every *.looks file of the folder; a missing folder is an empty palette.
    bool load(const std::string& folder, eng::DataError& err);
    bool parse(const std::vector<eng::DataNode>& items, eng::DataError& err);

    // The look of a name, or null (unknown names are reported once on stderr).
    const Look* find(std::string_view name);
    // Looks drawn in place of others (from, to): find(from) gives the look `to`.
    void setSwaps(const std::vector<std::pair<std::string, std::string>>& swaps);
    const Lighting& lighting() const { return lighting_; }
    std::vector<std::string> names() const;

private:
    std::map<std::string, Look, std::less<>> looks_;
    std::vector<std::string> reported_;
    std::map<std::string, const Look*, std::less<>> swapped_;
    Lighting lighting_;
};

}  // namespace fe
