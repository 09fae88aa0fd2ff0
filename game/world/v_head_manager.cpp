/*
 * Runs the rider's state on vehicles as a small state machine over vState, which lives in the
 * shared ClassValues and not in this object. Messages move it from road to climbing to roof;
 * update() then casts rays downwards and turns a roof that has ended into a drop, and a drop over
 * a tagged roof into a landing. No rays are cast by update() while climbing, jumping or on a
 * rocket, so those states last until a message or the jump timer ends them.
 */
#include "game/world/v_head_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/messages.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr int kRoad = 0;
constexpr int kClimbing = 1;
constexpr int kRoof = 2;
constexpr int kDropping = 3;
constexpr int kRocket = 4;
constexpr int kRoofJump = 8;

// Where the nitro flame burns: behind the scooter, pointing back and a
// little down, while the rocket carries it.
constexpr eng::Vec3 kFlamePos{-16, 6, 0};
constexpr eng::Vec3 kFlameEuler{0, 0, 20};

}  // namespace

void VHeadManager::describe(eng::ClassBuilder<VHeadManager>& b) {
    b.field("triger", &VHeadManager::triger);
    b.field("npt", &VHeadManager::npt);
    b.field("meScore", &VHeadManager::meScore);
    b.field("nts", &VHeadManager::nts);
    b.field("sfx", &VHeadManager::sfx);
    b.field("clp", &VHeadManager::clp);
    // The strings are the names by which messages find these methods, so a rename has to be made
    // on the sending side too.
    b.message<&VHeadManager::SetUpTrain>("SetUpTrain");
    b.message<&VHeadManager::OnUpTrain>("OnUpTrain");
    b.message<&VHeadManager::NoUpTrain>("NoUpTrain");
    b.message<&VHeadManager::StartDownTrain>("StartDownTrain");
    b.message<&VHeadManager::CheckJumpOnBus>("CheckJumpOnBus");
    b.message<&VHeadManager::CharJumpEnd>("CharJumpEnd");
    b.message<&VHeadManager::CheckUpTrain>("CheckUpTrain");
    b.message<&VHeadManager::CheckOnBus>("CheckOnBus");
    b.message<&VHeadManager::SetHigherRocket>("SetHigherRocket");
    b.message<&VHeadManager::NoHigherRocket>("NoHigherRocket");
    b.message<&VHeadManager::EnableNts>("EnableNts");
    b.message<&VHeadManager::DisableNts>("DisableNts");
    b.message<&VHeadManager::OnHighRocky>("OnHighRocky");
    b.message<&VHeadManager::NoHighRocky>("NoHighRocky");
}

ClassValues& VHeadManager::values() const { return rt().context<ClassValues>(); }

eng::Animator* VHeadManager::animator() const { return object().get<eng::Animator>(); }

void VHeadManager::play(eng::Name state) {
    if (eng::Animator* a = animator()) a->play(state);
}

void VHeadManager::awake() {
    // A new rider starts on the road, whatever the last run ended on.
    values().vState = kRoad;
}

// A tenth of the riding speed becomes the playback factor, so 15 gives 1.5. At 10 or less the
// animator keeps the factor it already had.
void VHeadManager::matchRidingPace() {
    const int speed = values().motoSpeed;
    if (speed > 10)
        if (eng::Animator* a = animator()) a->speed = static_cast<float>(speed) * 0.1f;
}

// ---- roofs -----------------------------------------------------------------

bool VHeadManager::hitsBelow(const eng::GameObject* from, float length) const {
    if (!from) return false;
    return rt().physics.raycast(from->worldPosition(), from->worldDirection({0, -1, 0}), length).has_value();
}

// One hit is enough, so the roof ends only when the probe and its child "pt" both miss. Whatever
// the ray meets counts, without a look at its tag, and an unset probe counts as a miss.
bool VHeadManager::roofBelow() const {
    const eng::GameObject* probe = triger.get();
    return hitsBelow(probe, kRoofProbe) || hitsBelow(probe ? probe->child("pt") : nullptr, kRoofProbe);
}

void VHeadManager::landIfRoof() {
    const eng::GameObject* from = npt.get();
    if (!from) return;
    const auto hit = rt().physics.raycast(from->worldPosition(), from->worldDirection({0, -1, 0}), kLandProbe);
    // Here the tag decides: a hit on anything but a roof is no landing. The state then stays
    // kDropping and the next frame probes again.
    if (hit && hit->object->hasTag("roof")) {
        values().vState = kRoof;
        play("onbus"_n);
    }
}

