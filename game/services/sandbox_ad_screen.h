#pragma once
// What the window shows while a sandbox video "plays": a full-screen panel
// saying it is a stand-in, the seconds left and a Skip button (a skipped
// rewarded video grants nothing). It reads the sandbox service and shows
// its panel only while a video is on; with a real service it stays hidden.
#include <string>

#include "engine/core/class_info.h"
#include "engine/ui/ui_elements.h"

namespace game {

class SandboxAdScreen : public eng::ComponentOf<SandboxAdScreen> {
public:
    static constexpr const char* kClassName = "SandboxAdScreen";
    static void describe(eng::ClassBuilder<SandboxAdScreen>& b);

    eng::ObjRef panel;                // the panel's canvas object
    eng::CompRef<eng::Text> count;    // seconds left
    eng::CompRef<eng::Text> kind;     // rewarded video or interstitial

    void update() override;
    void SkipVideo();
    void LanguageChanged();

private:
    void writeKind();
    int shownSeconds_ = -1;
    int shownKind_ = -1;
};

}  // namespace game
