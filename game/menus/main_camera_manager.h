#pragma once
// The home scene's camera. When it comes alive, before the home screen reads
// anything, it writes the starting profile on the very first launch, mutes
// its menu sounds when sound effects are off and sets the frame rate. Its
// clip events and named messages hand the riders page back and forth
// between the home canvas (`upui`) and the character carrier, play the menu
// sounds asked for by the pages, and it picks the word of the day by date.
#include <array>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

class MainCameraManager : public eng::ComponentOf<MainCameraManager> {
public:
    static constexpr const char* kClassName = "MainCameraManager";
    static void describe(eng::ClassBuilder<MainCameraManager>& b);

    // The words of the day by day of the month (index 0 is never chosen).
    static const std::array<std::string_view, 32>& words();

    eng::CompRef<eng::AudioSource> btnso;  // the button sound
    eng::CompRef<eng::AudioSource> siso;   // the second menu sound
    eng::ObjRef upui;                      // the home canvas
    eng::ObjRef carrier;                   // the character carrier
    eng::ObjRef showcase;                  // the rider on show (MenuScooter)
    int closedBus = 0;  // 1 after the camera's second position, 0 after its first

    void awake() override;

    void SetFx(int off);
    void PlaySos(int code);
    void ReturnedMain();
    void OpenSelectScene();
    void SetChoosens();
    void CamOnSelector();
    void SetPFT();
    void SecondPosition() { closedBus = 1; }
    void FirstPosition() { closedBus = 0; }
    void WordsIds();
};

}  // namespace game
