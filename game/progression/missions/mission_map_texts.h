#pragma once
// The texts of the mission map (data/texts): the page's words, and each
// mission's line for its panel (Turkish has its own, every other language
// shows the English one).
#include "game/core/text_key.h"
#include "game/runflow/mission_catalogue.h"

namespace game::texts {

inline const TextKey kMapHome{"missionmap.home"};
inline const TextKey kMapCaption{"missionmap.caption"};  // before the mission's number
inline const TextKey kMapBack{"missionmap.back"};
inline const TextKey kMapPlay{"missionmap.play"};
inline const TextKey kMapScore{"missionmap.score"};

// The panel's line of each mission, by its index (the mission number - 1).
inline const TextKey kMissionLines[kMissionCount] = {
    TextKey{"missionmap.goal.1"},
    TextKey{"missionmap.goal.2"},
    TextKey{"missionmap.goal.3"},
    TextKey{"missionmap.goal.4"},
    TextKey{"missionmap.goal.5"},
    TextKey{"missionmap.goal.6"},
    TextKey{"missionmap.goal.7"},
    TextKey{"missionmap.goal.8"},
    TextKey{"missionmap.goal.9"},
    TextKey{"missionmap.goal.10"},
    TextKey{"missionmap.goal.11"},
    TextKey{"missionmap.goal.12"},
    TextKey{"missionmap.goal.13"},
    TextKey{"missionmap.goal.14"},
    TextKey{"missionmap.goal.15"},
    TextKey{"missionmap.goal.16"},
    TextKey{"missionmap.goal.17"},
    TextKey{"missionmap.goal.18"},
    TextKey{"missionmap.goal.19"},
    TextKey{"missionmap.goal.20"},
    TextKey{"missionmap.goal.21"},
    TextKey{"missionmap.goal.22"},
    TextKey{"missionmap.goal.23"},
    TextKey{"missionmap.goal.24"},
    TextKey{"missionmap.goal.25"},
    TextKey{"missionmap.goal.26"},
    TextKey{"missionmap.goal.27"},
    TextKey{"missionmap.goal.28"},
    TextKey{"missionmap.goal.29"},
    TextKey{"missionmap.goal.30"},
    TextKey{"missionmap.goal.31"},
    TextKey{"missionmap.goal.32"},
    TextKey{"missionmap.goal.33"},
    TextKey{"missionmap.goal.34"},
    TextKey{"missionmap.goal.35"},
    TextKey{"missionmap.goal.36"},
    TextKey{"missionmap.goal.37"},
    TextKey{"missionmap.goal.38"},
    TextKey{"missionmap.goal.39"},
    TextKey{"missionmap.goal.40"},
};

}  // namespace game::texts
