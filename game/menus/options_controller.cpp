#include "game/menus/options_controller.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/text_catalogue.h"
#include "game/menus/menu_sound.h"
#include "game/menus/options_texts.h"
#include "game/runflow/panels.h"
#include "game/services/social_reports.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr std::string_view kSwitchOn = "textures/opps/on";
constexpr std::string_view kSwitchOff = "textures/opps/off";
constexpr std::string_view kUnchecked = "textures/pause/check1";
constexpr std::string_view kChecked = "textures/pause/check2";

// The language list's grid: three columns; three rows keep the items' own
// spacing, more rows share the band between the title and the back button.
constexpr int kListColumns = 3;
constexpr float kColumnStep = 280;
constexpr float kRowStep = 85;
constexpr float kFirstRowY = 95;
constexpr float kBandTop = 170, kBandHeight = 310;

}  // namespace

void OptionsController::describe(eng::ClassBuilder<OptionsController>& b) {
    b.field("sfx", &OptionsController::sfx);
    b.field("bend", &OptionsController::bend);
    b.field("menucam", &OptionsController::menucam);
    b.field("sead", &OptionsController::sead);
    b.field("lanid", &OptionsController::lanid);
    b.field("mupe", &OptionsController::mupe);
    b.field("fxpe", &OptionsController::fxpe);
    b.message<&OptionsController::OptionLanguage>("OptionLanguage");
    b.message<&OptionsController::SetDefaultOps>("SetDefaultOps");
    b.message<&OptionsController::LanguageList>("LanguageList");
    b.message<&OptionsController::DefaultLanguage>("DefaultLanguage");
    b.message<&OptionsController::ChooseLanguage>("ChooseLanguage");
    b.message<&OptionsController::ResetLanguage>("ResetLanguage");
    b.message<&OptionsController::PressedButton>("PressedButton");
    b.message<&OptionsController::PressedMusic>("PressedMusic");
    b.message<&OptionsController::PressedSoundFx>("PressedSoundFx");
    b.message<&OptionsController::SceneOpening>("SceneOpening");
    b.message<&OptionsController::LanguageChanged>("LanguageChanged");
}

// ---- filling the page -------------------------------------------------------

// A stored language the data does not have is shown, and later stored, as English.
void OptionsController::OptionLanguage() {
    lanid = gameTexts(rt()).current(rt().store());
    writeTexts();
    SetDefaultOps();
}

void OptionsController::writeTexts() {
    const TextCatalogue& t = gameTexts(rt());
    panels::setText(part("card/opps/bgon/capbg/cap"), t.get(texts::kOptionsTitle, lanid));
    panels::setText(part("card/opps/bgon/msc/txt"), t.get(texts::kOptionsMusic, lanid));
    panels::setText(part("card/opps/bgon/sounds/txt"), t.get(texts::kOptionsSound, lanid));
    panels::setText(part("card/opps/bgon/lan/txt"), t.get(texts::kOptionsLanguage, lanid));
    panels::setText(part("card/opps/bgon/lan/in"), t.language(lanid).name);
    panels::setText(part("card/opps/btns/oack/txt"), t.get(texts::kOptionsHome, lanid));
    panels::setText(part("card/language/lbg/capbg/cap"), t.get(texts::kLanguagesTitle, lanid));
    panels::setText(part("card/language/lbtn/lack/txt"), t.get(texts::kLanguagesBack, lanid));
}

void OptionsController::LanguageChanged() { writeTexts(); }

void OptionsController::awake() { buildLanguageList(); }

// One item per language of the data, named by its id and showing its name;
// an item the scene has beyond them is hidden, one it lacks is a copy of item 0.
void OptionsController::buildLanguageList() {
    eng::GameObject* list = part("card/language/lbg");
    eng::GameObject* model = list ? list->child("0") : nullptr;
    if (!model) return;
    const TextCatalogue& t = gameTexts(rt());
    const int count = t.languageCount();
    const int rows = (count + kListColumns - 1) / kListColumns;
    const float step = rows <= 3 ? kRowStep : kBandHeight / static_cast<float>(rows);
    const float top = rows <= 3 ? kFirstRowY : kBandTop - step / 2;
    const float scale = std::min(1.0f, step / kRowStep);
    for (int id = 0; id < count; ++id) {
        eng::GameObject* item = list->child(std::to_string(id));
        if (!item) {
            item = rt().world.instantiate(*model, list);
            item->setName(std::to_string(id));
        }
        if (auto* b = item->get<eng::Button>()) b->intArg = id;
        const int col = id % kListColumns, row = id / kListColumns;
        item->setLocalPosition({(static_cast<float>(col) - 1) * kColumnStep, top - static_cast<float>(row) * step, 0});
        item->setLocalScale({scale, scale, 1});
        panels::setText(item->child("txt"), t.language(id).name);
    }
    for (int id = count; eng::GameObject* extra = list->child(std::to_string(id)); ++id) extra->setActive(false);
}

