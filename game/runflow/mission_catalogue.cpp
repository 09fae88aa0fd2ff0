#include "game/runflow/mission_catalogue.h"

#include <array>

namespace game {
namespace {

constexpr std::array<MissionGoal, kMissionCount> kGoals{{
    {1, 100},  {2, 30},   {3, 1000},  {4, 5},     {5, 2},    {6, 8},     {7, 3},    {3, 2000},
    {9, 3},    {1, 250},  {2, 60},    {3, 4000},  {4, 15},   {5, 5},     {6, 15},   {7, 5},
    {8, 2},    {9, 5},    {1, 500},   {2, 90},    {3, 6000}, {4, 20},    {5, 7},    {6, 20},
    {7, 8},    {8, 3},    {9, 10},    {1, 1000},  {2, 150},  {3, 10000}, {2, 200},  {1, 1500},
    {3, 15000}, {1, 2000}, {2, 240},  {3, 20000}, {1, 2200}, {3, 25000}, {2, 300},  {3, 40000},
}};

struct GoalTexts {
    const char* englishPrefix;
    const char* englishSuffix;
    const char* turkishSuffix;
};

// The double spaces belong to the texts: the panels show them as written.
constexpr std::array<GoalTexts, 9> kTexts{{
    {"Collect  ", "  Coins", " Altın Topla"},
    {"Time Attack  ", "  Seconds", "  Saniye Sür "},
    {"Make  ", "  Score", "  Skore Yap "},
    {"Jump  ", "  times", "  Kez Atla "},
    {"Collect  ", "  Pizza pieces", "  Pizza Dilimi Topla "},
    {"Bend over  ", "  times", "  Kez Egil"},
    {"Collect  ", "  Magnet", "  Mıknatıs Al"},
    {"High jump  ", "  times", "  Kez Rampadan Atla"},
    {"Collect  ", "  Shield", "  Kalkan Al"},
}};

constexpr int kTurkish = 1;

}  // namespace

MissionGoal missionGoal(int mission) {
    if (mission < 1 || mission > kMissionCount) return {};
    return kGoals[static_cast<std::size_t>(mission - 1)];
}

std::optional<std::string> missionDescription(int kind, int target, int language) {
    if (kind < 1 || kind > static_cast<int>(kTexts.size())) return std::nullopt;
    const GoalTexts& t = kTexts[static_cast<std::size_t>(kind - 1)];
    const std::string number = std::to_string(target);
    if (language == kTurkish) return number + t.turkishSuffix;
    return t.englishPrefix + number + t.englishSuffix;
}

std::string missionIconPath(int kind) { return "textures/mini/" + std::to_string(kind); }

}  // namespace game
