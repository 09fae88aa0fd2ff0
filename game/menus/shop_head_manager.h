#pragma once
// The home shop page: its two tabs, the coin packs ("pack") and the boosters'
// upgrades ("boost", BoostHeader). The page opens on the coin packs every
// time; the boost tab tells it when coins are short (PlayEnough) and the
// page plays its "not enough" sound.
//
//   downbar/shp/head, downbar/boost/head   the tabs' pictures (dbtns[0]
//                                          normal, dbtns[1] selected)
//
// The coin packs themselves, their store purchases and the free-coin video
// come with the coin-pack screen; until then "pack" says they come later.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace game {

class ShopHeadManager : public eng::ComponentOf<ShopHeadManager> {
public:
    static constexpr const char* kClassName = "ShopHeadManager";
    static void describe(eng::ClassBuilder<ShopHeadManager>& b);

    static constexpr int kPacksTab = 0;
    static constexpr int kBoostTab = 1;

    std::vector<eng::SpriteRef> dbtns;  // tab pictures: [0] normal, [1] selected
    eng::CompRef<eng::AudioSource> hfx;
    eng::SoundRef clp;  // the boost tab opening
    eng::SoundRef nog;  // not enough coins
    int btnType = kPacksTab;

    void onEnable() override;

    void PressedButton(const std::string& name);
    void PlayEnough();

private:
    void showPacks();
    void showBoosts();
    void setTabs(int selected);
};

}  // namespace game
