#include "game/world/cechic.h"

#include <array>
#include <string_view>

#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

using namespace eng::literals;

namespace {

// Pickups the collector counts when the probe reaches them first. A clock
// ("time") is left where it is: only the rider's own volume starts its
// booster, and it touches the clock a moment later.
constexpr std::array<std::string_view, 6> kPickups = {"mag", "x2", "gx2", "pizza", "shi", "money"};

bool isPickup(const std::string& tag) {
    for (std::string_view p : kPickups)
        if (tag == p) return true;
    return false;
}

}  // namespace

void Cechic::describe(eng::ClassBuilder<Cechic>& b) {
    b.field("myc", &Cechic::myc);
    b.field("icol", &Cechic::icol);
}

bool Cechic::atRideHeight() const {
    const eng::GameObject* v = icol.get();
    if (!v) return false;
    const int y = static_cast<int>(v->localPosition().y);
    return y >= 1 && y <= 9;
}

void Cechic::update() {
    const std::optional<eng::RayHit> hit = rt().physics.raycast(object().worldPosition(), {1, 0, 0}, kReach);
    if (!hit) return;
    eng::GameObject& o = *hit->object;
    const std::string& tag = o.tag();
    if (isPickup(tag)) {
        eng::send(myc.get(), "SetThis"_n, tag);
        rt().world.destroy(&o);
    } else if (tag == "gold") {
        rt().world.destroy(&o);
    } else if (tag == "engel" || tag == "busy") {
        ClassValues& values = rt().context<ClassValues>();
        if (atRideHeight() && values.runtype == 0 && values.vState != 1) crash(o, values);
    }
}

void Cechic::crash(eng::GameObject& obstacle, ClassValues& values) {
    eng::send(icol.get(), "CatchWithHit"_n);
    eng::send(obstacle.root(), "CheckMovable"_n);
    values.crashType = obstacle.name().rfind("pill", 0) == 0 ? 1 : 0;
}

}  // namespace game
