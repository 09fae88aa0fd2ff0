#pragma once
// The forty missions: each asks for one goal in a single run. The rider
// counts the goal during the run, the run panels and the mission map show it;
// all of them read this one table.
#include <optional>
#include <string>

namespace game {

class TextCatalogue;

// Goal kinds; the panel icon number is the kind number.
enum MissionKind {
    kMissionCoins = 1,
    kMissionTime = 2,     // survive the target in seconds
    kMissionScore = 3,
    kMissionJumps = 4,    // jumps over marked obstacles
    kMissionPizza = 5,
    kMissionDucks = 6,    // ducks under marked obstacles
    kMissionMagnets = 7,
    kMissionRamps = 8,    // high jumps from a ramp
    kMissionShields = 9,
};

inline constexpr int kMissionCount = 40;

struct MissionGoal {
    int kind = 0;
    int target = 0;
};

// The goal of mission 1..40; kind and target 0 for any other number.
MissionGoal missionGoal(int mission);

// The goal's line on the mission panels in a language (the texts
// "mission.goal.KIND" with the target in {target}). Nothing for a kind
// outside 1..9, so a panel keeps what it showed before.
std::optional<std::string> missionDescription(const TextCatalogue& texts, int kind, int target, int language);

// Sprite path of the goal's icon: "textures/mini/" and the kind number.
std::string missionIconPath(int kind);

}  // namespace game
