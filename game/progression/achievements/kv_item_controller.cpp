/*
 * Shows one achievement's record and lets the player take its level. EnableMe derives the id from
 * the object's name, copies the record into the fields and calls draw, which works from those
 * fields. PressedMe goes through the store first and then runs EnableMe again, so the item shows
 * the next level at once.
 */
#include "game/progression/achievements/kv_item_controller.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/grouped_number.h"
#include "game/core/text_catalogue.h"
#include "game/progression/achievements/achievement_table.h"
#include "game/progression/daily/daily_texts.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

void setShown(eng::GameObject* o, bool on) { on ? panels::show(o) : panels::hide(o); }

}  // namespace

void KvItemController::describe(eng::ClassBuilder<KvItemController>& b) {
    b.field("itemId", &KvItemController::itemId);
    b.message<&KvItemController::EnableMe>("EnableMe");
    b.message<&KvItemController::PressedMe>("PressedMe");
}

void KvItemController::onEnable() { EnableMe(); }

void KvItemController::EnableMe() {
    const std::string& name = object().name();
    int id = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name has to be a number that fits an int: "7" gives 7, while "7a", an empty name
    // or an overflow falls back to 0.
    itemId = ec == std::errc() && end == name.data() + name.size() ? id : 0;
    const ach::Record r = ach::readRecord(rt().store(), itemId);
    itemLvl = r.level;
    goalCount = r.progress;
    goalLimit = r.limit;
    giftCount = r.gift;
    giftType = ach::paysPizza(r.gift) ? 1 : 0;
    draw();
}

void KvItemController::draw() {
    eng::GameObject& o = object();
    const bool completed = itemLvl >= ach::kMaxLevel;
    // A completed item can still hold progress at or above its limit, so completion is tested
    // first and keeps it from looking ready.
    const bool ready = !completed && goalCount >= goalLimit;
    panels::setText(o.find("head/imge/cap"), ach::caption(rt(), itemId, goalLimit));

    eng::GameObject* cnt = o.find("bar/cnt");
    if (completed) {
        panels::setText(cnt, gameText(rt(), texts::kAchCompleted));
    } else if (auto* t = cnt ? cnt->get<eng::Text>() : nullptr) {
        // The count is capped for display, since multiplier progress may exceed the limit: 7 of 5
        // reads "5 / 5".
        t->text = groupedNumber(std::min(goalCount, goalLimit)) + " / " + groupedNumber(goalLimit);
    }
    // 37 of 50 fills 0.74 of the bar. A limit of 0 or less counts as full, which avoids the
    // division.
    if (auto* bar = o.find("bar/in") ? o.find("bar/in")->get<eng::Image>() : nullptr)
        bar->fill = completed || ready || goalLimit <= 0
                        ? 1.0f
                        : static_cast<float>(goalCount) / static_cast<float>(goalLimit);

    eng::GameObject* gift = o.find("head/gift");
    setShown(gift ? gift->child("txt") : nullptr, !completed);
    panels::setGroupedNumber(gift ? gift->child("txt") : nullptr, giftCount);
    panels::setPicture(rt(), gift, ready || completed ? "Achvmnts/odl/1" : "Achvmnts/odl/0");
    eng::GameObject* icn = gift ? gift->child("icn") : nullptr;
    panels::setPicture(rt(), icn, giftType == 1 ? "Achvmnts/odl/3" : "textures/icons/coin");
    setShown(icn, !completed);
    if (auto* a = icn ? icn->get<eng::Animator>() : nullptr) a->setEnabled(ready);
    setShown(gift ? gift->child("war") : nullptr, ready);
    if (eng::GameObject* tch = o.find("head/tch"))
        if (auto* button = tch->get<eng::Button>()) button->interactable = ready;

    eng::GameObject* levels = o.find("head/imge/levels");
    // Levels count from 0, so itemLvl 2 marks stars 0 and 1 as taken.
    for (int k = 0; k < ach::kMaxLevel && levels; ++k)
        panels::setPicture(rt(), levels->child(std::to_string(k)), k < itemLvl ? "Achvmnts/ok/1" : "Achvmnts/ok/0");
}

void KvItemController::PressedMe() {
    // takeLevel reads the record again, so a press with no level waiting ends here without movie
    // or refresh.
    if (ach::takeLevel(rt().store(), itemId) <= 0) return;
    // Kept before EnableMe overwrites giftType with the next level's; the movie must match the
    // gift just paid.
    const int type = giftType;
    EnableMe();
    eng::send(object().parent(), "PlayMovie"_n, eng::MessageArg{std::vector<int>{itemId, type}});
    eng::send(object().root(), "SetHaven"_n);
}

}  // namespace game
