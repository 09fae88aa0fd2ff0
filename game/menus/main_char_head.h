#pragma once
// A rider model as the menus show it: its idle loop ("move") glances left
// and right and waves now and then (EndIdle counts the loops), it waves when
// it is browsed on the riders page (HandleForSelect), and riders 0, 2, 4
// and 11 wear a second outfit on request (the outfit buttons of the page).
// In a run the model never plays its idle states, so this stays quiet.
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class MainCharHead : public eng::ComponentOf<MainCharHead> {
public:
    static constexpr const char* kClassName = "MainCharHead";
    static void describe(eng::ClassBuilder<MainCharHead>& b);

    static constexpr int kLoopsPerRound = 6;
    // Riders 0, 2, 4 and 11 have a second outfit.
    static bool hasSecondOutfit(int c) { return c == 0 || c == 2 || c == 4 || c == 11; }

    std::vector<eng::ObjRef> fclothe;  // the first outfit's parts
    std::vector<eng::ObjRef> sclothe;  // the second outfit's parts
    int idleCount = 0;
    int hndforslct = 0;  // 2 while a select wave plays
    int clotheType = 0;  // 0 first outfit worn, 1 second

    void EndIdle();
    void HandleForSelect();
    void WearFirstClothe();
    void WearSecondClothe();
    void EndLeft() {}
    void EndRight() {}
    void EndHandle() {}

private:
    void play(const char* state);
};

}  // namespace game