void VHeadManager::update() {
    // Only on or just off a roof: the probes cost nothing on the road.
    const int state = values().vState;
    if (state == kRoof && !roofBelow()) {
        matchRidingPace();
        // The branch below tests the state read at the top, so the first landing ray is cast on
        // the next update.
        values().vState = kDropping;
        play("noupbus"_n);
    } else if (state == kDropping) {
        landIfRoof();
    }
}

void VHeadManager::SetUpTrain() {
    matchRidingPace();
    play("upbus"_n);
    values().vState = kClimbing;
}

void VHeadManager::OnUpTrain() { values().vState = kRoof; }

void VHeadManager::NoUpTrain() { values().vState = kRoad; }

// Leaves vState alone; the drop itself begins in update() once the roof rays miss.
void VHeadManager::StartDownTrain() {
    const eng::GameObject* probe = triger.get();
    eng::send(probe ? probe->parent() : nullptr, "SetChAnim"_n, 70);
}

// Asks the main probe alone, without "pt". In kRoofJump update() casts no rays, so a rider high
// above the roof is not taken for a dropping one.
void VHeadManager::CheckJumpOnBus() {
    if (!hitsBelow(triger.get(), kRoofProbe)) return;
    values().vState = kRoofJump;
    jState = 2;
    play("jmpbus"_n);
}

void VHeadManager::CharJumpEnd() {
    // Another message, such as a rocket's, may have changed the state during the jump; that newer
    // state must survive.
    if (values().vState == kRoofJump) values().vState = kRoof;
    jState = 0;
}

eng::Routine VHeadManager::roofJump() {
    co_await eng::WaitSeconds{kRoofJumpSeconds};
    // The id is forgotten here so that CheckUpTrain() does not try to stop a routine that has
    // already run out.
    roofJump_ = 0;
    values().vState = kRoof;
}

void VHeadManager::CheckUpTrain() {
    values().vState = kRoofJump;
    // A new jump restarts the wait: with calls at 0 s and 1 s the roof state returns at 2.4 s, not
    // at 1.4 s.
    if (roofJump_) rt().routines.stop(roofJump_);
    roofJump_ = rt().routines.start(*this, roofJump());
}

void VHeadManager::CheckOnBus() {
    const eng::Animator* a = animator();
    // Brings vState back in step when the roof clip is already playing but another state is still
    // set.
    if (a && a->currentState() == "onbus"_n && values().vState != kRoof) values().vState = kRoof;
}

// ---- rockets ---------------------------------------------------------------

void VHeadManager::SetHigherRocket() {
    matchRidingPace();
    play("rocky"_n);
    eng::send(meScore, "AddExtraScore"_n, kRocketBonus);
    if (eng::GameObject* flame = nts.get()) flame->setActive(true);
    eng::send(object().root(), "EnableNitroSpeed"_n);
    values().vState = kRocket;
    if (eng::AudioSource* s = sfx.get(); s && !clp.empty()) s->playOneShot(clp);
}

// Does not touch vState; NoHighRocky() is what sets it back to the road.
void VHeadManager::NoHigherRocket() {
    matchRidingPace();
    play("norocky"_n);
    eng::send(object().root(), "DisableNitroSpeed"_n);
    if (eng::GameObject* flame = nts.get()) flame->setActive(false);
}

void VHeadManager::placeFlame(eng::GameObject* parent, eng::Vec3 pos, eng::Vec3 euler) {
    eng::GameObject* flame = nts.get();
    if (!flame || !parent) return;
    // The parent comes first because the pose set below is local, and so relative to the new
    // parent.
    flame->setParent(parent);
    flame->setLocalPosition(pos);
    flame->setLocalEuler(euler);
    flame->setLocalScale({1, 1, 1});
}

void VHeadManager::EnableNts() {
    eng::send(object().root(), "EnableNitroSpeed"_n);
    eng::GameObject* s = object().child("s");
    placeFlame(s ? s->child("chr") : nullptr, kFlamePos, kFlameEuler);
    if (eng::GameObject* flame = nts.get()) flame->setActive(true);
    values().vState = kRocket;
}

// Moves the flame from "chr" back to the origin of "s" before hiding it, undoing the placement
// made by EnableNts().
void VHeadManager::DisableNts() {
    placeFlame(object().child("s"), {0, 0, 0}, {0, 0, 0});
    if (eng::GameObject* flame = nts.get()) flame->setActive(false);
}

void VHeadManager::OnHighRocky() { values().vState = kRocket; }

void VHeadManager::NoHighRocky() { values().vState = kRoad; }

}  // namespace game
