/*
 * Runs the mission map page. On awake it reads the next mission and the language from the store,
 * marks the stops reached, hides the gift boxes already passed and scrolls the map. After that,
 * update turns touches into scrolling. A press on a stop fills the panel and stores the mission
 * number before the map's clip plays, and the panel's buttons then change the scene or close the
 * panel. dragging_ links the two paths: drag sets it, and PressedMission refuses a press while it
 * holds.
 */
#include "game/progression/missions/mission_page_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "game/core/scene_ids.h"
#include "game/core/text_catalogue.h"
#include "engine/ui/ui_system.h"
#include "game/progression/missions/mission_map_texts.h"
#include "game/runflow/mission_catalogue.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr float kHandSeconds = 4;

struct Group {
    int first, last;  // stop indices
    const char* gift; // its gift box, or nullptr
    int hideFrom;     // the box hides once currId reaches this
};

// The ranges join without a gap from 0 to 39. The hideFrom values of the groups with a box must
// rise, as SetGiftBox stops at the first box that stays. A hideFrom of 7 means that mission 7 is
// won: the next mission is then 8 and currId 7. The last value, 40, lies one past the last stop.
constexpr std::array<Group, 6> kGroups{{
    {0, 7, "gf", 7},
    {8, 13, nullptr, 0},
    {14, 18, "gs", 15},
    {19, 24, "gt", 24},
    {25, 31, "gd", 30},
    {32, 39, "gb", 40},
}};

// currId 6..40 and the scroll position that shows its stop.
constexpr std::array<float, 35> kScroll = {
    2950, 2700, 2450, 2200, 1900, 1800, 1600,  1400,  1100,  900,   700,   400,   200,   -50,   -350,  -700,  -800,  -900,
    -1100, -1400, -1700, -1800, -1900, -2000, -2200, -2450, -2700, -3000, -3200, -3200, -3200, -3200, -3200, -3200, -3200,
};
// Entry 0 of kScroll belongs to this index: currId 6 reads 2950, and currId 40 reads the last of
// the 35 entries.
constexpr int kFirstScrolled = 6;

}  // namespace

void MissionPageController::describe(eng::ClassBuilder<MissionPageController>& b) {
    b.field("items", &MissionPageController::items);
    b.field("onfcs", &MissionPageController::onfcs);
    b.field("bend", &MissionPageController::bend);
    b.field("currId", &MissionPageController::currId);
    b.field("lan", &MissionPageController::lan);
    b.field("txts", &MissionPageController::txts);
    b.message<&MissionPageController::PressedMission>("PressedMission");
    b.message<&MissionPageController::PressedButton>("PressedButton");
    b.message<&MissionPageController::GetMissionFatures>("GetMissionFatures");
    b.message<&MissionPageController::GoneFeatures>("GoneFeatures");
}

// Writes y only when it returns true, so the caller's value is left alone where no scrolling is
// needed.
bool MissionPageController::scrollFor(int id, float& y) {
    const int i = id - kFirstScrolled;
    if (i < 0 || i >= static_cast<int>(kScroll.size())) return false;
    y = kScroll[static_cast<std::size_t>(i)];
    return true;
}

std::string MissionPageController::iconFor(int kind) {
    static constexpr const char* kIcons[] = {"coin", "time", "flag", "upper", "pizza", "under", "mag", "higher", "sield"};
    // Kinds count from 1: kind 1 gives "textures/mmo/coin", while 0 and 10 give an empty string. A
    // name added in the middle would shift the icon of each later kind.
    if (kind < 1 || kind > static_cast<int>(std::size(kIcons))) return {};
    return std::string("textures/mmo/") + kIcons[kind - 1];
}

eng::GameObject* MissionPageController::group(int g) const {
    eng::GameObject* all = items.get();
    return all ? all->child("b" + std::to_string(g)) : nullptr;
}

void MissionPageController::awake() {
    // Has to be read before SetGroupHeight moves the items, since drag takes it as the upper
    // limit.
    if (eng::GameObject* all = items.get()) bottomY_ = all->localPosition().y;
    eng::KeyValueStore& store = rt().store();
    // The store counts missions from 1 and the stops count from 0, so "mm" 8 gives 7, and a stored
    // 0 is held at 0. Once mission 40 is won "mm" is 41 and currId 40: each stop is done and none
    // is current.
    currId = std::max(0, store.getInt("mm") - 1);
    lan = store.getInt("lan");
    for (int g = 0; g < static_cast<int>(kGroups.size()); ++g) SetPage(g);
    SetGiftBox();
    SetLanguage();
    SetGroupHeight();
    SetMssnHand();
    playBend();
}

// The stops of one group: done ones get the picture and can be pressed
// again, the current one animates too.
void MissionPageController::SetPage(int g) {
    eng::GameObject* stops = group(g);
    if (!stops || g < 0 || g >= static_cast<int>(kGroups.size())) return;
    const Group& range = kGroups[static_cast<std::size_t>(g)];
    // With currId 10 the first group marks 0 to 7, the second 8 to 10 and animates 10, and the
    // later groups mark nothing.
    for (int i = range.first; i <= range.last && i <= currId; ++i) {
        eng::GameObject* stop = stops->child(std::to_string(i));
        if (!stop) continue;
        if (auto* image = stop->get<eng::Image>()) image->sprite = onfcs;
        if (eng::GameObject* tch = stop->child("tch")) tch->setActive(true);
        if (i == currId)
            if (auto* a = stop->get<eng::Animator>()) a->setEnabled(true);
    }
}

