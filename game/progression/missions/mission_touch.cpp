/*
 * Turns a press on a stop's child into a PressedMission message for the map page, with the stop's
 * index read from its parent's name.
 */
#include "game/progression/missions/mission_touch.h"

#include <charconv>

#include "engine/core/messages.h"
#include "game/progression/missions/mission_page_controller.h"

namespace game {

using namespace eng::literals;

void MissionTouch::describe(eng::ClassBuilder<MissionTouch>& b) { b.message<&MissionTouch::PressedMe>("PressedMe"); }

void MissionTouch::PressedMe() {
    eng::GameObject* stop = object().parent();
    if (!stop) return;
    const std::string& name = stop->name();
    int id = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a number: "12" gives 12, while "12a" or an empty name drops the
    // press.
    if (ec != std::errc{} || end != name.data() + name.size()) return;
    for (eng::GameObject* o = stop->parent(); o; o = o->parent()) {
        if (o->get<MissionPageController>()) {
            eng::send(o, "PressedMission"_n, id);
            return;
        }
    }
}

}  // namespace game
