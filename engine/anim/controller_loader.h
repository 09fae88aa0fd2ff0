#pragma once
// Reads the items of one .anim file into a controller (format in
// docs/animation.md). Everything that can be checked without a scene is
// checked here: the closing line `end`, state names, next and default states, trigger targets, key and
// event times, property names and track paths, and state chains that would go
// round without time passing.
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/data/document.h"

namespace eng {

bool loadController(const std::vector<DataNode>& items, const std::string& path, AnimatorController& out,
                    DataError& err);

}  // namespace eng
