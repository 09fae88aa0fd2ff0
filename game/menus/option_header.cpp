#include "game/menus/option_header.h"

#include "platform/web_browser.h"

namespace game {

void OptionHeader::describe(eng::ClassBuilder<OptionHeader>& b) {
    b.field("policy", &OptionHeader::policy);
    b.field("support", &OptionHeader::support);
    b.message<&OptionHeader::PressedButton>("PressedButton");
    b.validate<&OptionHeader::validateData>();
}

plat::WebBrowser& OptionHeader::web() {
    if (!browser) browser = std::make_shared<plat::DesktopBrowser>();
    return *browser;
}

void OptionHeader::PressedButton(const std::string& name) {
    if (name == "policy") web().open(policy);
    else if (name == "support") web().open(support);
}

bool OptionHeader::validateData(eng::Runtime&, std::string& error) const {
    for (const std::string* url : {&policy, &support}) {
        if (plat::isWebAddress(*url)) continue;
        error = "OptionHeader: policy and support are http or https addresses, not '" + *url + "'";
        return false;
    }
    return true;
}

}  // namespace game
