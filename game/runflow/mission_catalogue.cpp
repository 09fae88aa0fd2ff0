/*
 * Looks up a mission's goal by number and turns a goal into what a panel shows, a line of text and
 * an icon path. The kind ties the pieces together, since it picks both the text key and the icon.
 * Both table lookups check their range first, so a bad number gives an empty result and not a read
 * outside a table.
 */
#include "game/runflow/mission_catalogue.h"

#include <array>
#include <iterator>

#include "game/core/text_catalogue.h"
#include "game/core/text_placeholders.h"

namespace game {
namespace {

// Entry 0 is mission 1, so inserting an entry shifts the goals of the missions behind it. A
// missing entry still compiles and leaves the last mission with kind 0.
constexpr std::array<MissionGoal, kMissionCount> kGoals{{
    {1, 100},  {2, 30},   {3, 1000},  {4, 5},     {5, 2},    {6, 8},     {7, 3},    {3, 2000},
    {9, 3},    {1, 250},  {2, 60},    {3, 4000},  {4, 15},   {5, 5},     {6, 15},   {7, 5},
    {8, 2},    {9, 5},    {1, 500},   {2, 90},    {3, 6000}, {4, 20},    {5, 7},    {6, 20},
    {7, 8},    {8, 3},    {9, 10},    {1, 1000},  {2, 150},  {3, 10000}, {2, 200},  {1, 1500},
    {3, 15000}, {1, 2000}, {2, 240},  {3, 20000}, {1, 2200}, {3, 25000}, {2, 300},  {3, 40000},
}};

// Their texts, the kind's number in the key; the double spaces belong to
// the texts, as the panels show them.
const TextKey kGoalTexts[] = {
    TextKey{"mission.goal.1"}, TextKey{"mission.goal.2"}, TextKey{"mission.goal.3"},
    TextKey{"mission.goal.4"}, TextKey{"mission.goal.5"}, TextKey{"mission.goal.6"},
    TextKey{"mission.goal.7"}, TextKey{"mission.goal.8"}, TextKey{"mission.goal.9"},
};

}  // namespace

MissionGoal missionGoal(int mission) {
    if (mission < 1 || mission > kMissionCount) return {};
    return kGoals[static_cast<std::size_t>(mission - 1)];
}

std::optional<std::string> missionDescription(const TextCatalogue& texts, int kind, int target, int language) {
    if (kind < 1 || kind > static_cast<int>(std::size(kGoalTexts))) return std::nullopt;
    const std::string number = std::to_string(target);
    return fillPlaceholders(texts.get(kGoalTexts[kind - 1], language), {{"target", number}});
}

std::string missionIconPath(int kind) { return "textures/mini/" + std::to_string(kind); }

}  // namespace game