void MissionPageController::SetGiftBox() {
    for (int g = 0; g < static_cast<int>(kGroups.size()); ++g) {
        const Group& range = kGroups[static_cast<std::size_t>(g)];
        if (!range.gift) continue;
        if (currId < range.hideFrom) return;  // the later boxes are further on still
        eng::GameObject* stops = group(g);
        panels::hide(stops ? stops->child(range.gift) : nullptr);
    }
}

void MissionPageController::SetLanguage() {
    txts.clear();
    const TextCatalogue& t = gameTexts(rt());
    // The order of the keys matters: the lines below and SetMisPage pick the words by index, with
    // 1 as the caption before the mission's number.
    for (const TextKey* key : {&texts::kMapHome, &texts::kMapCaption, &texts::kMapBack, &texts::kMapPlay, &texts::kMapScore})
        txts.emplace_back(t.get(*key, lan));
    eng::GameObject& page = object();
    panels::setText(page.find("downs/home/txt"), txts[0]);
    panels::setText(page.find("ups/score/cap"), txts[4]);
    panels::setNumber(page.find("ups/score/in"), rt().store().getInt("record"));
    panels::setText(page.find("mission/items/btns/play/txt"), txts[3]);
    panels::setText(page.find("mission/items/btns/mack/txt"), txts[2]);
}

void MissionPageController::SetGroupHeight() {
    eng::GameObject* all = items.get();
    float y = 0;
    if (!all || !scrollFor(currId, y)) return;
    all->setLocalPosition({0, y, 0});
}

void MissionPageController::SetMssnHand() {
    if (rt().store().getInt("mssnhand") != 0) return;
    rt().routines.start(*this, handHint());
}

eng::Routine MissionPageController::handHint() {
    // Stored before the wait, so the hand counts as shown even if the player leaves the page
    // within the four seconds.
    rt().store().setInt("mssnhand", 1);
    eng::GameObject* stops = group(0);
    eng::GameObject* hand = stops ? stops->child("hand") : nullptr;
    panels::show(hand);
    co_await eng::WaitSeconds{kHandSeconds};
    panels::hide(hand);
}

void MissionPageController::playBend() {
    if (eng::AudioSource* s = bend.get()) s->play();
}

void MissionPageController::update() { drag(); }

void MissionPageController::drag() {
    const auto& touches = rt().input.touches();
    eng::GameObject* all = items.get();
    if (touches.empty() || !all || panels::shown(object().child("mission"))) {
        dragging_ = false;
        return;
    }
    const eng::Touch& t = touches.front();
    if (t.phase == eng::TouchPhase::Began) {
        // touchStartY_ stays put to measure the drag threshold, while touchY_ follows the finger
        // from step to step.
        touchY_ = touchStartY_ = t.position.y;
        dragging_ = false;
        return;
    }
    if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) {
        dragging_ = false;  // a stop under its end was not pressed (PressedMission)
        return;
    }
    // Once set, the flag holds even if the finger comes back near its start. touchY_ has not moved
    // until then, so the first step also covers the distance spent on the threshold.
    if (std::abs(t.position.y - touchStartY_) > kDragStart) dragging_ = true;
    if (!dragging_) return;
    const auto* canvas = object().get<eng::Canvas>();
    const float scale = canvas ? eng::UiSystem::canvasScale(*canvas, rt().input.screenWidth(), rt().input.screenHeight()) : 1;
    eng::Vec3 p = all->localPosition();
    // Pixels become canvas units: 30 pixels at a scale of 2 move the map by 15. The floor on the
    // scale prevents a division by zero, and clamp needs bottomY_ to be no lower than kTopY.
    p.y = std::clamp(p.y + (t.position.y - touchY_) / std::max(scale, 1e-3f), kTopY, bottomY_);
    all->setLocalPosition(p);
    touchY_ = t.position.y;
}

void MissionPageController::PressedMission(int id) {
    if (dragging_) return;  // the end of a drag, not a press
    // Comes before the clip, because the clip's end shows the panel and its texts must be in place
    // by then.
    SetMisPage(id);
    panels::play(&object(), "go"_n);  // the map moves away; its end shows the panel
    if (id == 0) {
        eng::GameObject* stops = group(0);
        eng::GameObject* hand = stops ? stops->child("hand") : nullptr;
        if (hand && hand->activeSelf()) panels::hide(hand);
    }
}

void MissionPageController::SetMisPage(int id) {
    const int mission = id + 1;
    // The panel's "play" only requests the scene, so the choice has to be in the store before
    // that: stop 6 stores mission 7.
    rt().store().setInt("missid", mission);
    eng::GameObject& page = object();
    if (id >= 0 && id < kMissionCount) {
        panels::setText(page.find("mission/items/bgon/desc"),
                        gameTexts(rt()).get(texts::kMissionLines[static_cast<std::size_t>(id)], lan));
        panels::setPicture(rt(), page.find("mission/items/bgon/mimge"), iconFor(missionGoal(mission).kind));
    } else {
        panels::setText(page.find("mission/items/bgon/desc"), "");
    }
    const std::string prefix = txts.empty() ? std::string() : txts[1];
    panels::setText(page.find("mission/items/bgon/capbg/cap"), prefix + std::to_string(mission));
}

void MissionPageController::PressedButton(const std::string& name) {
    if (name == "home") {
        rt().requestScene(kHomeScene);
    } else if (name == "mack") {
        panels::play(object().child("mission"), "go"_n);  // its end calls MissionFeatures.GoneMe
    } else if (name == "play") {
        rt().requestScene(kRunScene);  // the run reads "missid"
    }
}

void MissionPageController::GetMissionFatures() {
    panels::show(object().child("mission"));
    playBend();
}

void MissionPageController::GoneFeatures() {
    panels::play(&object(), "come"_n);
    playBend();
}

}  // namespace game