void OptionsController::SetDefaultOps() {
    const eng::KeyValueStore& store = rt().store();
    mupe = store.getInt("Music") == 1 ? 1 : 0;
    fxpe = store.getInt("Fx") == 1 ? 1 : 0;
    setSwitch("card/opps/bgon/msc", mupe);
    setSwitch("card/opps/bgon/sounds", fxpe);
    setOwnVolume();
    if (eng::GameObject* board = part("card/opps/bgon/board")) board->setActive(sharedBoardOffered(rt()));
}

void OptionsController::setSwitch(const char* path, int off) {
    panels::setPicture(rt(), part(path), off == 1 ? kSwitchOff : kSwitchOn);
}

void OptionsController::setOwnVolume() {
    if (eng::AudioSource* s = sfx.get()) s->volume = fxpe == 1 ? 0.0f : 1.0f;
}

void OptionsController::SceneOpening() { menusound::play(sfx, bend); }

// ---- the switches -----------------------------------------------------------

// The music object reads "Music" about once a second and follows it.
void OptionsController::PressedMusic() {
    mupe = 1 - mupe;
    setSwitch("card/opps/bgon/msc", mupe);
    rt().store().setInt("Music", mupe);
}

// The home's sound sources follow at once; the run reads "Fx" when it starts.
void OptionsController::PressedSoundFx() {
    fxpe = 1 - fxpe;
    setSwitch("card/opps/bgon/sounds", fxpe);
    rt().store().setInt("Fx", fxpe);
    setOwnVolume();
    eng::send(menucam, "SetFx"_n, eng::MessageArg{fxpe});
    eng::send(sead, "ApplyFx"_n);
}

// ---- the language list ------------------------------------------------------

void OptionsController::LanguageList() {
    panels::play(&object(), "lome"_n);
    menusound::play(sfx, bend);
}

eng::GameObject* OptionsController::languageItem(int id) const {
    if (id < 0 || id >= gameTexts(rt()).languageCount()) return nullptr;
    eng::GameObject* list = part("card/language/lbg");
    return list ? list->child(std::to_string(id)) : nullptr;
}

void OptionsController::markLanguage(int id, bool chosen) {
    eng::GameObject* item = languageItem(id);
    panels::setPicture(rt(), item ? item->child("icn") : nullptr, chosen ? kChecked : kUnchecked);
}

// Every item is drawn, so exactly one shows the check whatever the list
// showed at its last opening.
void OptionsController::DefaultLanguage() {
    for (int id = 0; id < gameTexts(rt()).languageCount(); ++id) markLanguage(id, id == lanid);
    ResetLanguage();
}

void OptionsController::ChooseLanguage(int id) {
    if (id < 0 || id >= gameTexts(rt()).languageCount()) return;
    markLanguage(lanid, false);
    lanid = id;
    markLanguage(lanid, true);
    ResetLanguage();
}

// A change of language redraws every shown screen at once.
void OptionsController::ResetLanguage() {
    const bool changed = rt().store().getInt("lan") != lanid;
    rt().store().setInt("lan", lanid);
    writeTexts();
    eng::send(menucam, "SetPFT"_n);
    if (changed) rt().broadcast("LanguageChanged"_n);
}

// "oack" leaves the page as its close button does: the home canvas (the
// page's parent) closes it.
void OptionsController::PressedButton(const std::string& name) {
    if (name == "lack") panels::play(&object(), "come"_n);
    else if (name == "oack") eng::send(object().parent(), "PressedButton"_n, std::string("owex"));
}

}  // namespace game
