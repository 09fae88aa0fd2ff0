#pragma once
// The home scene's lower canvas: the parts of the daily-rewards and riders
// pages that sit under the home canvas ("dailyreward", "charselect"), and the
// home camera's moves that go with those pages.
#include <string>

#include "engine/core/class_info.h"

namespace game {

class DownCnvsManager : public eng::ComponentOf<DownCnvsManager> {
public:
    static constexpr const char* kClassName = "DownCnvsManager";
    static void describe(eng::ClassBuilder<DownCnvsManager>& b);

    eng::ObjRef mainCam;  // the home camera, with its animator

    void OpenDailyPage();
    void OpenSelectPage();
    void CloseSelectPage();
    void PressedButton(const std::string&) {}  // nothing of its own to press
};

}  // namespace game
