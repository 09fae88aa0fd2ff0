#pragma once
// Reads a whole script into ScriptLines before anything runs, so a mistake
// anywhere in the file stops it at once: syntax, command names, argument
// counts, number formats, profile keys and class-wide value names. Object
// paths depend on the scene and are checked when their line runs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_command.h"

namespace app::script {

struct ParseError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;
    std::vector<ParseError> errors;  // in line order; the script runs only without any
};

class ScriptParser {
public:
    // Tells whether a scene index exists, so `load 99` fails before the run.
    using SceneCheck = std::function<bool(int)>;

    explicit ScriptParser(SceneCheck sceneExists) : sceneExists_(std::move(sceneExists)) {}

    ParsedScript parse(std::string_view text) const;

private:
    SceneCheck sceneExists_;
};

}  // namespace app::script
