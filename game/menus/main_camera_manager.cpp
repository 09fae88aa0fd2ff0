/*
 * Prepares the stored profile and the menu sounds in awake, then mostly passes messages on: each
 * clip event or page request becomes one or two differently aimed messages to the home canvas, the
 * showcase, the carrier or the play button. Sound is switched by volume, so PlaySos needs no check
 * of the setting. WordsIds stands apart and works on the store and the local date alone.
 */
#include "game/menus/main_camera_manager.h"

#include <string>

#include "engine/runtime.h"
#include "game/core/first_run.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr float kButtonVolume = 0.7f;
constexpr float kSecondVolume = 1.0f;

void setVolume(const eng::CompRef<eng::AudioSource>& s, float v) {
    if (eng::AudioSource* a = s.get()) a->volume = v;
}

}  // namespace

void MainCameraManager::describe(eng::ClassBuilder<MainCameraManager>& b) {
    b.field("btnso", &MainCameraManager::btnso);
    b.field("siso", &MainCameraManager::siso);
    b.field("upui", &MainCameraManager::upui);
    b.field("carrier", &MainCameraManager::carrier);
    b.field("showcase", &MainCameraManager::showcase);
    b.field("closedBus", &MainCameraManager::closedBus);
    b.message<&MainCameraManager::SetFx>("SetFx");
    b.message<&MainCameraManager::PlaySos>("PlaySos");
    b.message<&MainCameraManager::ReturnedMain>("ReturnedMain");
    b.message<&MainCameraManager::OpenSelectScene>("OpenSelectScene");
    b.message<&MainCameraManager::SetChoosens>("SetChoosens");
    b.message<&MainCameraManager::CamOnSelector>("CamOnSelector");
    b.message<&MainCameraManager::SetPFT>("SetPFT");
    b.message<&MainCameraManager::SecondPosition>("SecondPosition");
    b.message<&MainCameraManager::FirstPosition>("FirstPosition");
    b.message<&MainCameraManager::WordsIds>("WordsIds");
}

// The day of the month is the index, so the list needs all 32 entries to cover day 31. The array
// is static, which keeps the returned reference valid after the call.
const std::array<std::string_view, 32>& MainCameraManager::words() {
    static constexpr std::array<std::string_view, 32> kWords = {
        "boy",   "game",   "crazy", "bike",  "run",   "child",  "super",  "race",
        "money", "google", "arcade", "action", "play", "most",  "driver", "cool",
        "sport", "pizza",  "week",  "month", "speed", "gift",   "year",   "birds",
        "hour",  "summer", "funny", "city",  "bridge", "road",  "winter", "spring"};
    return kWords;
}

void MainCameraManager::awake() {
    // Must come before the read of "Fx", so that a first launch reads the starting profile.
    initialiseFirstRun(rt().store());
    // With sound on nothing is set here, and the sources keep the volumes they came with.
    if (rt().store().getInt("Fx") == 1) SetFx(1);
    rt().clock.setTargetFrameRate(60);
}

// 1 silences both sources and 0 restores the fixed volumes 0.7 and 1.0, not whatever they had
// before; other values change nothing.
void MainCameraManager::SetFx(int off) {
    if (off == 1) {
        setVolume(btnso, 0);
        setVolume(siso, 0);
    } else if (off == 0) {
        setVolume(btnso, kButtonVolume);
        setVolume(siso, kSecondVolume);
    }
}

// Codes 1 and 3 share the button sound and 2 is the second sound; any other code, or an unset
// source, plays nothing.
void MainCameraManager::PlaySos(int code) {
    eng::AudioSource* s = code == 1 || code == 3 ? btnso.get() : code == 2 ? siso.get() : nullptr;
    if (s) s->play();
}

// For a MenuScooter as showcase, CloseSelectScene brings back the part that OpenSelectScene hid.
void MainCameraManager::ReturnedMain() {
    eng::send(upui, "ReturnedMain"_n);
    eng::send(showcase, "CloseSelectScene"_n);
}

void MainCameraManager::OpenSelectScene() {
    eng::send(upui, "OpenSelectScene"_n);
    eng::send(showcase, "OpenSelectScene"_n);
}

void MainCameraManager::SetChoosens() { eng::send(carrier, "DisableCarrier"_n); }

void MainCameraManager::CamOnSelector() { eng::send(carrier, "SetDefaultArrows"_n); }

void MainCameraManager::SetPFT() { eng::send(object().child("play"), "WriteIn"_n); }

// A new word each calendar day: the day of the month picks it, and the date
// it was picked on keeps it from being picked again that day.
void MainCameraManager::WordsIds() {
    const eng::LocalDateTime now = rt().clock.localNow();
    const std::string date = now.format("dd/MM/yyyy");
    eng::KeyValueStore& store = rt().store();
    // The stored date includes month and year, so the same day number in another month counts as a
    // new day.
    if (store.getString("worddate") == date) return;
    const int day = now.day;
    store.setInt("wordid", day);
    // The range check guards the array index. On the 5th, index 5 gives "child", and the same word
    // returns on the 5th of the next month.
    if (day >= 0 && day <= 31) store.setString("word", std::string(words()[static_cast<std::size_t>(day)]));
    store.setInt("useword", 0);
    // Written after the word and the cleared "useword", because this date is what makes later
    // calls that day return early.
    store.setString("worddate", date);
}

}  // namespace game
