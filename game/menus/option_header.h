#pragma once
// The options page's links: "policy" opens the privacy policy and "support"
// the contact page in the player's web browser. The addresses are set in the
// scene data; a non-web address there stops the boot. Tests put a recording
// browser in `browser`; without one the desktop browser is used.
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

    std::string policy;   // the privacy policy's address
    std::string support;  // the contact page's address
    std::shared_ptr<plat::WebBrowser> browser;

    void PressedButton(const std::string& name);
    bool validateData(eng::Runtime& rt, std::string& error) const;

private:
    plat::WebBrowser& web();
};

}  // namespace game
