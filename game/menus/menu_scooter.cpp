/*
 * Builds the scooter and its rider from prefabs and swaps either one when the class-wide ids
 * change. The scooter comes first, because the rider hangs on a seat inside it; ChangeScooter
 * therefore rebuilds the rider too. Objects are found by the child names "moto" and "chr", while
 * scid and achid record which prefabs they came from. PutActors sets the poses after each swap.
 */
#include "game/menus/menu_scooter.h"

#include <string>

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/rider/character_anim_manager.h"
#include "game/rider/touch_controller.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

// Each rider's lean on the showcase, degrees about the scooter's cross axis.
constexpr std::array<float, MenuScooter::kRiders> kLean = {-8, -4, -8, 0, -4, -2, -4, -4, 0, -8, -4, -2};
// The rider's scale on the scooter, as in the run.
constexpr eng::Vec3 kRiderScale = {1.376f, 1.652f, 1.652f};
constexpr eng::Vec3 kScooterPlace = {0, 0, 0};

// Ids outside 0 to 11 become rider 0, which keeps the kLean index and the prefab name in range.
int validRider(int c) { return c >= 0 && c < MenuScooter::kRiders ? c : 0; }

}  // namespace

void MenuScooter::describe(eng::ClassBuilder<MenuScooter>& b) {
    b.field("apart", &MenuScooter::apart);
    b.message<&MenuScooter::OpenSelectScene>("OpenSelectScene");
    b.message<&MenuScooter::CloseSelectScene>("CloseSelectScene");
    b.message<&MenuScooter::PutActors>("PutActors");
    b.message<&MenuScooter::ChangeChar>("ChangeChar");
    b.message<&MenuScooter::ChangeScooter>("ChangeScooter");
}

MenuScooter::Pose MenuScooter::pose(int c) {
    c = validRider(c);
    return {CharacterAnimManager::characterOffset(c), {0, 0, kLean[static_cast<std::size_t>(c)]}, kRiderScale};
}

// The showcase starts from the player's own choices, as the run does.
void MenuScooter::start() {
    ClassValues& v = rt().context<ClassValues>();
    // Both ids must be set before the two calls below, which read them from the class-wide values.
    v.scooterId = TouchController::scooterId(rt().store().getInt("scoud"));
    v.characterId = validRider(rt().store().getInt("actcharid"));
    ChangeScooter();
    ChangeChar();
}

void MenuScooter::OpenSelectScene() { panels::hide(apart.get()); }

void MenuScooter::CloseSelectScene() { panels::show(apart.get()); }

// Whatever is absent is skipped, so this can run while the scooter still has no rider.
void MenuScooter::PutActors() {
    if (eng::GameObject* moto = scooter()) {
        moto->setLocalPosition(kScooterPlace);
        moto->setLocalEuler({0, 0, 0});
    }
    if (eng::GameObject* r = rider()) {
        const Pose p = pose(achid);
        r->setLocalPosition(p.position);
        r->setLocalEuler(p.rotation);
        r->setLocalScale(p.scale);
    }
}

void MenuScooter::ChangeChar() {
    const int c = rt().context<ClassValues>().characterId;
    // achid may be a browsed rider: with characterId 3 and rider 7 on the seat, this puts 3 back.
    // The second test covers a seat that has lost its rider.
    if (achid != c || !rider()) seat(c);
}

// A new scooter seats the rider it had.
void MenuScooter::ChangeScooter() {
    const int id = rt().context<ClassValues>().scooterId;
    if (scid == id && scooter()) return;
    eng::GameObject* proto = rt().resources.prefab("kvmoto/mo" + std::to_string(id));
    // Leaves before the old scooter is touched, so a missing prefab keeps the one on show.
    if (!proto) return;
    if (eng::GameObject* old = scooter()) {
        // Renamed so that scooter() cannot pick the old object by name once the new one is there.
        old->setName("moto-gone");
        old->setActive(false);
        rt().world.destroy(old);
    }
    eng::GameObject* moto = rt().world.instantiate(*proto, &object());
    moto->setName("moto");
    moto->setLocalScale({1, 1, 1});
    scid = id;
    const int was = achid;
    // Forgetting the rider makes seat(was) build a new one instead of returning early. On the
    // first call, from start, was is -1 and the seating is left to ChangeChar.
    achid = -1;
    PutActors();
    if (was >= 0) seat(was);
}

eng::GameObject* MenuScooter::scooter() const { return object().child("moto"); }

// The seat is the parent of the anchor cern, which the scooter's CharacterAnimManager holds; a gap
// anywhere along this chain gives null.
eng::GameObject* MenuScooter::rider() const {
    eng::GameObject* moto = scooter();
    auto* seatKeeper = moto ? moto->get<CharacterAnimManager>() : nullptr;
    eng::GameObject* anchor = seatKeeper ? seatKeeper->cern.get() : nullptr;
    eng::GameObject* seatObj = anchor ? anchor->parent() : nullptr;
    return seatObj ? seatObj->child("chr") : nullptr;
}

// Leaves the class-wide characterId alone, so a browsed rider does not replace the player's
// choice. Returns null when the seat or the prefab is missing, with any rider already there kept.
eng::GameObject* MenuScooter::seat(int c) {
    c = validRider(c);
    eng::GameObject* moto = scooter();
    auto* seatKeeper = moto ? moto->get<CharacterAnimManager>() : nullptr;
    eng::GameObject* anchor = seatKeeper ? seatKeeper->cern.get() : nullptr;
    eng::GameObject* seatObj = anchor ? anchor->parent() : nullptr;
    eng::GameObject* proto = rt().resources.prefab("kvchrs/ch" + std::to_string(c));
    if (!seatObj || !proto) return nullptr;
    eng::GameObject* old = seatObj->child("chr");
    if (old && achid == c) return old;
    if (old) {
        old->setName("chr-gone");
        old->setActive(false);
        rt().world.destroy(old);
    }
    eng::GameObject* r = rt().world.instantiate(*proto, seatObj);
    r->setName("chr");
    // The scooter's component must refer to the new rider, as the old one is being destroyed.
    seatKeeper->drgn = eng::ObjRef(r);
    // Set before PutActors, which takes the pose from achid; the name "chr" must also be in place
    // by then, since rider() searches for it.
    achid = c;
    PutActors();
    // On the showcase the rider stands idle (its menu loop), not riding.
    panels::play(r, "move"_n);
    return r;
}

}  // namespace game
