#include "game/rider/coin_taker.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/physics/volume.h"
#include "engine/runtime.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr std::array<std::pair<std::string_view, int>, 7> kPickupCodes = {{
    {"mag", 2}, {"x2", 3}, {"gx2", 4}, {"pizza", 5}, {"shi", 6}, {"ticket", 8}, {"money", 9},
}};

constexpr std::array<const char*, CoinTaker::kClipCount> kCoinClips = {
    "coso/surfcoin", "coso/surfcoin", "coso/co1", "coso/co2", "coso/co3",
    "coso/co4",      "coso/co5",      "coso/co6", "coso/co7",
};

}  // namespace

void CoinTaker::describe(eng::ClassBuilder<CoinTaker>& b) {
    b.field("para", &CoinTaker::para);
    b.field("sparkle", &CoinTaker::sparkle);
    b.field("burst", &CoinTaker::burst);
    b.message<&CoinTaker::SetThis>("SetThis");
}

int CoinTaker::pickupCode(const std::string& tag) {
    for (const auto& [t, code] : kPickupCodes)
        if (tag == t) return code;
    return 0;
}

eng::AudioSource* CoinTaker::makeSource(const char* prefab) {
    eng::GameObject* proto = rt().resources.prefab(prefab);
    if (!proto) return nullptr;
    return rt().world.instantiate(*proto, &object())->get<eng::AudioSource>();
}

void CoinTaker::start() {
    cotime = 32;
    if (eng::AudioSource* s = makeSource("sounds/coso")) coso = eng::ObjRef(&s->object());
    if (eng::AudioSource* s = makeSource("sounds/boso")) boso = eng::ObjRef(&s->object());
    // "Fx" 1: sound effects are off; the pickups still count.
    const bool silent = rt().store().getInt("Fx") == 1;
    for (eng::AudioSource* s : {coso.get(), boso.get()})
        if (s) s->mute = silent;
    cfxs.clear();
    for (const char* clip : kCoinClips) cfxs.push_back(eng::SoundRef{clip});
}

void CoinTaker::update() {
    if (++cotime > kRunGapFrames) {
        coid = 0;
        cobid = 0;
    }
    followRider();
}

// The collector rides at the height of the rider's trigger volume, so it takes
// what the rider reaches: road coins riding or ducking, arc coins jumping.
void CoinTaker::followRider() {
    const eng::GameObject* volume = para.get();
    if (!volume) return;
    const eng::Vec3 p = object().localPosition();
    object().setLocalPosition({p.x, volume->localPosition().y, p.z});
}

// Gone at once (and deleted at the end of the frame), so the rider's trigger
// volume, touching the same coin in the same step, does not count it again.
void CoinTaker::remove(eng::GameObject& o) {
    o.setActive(false);
    rt().world.destroy(&o);
}

void CoinTaker::takeCoin(eng::GameObject& coin) {
    cotime = 0;
    if (eng::AudioSource* s = coso.get(); s && coid < static_cast<int>(cfxs.size()))
        s->playOneShot(cfxs[static_cast<std::size_t>(coid)]);
    if (++coid >= kClipCount) coid = 0;
    if (eng::ParticleEmitter* e = sparkle.get()) e->burstAt(coin.worldPosition());
    remove(coin);
    if (enabled()) eng::send(para, "Takeid"_n, kCoinCode);
}

void CoinTaker::takePickup(eng::GameObject& pickup, int code) {
    if (eng::AudioSource* s = boso.get()) s->play();
    if (eng::ParticleEmitter* e = burst.get()) e->burstAt(pickup.worldPosition());
    remove(pickup);
    eng::send(para, "Takeid"_n, code);
}

void CoinTaker::onTriggerEnter(eng::Volume& other) {
    eng::GameObject& o = other.object();
    ox = static_cast<int>(o.localPosition().x);
    const std::string& tag = o.tag();
    if (tag == "gold") {
        takeCoin(o);
    } else if (const int code = pickupCode(tag)) {
        takePickup(o, code);
    } else if (tag == "ec") {
        if (eng::GameObject* p = o.parent()) remove(*p);
    }
}

void CoinTaker::onTriggerStay(eng::Volume& other) {
    eng::GameObject& o = other.object();
    // The volume met last was handled when the touch began.
    if (static_cast<int>(o.localPosition().x) == ox) return;
    const std::string& tag = o.tag();
    if (tag == "gold") {
        if (eng::ParticleEmitter* e = sparkle.get()) e->burstAt(o.worldPosition());
        remove(o);
        eng::send(para, "Takeid"_n, kCoinCode);
        cotime = 0;
        cobid = 1;
    } else if (pickupCode(tag) != 0) {
        remove(o);  // deleted at the end of the frame: its tag is still there
        SetThis(tag);
    } else if (tag == "ec") {
        if (eng::GameObject* p = o.parent()) remove(*p);
    }
}

void CoinTaker::SetThis(const std::string& tag) {
    if (eng::AudioSource* s = boso.get()) s->play();
    if (const int code = pickupCode(tag)) eng::send(para, "Takeid"_n, code);
}

}  // namespace game
