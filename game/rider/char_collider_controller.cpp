/*
 * Holds the rules of a run around the rider's collider: scoring, pickups, crashes and mission
 * goals. ClassValues is shared state, and its runtype decides what may still happen: riding allows
 * crashes, a shield blocks them, and ride over stops the score and the goal checks. Trigger events
 * go through touch and crashRules, while pickups arrive as Takeid codes. Both count towards the
 * mission, and missionCheck compares the count with the target. The result leaves as a message to
 * the main camera, with the run's figures. start must run first, since it resets the shared values
 * and loads the mission.
 */
#include "game/rider/char_collider_controller.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/volume.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/grouped_number.h"
#include "game/core/saturating.h"
#include "game/runflow/mission_catalogue.h"

namespace game {

using namespace eng::literals;

namespace {

// The values of ClassValues::runtype that this class sets. crashRules acts only on kRiding, which
// is how a shield protects the rider.
constexpr int kRiding = 0;
constexpr int kShielded = -4;
constexpr int kRideOver = -9;
constexpr int kPickupBonus = 500;

// A name shorter than the prefix gives false, since compare then works on the shorter text.
bool startsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

void CharColliderController::describe(eng::ClassBuilder<CharColliderController>& b) {
    b.field("character", &CharColliderController::character);
    b.field("ongmcnvs", &CharColliderController::ongmcnvs);
    b.field("scrTxt", &CharColliderController::scrTxt);
    b.field("gldTxt", &CharColliderController::gldTxt);
    b.field("mltTxt", &CharColliderController::mltTxt);
    b.field("freem", &CharColliderController::freem);
    b.field("multiple", &CharColliderController::multiple);
    b.field("gmultiple", &CharColliderController::gmultiple);
    b.field("mid", &CharColliderController::mid);
    b.field("mype", &CharColliderController::mype);
    b.field("hdf", &CharColliderController::hdf);
    b.message<&CharColliderController::SetCanvasItems>("SetCanvasItems");
    b.message<&CharColliderController::Takeid>("Takeid");
    b.message<&CharColliderController::SetJump>("SetJump");
    b.message<&CharColliderController::SetDown>("SetDown");
    b.message<&CharColliderController::CatchWithHit>("CatchWithHit");
    b.message<&CharColliderController::SetPause>("SetPause");
    b.message<&CharColliderController::CompTimeMssn>("CompTimeMssn");
    b.message<&CharColliderController::FoundUp>("FoundUp");
    b.message<&CharColliderController::FoundUn>("FoundUn");
    b.message<&CharColliderController::BoostEnded>("BoostEnded");
    b.message<&CharColliderController::ClearForward>("ClearForward");
    b.message<&CharColliderController::RamColl>("RamColl");
    b.message<&CharColliderController::Freedom>("Freedom");
    b.message<&CharColliderController::MissSucc>("MissSucc");
}

ClassValues& CharColliderController::values() const { return rt().context<ClassValues>(); }

// ---- start and the score tick -------------------------------------------------

void CharColliderController::awake() { loadTime_ = rt().clock.time(); }

void CharColliderController::start() {
    // The shared values are reset before the canvas is asked for, because SetCanvasItems writes
    // the score and the gold at once.
    ClassValues& v = values();
    v.collect = 0;
    v.runtype = kRiding;
    v.point = 0;
    eng::send(object().root(), "GetCanvasItems"_n, &object());

    const int level = rt().store().getInt("scrmltp");
    freem = level >= 2 ? level : 1;
    // The points per tick are two more than the badge shows: level 3 gives a badge of 3 and 5
    // points, and levels 0 and 1 give 1 and 3. A mission run replaces this with 4 below.
    multiple = addSaturated(freem, 2);
    gmultiple = 1;

    mid = rt().store().getInt("missid");
    if (!missionRun()) {
        // The probe is only messaged on jumps and ducks in a mission run, so other runs drop it.
        if (eng::GameObject* probe = object().child("micol")) rt().world.destroy(probe);
        return;
    }
    multiple = 4;
    const MissionGoal goal = missionGoal(mid);
    if (goal.kind != 0) {
        hdf = goal.target;
        mype = goal.kind;
    }
}

void CharColliderController::update() {
    if (values().runtype == kRideOver) return;
    // Counts frames and lowers the rider once, on the step from 1 to 0. A new jump or duck
    // restarts the count through raise.
    if (colltime > 0 && --colltime == 0) setHeight(kRideHeight);
    if (++time >= kScoreTickFrames) {
        time = 0;
        scoreTick();
    }
}

void CharColliderController::scoreTick() {
    // The HUD's game state 2 holds the score still.
    if (values().gameid == 2) return;
    values().point = addSaturated(values().point, multiple);
    writeHud();
}

void CharColliderController::writeHud() {
    if (eng::Text* t = scrTxt.get()) writeGroupedNumber(values().point, t->text);
    if (eng::Text* t = gldTxt.get()) writeGroupedNumber(values().collect, t->text);
    // The badge changes only with a double score booster: written when it does.
    if (eng::Text* t = mltTxt.get(); t && shownMultiplier_ != freem) {
        shownMultiplier_ = freem;
        t->text = "x";
        t->text += std::to_string(freem);
    }
}

void CharColliderController::SetCanvasItems(eng::GameObject* canvas) {
    if (!canvas) return;
    eng::GameObject* onfree = canvas->child("onfree");
    ongmcnvs = eng::ObjRef(onfree);
    if (onfree) {
        scrTxt = eng::ObjRef(onfree->find("scr/bar/txt"));
        gldTxt = eng::ObjRef(onfree->find("gold/bar/txt"));
        mltTxt = eng::ObjRef(onfree->find("scr/mltp/txt"));
        // freem is at least 1 after start, so 0 makes writeHud fill the badge of the new canvas.
        shownMultiplier_ = 0;
    }
    writeHud();
    eng::send(canvas->child("bares"), "SetBooster"_n, &object());
}

// ---- heights ----------------------------------------------------------------

void CharColliderController::setHeight(float y) {
    const eng::Vec3 p = object().localPosition();
    // x goes back to 0 and z is kept; only the height is chosen by the caller.
    object().setLocalPosition({0, y, p.z});
}

void CharColliderController::raise(float y) {
    colltime = kRaisedFrames;
    setHeight(y);
}

void CharColliderController::SetJump() {
    raise(kJumpHeight);
    if (missionRun()) eng::send(object().child("micol"), "Upper"_n);
}

void CharColliderController::SetDown() {
    raise(kDuckHeight);
    if (missionRun()) eng::send(object().child("micol"), "Under"_n);
}

// ---- touching other volumes -------------------------------------------------

eng::GameObject* CharColliderController::model() {
    // Looked up on first use and then kept, unless the scene has already set it.
    if (!character) {
        eng::GameObject* scooter = object().parent();
        character = eng::ObjRef(scooter ? scooter->find("vhr/moto") : nullptr);
    }
    return character.get();
}

eng::GameObject* CharColliderController::vehicleHead() const {
    eng::GameObject* cam = rt().mainCamera();
    return cam ? cam->ancestor(3) : nullptr;
}

void CharColliderController::setVolume(bool on) {
    if (auto* v = object().get<eng::Volume>()) v->setEnabled(on);
}

void CharColliderController::onTriggerEnter(eng::Volume& other) {
    eng::GameObject& o = other.object();
    if (values().runtype == kRideOver) {
        // A bus that hit the rider stops where it is.
        if (!o.hasTag("busy")) return;
        eng::GameObject* bus = o.ancestor(3);
        eng::Animator* a = bus ? bus->get<eng::Animator>() : nullptr;
        // The animator may sit on the third ancestor or one level above it.
        if (!a && bus && bus->parent()) a = bus->parent()->get<eng::Animator>();
        if (a) a->setEnabled(false);
        return;
    }
    // touch returns false for gold and the course's own triggers, which skips the goal check.
    if (touch(o) && missionRun()) missionCheck();
}

// The crash rules run again while the volumes overlap: if a shield ends inside an obstacle,
// runtype is back to riding and the next call counts as a crash.
void CharColliderController::onTriggerStay(eng::Volume& other) { crashRules(other.object()); }

void CharColliderController::onTriggerExit(eng::Volume& other) { crashRules(other.object()); }

// The order of the tests matters: gold and time are known by their tag before the name "tra" is
// looked at, and whatever matches nothing here goes on to the crash rules.
bool CharColliderController::touch(eng::GameObject& o) {
    const std::string& t = o.tag();
    if (t == "gold") {
        values().collect = addSaturated(values().collect, gmultiple);
        rt().world.destroy(&o);
        return false;
    }
    if (t == "time") {
        eng::send(ongmcnvs, "AddTimeBooster"_n);
    } else if (o.name() == "tra") {
        return false;  // the course's own triggers
    } else if (t == "upbs") {
        eng::send(vehicleHead(), "SetUpTrain"_n);
    } else if (t == "rocky") {
        eng::send(vehicleHead(), "SetHigherRocket"_n);
        eng::send(model(), "SetChAnim"_n, 20);
    } else if (t == "norocky") {
        eng::send(vehicleHead(), "NoHigherRocket"_n);
        eng::send(model(), "SetChAnim"_n, 21);
    } else if (t == "rampa") {
        if (mype == kMissionRamps) ++ramp;
        // Off for the high jump; the model switches it on again on landing.
        setVolume(false);
        eng::send(model(), "SetChAnim"_n, 3);
    } else {
        crashRules(o);
    }
    return true;
}

void CharColliderController::crashRules(eng::GameObject& o) {
    ClassValues& v = values();
    // Also ends the call for a shielded rider and after the first crash, so one ride reports one
    // crash.
    if (v.runtype != kRiding) return;
    const bool side = o.hasTag("side");
    if (v.vState == 1) {
        // Climbing onto a roof: nothing stops the rider, a wall only bounces it.
        if (side) eng::send(object().root(), "CheckSideCrash"_n);
        return;
    }
    if (o.hasTag("busy")) {
        crash(0);
        eng::send(object().root(), "CheckSideCrash"_n);
    } else if (o.hasTag("engel")) {
        const bool column = startsWith(o.name(), "pill");
        // Kept so that ClearForward can hide this column later.
        if (column) pilly = eng::ObjRef(&o);
        crash(column ? 1 : 0);
    } else if (side) {
        crash(2);
        eng::send(object().root(), "CheckSideCrash"_n);
    }
}

void CharColliderController::crash(int crashType) {
    ClassValues& v = values();
    // Comes first, so that a trigger or pickup handled after this finds the ride over.
    v.runtype = kRideOver;
    // Set before the report: the camera's answer starts the throw-back, whose
    // length depends on the kind of crash.
    v.crashType = crashType;
    eng::send(rt().mainCamera(), "GameFailed"_n, summary());
    eng::send(rt().world.findRoot("road"), "CheckMovable"_n);
}

// Ends the ride without a crash type and without a message to the road. A shielded or climbing
// rider is left alone.
void CharColliderController::CatchWithHit() {
    ClassValues& v = values();
    if (v.runtype != kRiding || v.vState == 1) return;
    v.runtype = kRideOver;
    eng::send(rt().mainCamera(), "GameFailed"_n, summary());
}

// ---- run summary and mission ------------------------------------------------

std::vector<int> CharColliderController::summary() const {
    const ClassValues& v = values();
    // The order is points, gold, then the mission's count, or the pizzas outside a mission. The
    // crash and pause messages both carry it.
    return {v.point, v.collect, missionRun() ? missionProgress() : pie};
}

int CharColliderController::missionProgress() const {
    const ClassValues& v = values();
    switch (mype) {
        case kMissionCoins: return v.collect;
        case kMissionTime: {
            // Whole seconds since the run began, halves to the even neighbour.
            // Frame times add up in floating point, so 90 frames make 1.4999...
            // seconds; rounding to microseconds first keeps a half a half.
            const double seconds = std::round((rt().clock.time() - loadTime_) * 1e6) / 1e6;
            // 2.5 seconds give 2 and 3.5 give 4 under the default rounding mode.
            return static_cast<int>(std::nearbyint(seconds));
        }
        case kMissionScore: return v.point;
        case kMissionJumps: return upp;
        case kMissionPizza: return pie;
        case kMissionDucks: return unn;
        case kMissionMagnets: return mag;
        case kMissionRamps: return ramp;
        case kMissionShields: return shie;
        default: return 0;
    }
}

void CharColliderController::missionCheck() {
    if (!missionRun() || values().runtype == kRideOver) return;
    // Time goals are counted by the HUD's clock, not here.
    if (mype < kMissionCoins || mype > kMissionShields || mype == kMissionTime) return;
    // Tests for at least the target, as a count can step over it: points that grow by 4 pass a
    // target of 50 from 48 to 52.
    if (missionProgress() >= hdf) completeMission();
}

void CharColliderController::completeMission() {
    // With the ride marked as over, a later crash or a second completion is ignored. The camera
    // isn't told here but in MissSucc.
    values().runtype = kRideOver;
    setVolume(false);
    eng::send(model(), "SetChAnim"_n, 7);
}

void CharColliderController::CompTimeMssn() {
    // The HUD's clock decides that the time is reached, so no target is compared; a ride that has
    // already ended stays as it is.
    if (values().runtype != kRideOver) completeMission();
}

void CharColliderController::FoundUp() {
    ++upp;
    missionCheck();
}

void CharColliderController::FoundUn() {
    ++unn;
    missionCheck();
}

void CharColliderController::MissSucc() {
    // Sends the target itself, not the count reached, so a count beyond it doesn't show.
    eng::send(rt().mainCamera(), "MissSucc"_n, std::vector<int>{values().point, values().collect, hdf});
}

void CharColliderController::SetPause() {
    // Uses the same state as a crash, which holds the score, the crash rules and the goal checks
    // still.
    values().runtype = kRideOver;
    eng::send(rt().mainCamera(), "GamePaused"_n, summary());
}

// ---- pickups and boosters ---------------------------------------------------

void CharColliderController::Takeid(int code) {
    ClassValues& v = values();
    // A coin returns early and earns no bonus, and an unknown code does nothing. The other codes
    // go on to the end, where a normal run gets extra score and a mission run checks its goal.
    switch (code) {
        case 1:
            v.collect = addSaturated(v.collect, gmultiple);
            missionCheck();
            return;
        case 2:
            ++mag;
            eng::send(rt().mainCamera(), "DrawBar"_n, 1);
            break;
        case 3:
            // Badge and points double together: 3 and 5 become 6 and 10, and BoostEnded halves
            // them back to 3 and 5.
            freem *= 2;
            multiple = mulSaturated(multiple, 2);
            eng::send(rt().mainCamera(), "DrawBar"_n, 5);
            break;
        case 4:
            v.gmp = 2;
            eng::send(rt().mainCamera(), "DrawBar"_n, 4);
            break;
        case 5: ++pie; break;
        case 6:
            ++shie;
            v.runtype = kShielded;
            eng::send(rt().mainCamera(), "DrawBar"_n, 2);
            break;
        // Goes straight into the store, since the run's summary doesn't carry it.
        case 8: rt().store().setInt("kvtckt", addSaturated(rt().store().getInt("kvtckt"), 1)); break;
        case 9: {
            eng::GameObject* hud = ongmcnvs.get();
            eng::send(hud ? hud->root() : nullptr, "WordTaked"_n);
            break;
        }
        default: return;
    }
    if (!missionRun()) {
        eng::GameObject* hud = ongmcnvs.get();
        eng::send(hud ? hud->child("scr") : nullptr, "AddExtraScore"_n, kPickupBonus);
    } else {
        missionCheck();
    }
}

void CharColliderController::BoostEnded(int code) {
    // These are the numbers sent with DrawBar, not the Takeid codes: pickup 3 ends as 5, pickup 4
    // as 4 and pickup 6 as 2. The magnet's bar, 1, has nothing to undo here.
    switch (code) {
        case 5:
            freem /= 2;
            multiple /= 2;
            break;
        case 4:
            gmultiple = 1;
            values().gmp = 0;
            break;
        case 2:
            // Only a running shield ends here: a crash, a pause or a finished
            // mission keeps the ride stopped.
            if (values().runtype == kShielded) values().runtype = kRiding;
            break;
        default: break;
    }
}

void CharColliderController::ClearForward() {
    // pilly is empty unless the rider has hit a column, and then nothing happens.
    if (eng::GameObject* p = pilly.get()) p->setActive(false);
}

// Undoes the switch-off that touch makes on a ramp; until then the rider's volume stays off.
void CharColliderController::RamColl() { setVolume(true); }

void CharColliderController::Freedom() {
    static constexpr int kByLevel[] = {4, 6, 8, 9};
    // Sets the points per tick from the badge instead of adding to them: a badge of 3 gives 8,
    // where start gave 5. A badge above 4 leaves them unchanged.
    if (freem >= 1 && freem <= 4) multiple = kByLevel[freem - 1];
}

}  // namespace game
