#pragma once
// A gift offer: it shows whether the next gift is pizza (the first one of a
// launch) or gold (every later one), and pays it when its video was watched
// (the class-wide giftVideoWatched is 4): 1 pizza or 500 gold, in one
// profile write; then the gift pops up and the counters of "mainmenu" are
// told (SetHaven). The gift's clip calls Gifto.SetGet, which asks for the
// next offer (ShowGetRew to the scene root).
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

struct ClassValues;

class AddManager : public eng::ComponentOf<AddManager> {
public:
    static constexpr const char* kClassName = "AddManager";
    static void describe(eng::ClassBuilder<AddManager>& b);

    static constexpr int kPizzaGift = 0;
    static constexpr int kGoldGift = 2;

    // Set in the scene.
    eng::ObjRef getp;                      // the offer panel
    eng::ObjRef gifto;                     // the gift object
    std::vector<eng::SpriteRef> rvis;      // [0] pizza gift, [1] gold gift
    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef oley;

    int giftType = kPizzaGift;

    void awake() override { drawOffer(); }
    void update() override;
    void ShowGetRew();

private:
    ClassValues& values() const;
    void drawOffer();
    void pay();
};

// On the gift object of the offer; both are called by its clip.
class Gifto : public eng::ComponentOf<Gifto> {
public:
    static constexpr const char* kClassName = "Gifto";
    static void describe(eng::ClassBuilder<Gifto>& b);

    void SetGet();
    void DisableOwn() { object().setActive(false); }
};

}  // namespace game
