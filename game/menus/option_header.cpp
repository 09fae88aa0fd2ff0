/*
 * Draws the music and sound switches from the store, flips them on presses and opens the two
 * links. `mupe` and `fxpe` carry the state between presses and are read from the store only in
 * start.
 */
#include "game/menus/option_header.h"

#include "engine/runtime.h"
#include "game/runflow/panels.h"
#include "platform/web_browser.h"

namespace game {

void OptionHeader::describe(eng::ClassBuilder<OptionHeader>& b) {
    b.field("sead", &OptionHeader::sead);
    b.field("mupe", &OptionHeader::mupe);
    b.field("fxpe", &OptionHeader::fxpe);
    b.field("policy", &OptionHeader::policy);
    b.field("support", &OptionHeader::support);
    b.message<&OptionHeader::PressedButton>("PressedButton");
    b.validate<&OptionHeader::validateData>();
}

plat::WebBrowser& OptionHeader::web() {
    // Made on first use, so a browser put in beforehand is kept.
    if (!browser) browser = std::make_shared<plat::DesktopBrowser>();
    return *browser;
}

void OptionHeader::start() {
    const eng::KeyValueStore& store = rt().store();
    // Any stored value but 1 counts as on, which keeps the field at 0 or 1 as the flip 1 - mupe
    // needs.
    mupe = store.getInt("Music") == 1 ? 1 : 0;
    fxpe = store.getInt("Fx") == 1 ? 1 : 0;
    drawSwitch("on/mfx/head", mupe);
    drawSwitch("on/sfx/head", fxpe);
}

void OptionHeader::drawSwitch(const char* path, int off) {
    eng::GameObject* head = object().find(path);
    if (!head) return;
    panels::setPicture(rt(), head, off == 1 ? "textures/pause/check1" : "textures/pause/check2");
    panels::setText(head->child("state"), off == 1 ? "Off" : "On");
}

void OptionHeader::PressedButton(const std::string& name) {
    if (name == "mfx") {
        mupe = 1 - mupe;
        drawSwitch("on/mfx/head", mupe);
        rt().store().setInt("Music", mupe);
        // Sent after the store is written, so a receiver that reads "Music" finds the new value.
        eng::send(sead, eng::Name("SetMfx"));
    } else if (name == "sfx") {
        fxpe = 1 - fxpe;
        drawSwitch("on/sfx/head", fxpe);
        rt().store().setInt("Fx", fxpe);
        eng::send(sead, eng::Name("SetSfx"));
    } else if (name == "policy") {
        web().open(policy);
    } else if (name == "support") {
        web().open(support);
    }
}

bool OptionHeader::validateData(eng::Runtime&, std::string& error) const {
    // The first address that fails ends the check and is the one named in `error`.
    for (const std::string* url : {&policy, &support}) {
        if (plat::isWebAddress(*url)) continue;
        error = "OptionHeader: policy and support are http or https addresses, not '" + *url + "'";
        return false;
    }
    return true;
}

}  // namespace game
