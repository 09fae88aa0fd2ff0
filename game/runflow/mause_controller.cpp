/*
 * Fills the pause panel of a mission run and handles its closing. SetStatics keeps the statistics,
 * works out the texts in the current language, and lets fill write them into the panel's child
 * objects. SceneClosing sounds the closing, and GoneMe hands control back to the camera and hides
 * the panel.
 */
#include "game/runflow/mause_controller.h"

#include <iterator>

#include "engine/runtime.h"
#include "game/core/text_catalogue.h"
#include "game/runflow/mission_catalogue.h"
#include "game/runflow/panels.h"
#include "game/runflow/runflow_texts.h"

namespace game {

using namespace eng::literals;

void MauseController::describe(eng::ClassBuilder<MauseController>& b) {
    b.field("stats", &MauseController::stats);
    b.field("desc", &MauseController::desc);
    b.field("txts", &MauseController::txts);
    b.message<&MauseController::SetStatics>("SetStatics");
    b.message<&MauseController::SceneCame>("SceneCame");
    b.message<&MauseController::SceneClosing>("SceneClosing");
    b.message<&MauseController::GoneMe>("GoneMe");
}

void MauseController::SetStatics(const std::vector<int>& sts) {
    stats = sts;
    const TextCatalogue& t = gameTexts(rt());
    const int lan = t.current(rt().store());
    // A goal kind outside the catalogue keeps the description it had.
    if (auto d = missionDescription(t, stat(0), stat(1), lan)) desc = *d;
    txts = {std::string(t.get(texts::kMissionPauseCaption, lan)), std::string(t.get(texts::kMissionPauseFree, lan)),
            std::string(t.get(texts::kMissionPauseResume, lan)), std::string(t.get(texts::kMissionPauseHome, lan))};
    // Comes after the assignments above because it reads stats, desc and txts.
    fill();
    eng::send(rt().mainCamera(), "PlaySos"_n, 2);
}

void MauseController::fill() {
    eng::GameObject& o = object();
    panels::setText(o.find("items/bgon/mssns"), desc);
    // Progress against the goal: with stat(2) at 3 and stat(1) at 10 this reads "3 / 10".
    panels::setText(o.find("items/bgon/0/txt"), std::to_string(stat(2)) + " / " + std::to_string(stat(1)));
    panels::setPicture(rt(), o.find("items/bgon/0/imge"), missionIconPath(stat(0)));
    // Same order as txts in SetStatics, since texts and paths are paired by index; the shorter of
    // the two lists ends the loop.
    static constexpr const char* kTextPaths[] = {"items/bgon/capbg/cap", "items/bgon/free/txt",
                                                 "items/btns/mesume/txt", "items/btns/home/txt"};
    for (std::size_t i = 0; i < txts.size() && i < std::size(kTextPaths); ++i)
        panels::setText(o.find(kTextPaths[i]), txts[i]);
}

void MauseController::SceneClosing() { eng::send(rt().mainCamera(), "PlaySos"_n, 2); }

void MauseController::GoneMe() {
    eng::send(rt().mainCamera(), "Resumed"_n);
    object().setActive(false);
}

}  // namespace game
