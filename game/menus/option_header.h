#pragma once
// An options panel: the music and sound switches ("on"/"mfx"/"head" and
// "on"/"sfx"/"head", each with its text "state": On or Off in every
// language) and the links, "policy" to the privacy policy and "support" to
// the contact page in the player's web browser. A switch writes "Music" or
// "Fx" (1 off) and tells the scene's sound controller `sead` (SetMfx,
// SetSfx). The addresses are set in the scene data; a non-web address
// there stops the boot. Tests put a
// recording browser in `browser`; without one the desktop browser is used.
#include <memory>
#include <string>

#include "engine/core/class_info.h"

namespace plat {
class WebBrowser;
}

namespace game {

class OptionHeader : public eng::ComponentOf<OptionHeader> {
public:
    static constexpr const char* kClassName = "OptionHeader";
    static void describe(eng::ClassBuilder<OptionHeader>& b);

    eng::ObjRef sead;     // the scene's sound controller
    int mupe = 0;         // music switch: 1 off
    int fxpe = 0;         // sound switch: 1 off
    std::string policy;   // the privacy policy's address
    std::string support;  // the contact page's address
    std::shared_ptr<plat::WebBrowser> browser;

    void start() override;
    void PressedButton(const std::string& name);
    bool validateData(eng::Runtime& rt, std::string& error) const;

private:
    plat::WebBrowser& web();
    void drawSwitch(const char* path, int off);
};

}  // namespace game
