#include "app/playtest/course_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/messages.h"
#include "engine/physics/volume.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/rider/char_collider_controller.h"
#include "game/rider/scooter_controller.h"
#include "game/rider/speed_manager.h"
#include "game/rider/touch_controller.h"
#include "game/runflow/mission_catalogue.h"

namespace app::playtest {
namespace {

using namespace eng::literals;

// A moving part still driving may come all the way down its reserved lane.
constexpr float kDriveReach = 960;

constexpr std::array<std::string_view, 8> kPickupTags = {"mag", "x2", "gx2", "pizza", "shi", "money", "time", "ticket"};

// The poses in which the rider takes no jump or duck key.
bool inAir(eng::Name s) {
    return s == "jump"_n || s == "jmpo"_n || s == "high"_n || s == "hghp"_n || s == "hall"_n;
}
bool ducking(eng::Name s) { return s == "down"_n; }

// Seconds left until the model leaves the poses `busy` picks out.
template <class Busy>
float busyLeft(const eng::Animator& a, Busy busy) {
    const eng::AnimatorController* data = a.controllerData();
    if (!data) return 0;
    const eng::AnimState* s = data->state(a.currentState());
    if (!s || !busy(s->name)) return 0;
    float left = s->length - a.stateTime();
    int guard = 0;
    for (const eng::AnimState* n = s->next; n && busy(n->name) && guard < 8; n = n->next, ++guard) left += n->length;
    return std::max(left, 0.0f);
}

int frames(float seconds) { return static_cast<int>(std::ceil(seconds * 60 - 1e-3f)); }

// Frames in which a jump / a duck key would do nothing, from the model's pose.
int jumpLock(const eng::Animator& model) { return frames(busyLeft(model, inAir)); }
int duckLock(const eng::Animator& model) {
    return std::max(frames(busyLeft(model, inAir)), frames(busyLeft(model, ducking)));
}

// The pickup a mission of this goal kind counts.
std::string_view goalTag(int kind) {
    switch (kind) {
        case game::kMissionPizza: return "pizza";
        case game::kMissionMagnets: return "mag";
        case game::kMissionShields: return "shi";
        default: return {};
    }
}

// A barrier's marker lies 20 to the left of the lane whose rider it counts.
void markGoal(Thing& t, GoalPass pass) {
    constexpr float kMarkerOffset = 20;
    t.kind = ThingKind::Goal;
    t.pass = pass;
    t.lane = (t.box.min.z + t.box.max.z) / 2 + kMarkerOffset;
}

bool isPickup(const std::string& tag) {
    return std::find(kPickupTags.begin(), kPickupTags.end(), tag) != kPickupTags.end();
}

}  // namespace

bool endShield(eng::Runtime& rt) {
    constexpr int kShielded = -4;   // the run type while a shield is on
    constexpr int kShieldCode = 2;  // the booster code of a shield
    if (rt.context<game::ClassValues>().runtype != kShielded) return false;
    RiderParts parts;
    return parts.find(rt) && eng::send(parts.col, "BoostEnded"_n, kShieldCode);
}

bool RiderParts::find(eng::Runtime& rt) {
    root = rt.world.findRoot("rider");
    chr = root ? root->find("h/v/s/chr") : nullptr;
    col = chr ? chr->child("col") : nullptr;
    probe = chr ? chr->child("probe") : nullptr;
    model = chr ? chr->find("vhr/moto") : nullptr;
    return root && chr && col;
}

// The scooter's own height through a high jump: its "high" clip going up
// from the road, held at the top, then "highdown" from there.
void CourseView::readFlight(const eng::Animator& scooter) {
    flightRead_ = true;
    const eng::AnimatorController* data = scooter.controllerData();
    if (!data) return;
    const auto heightTrack = [&](const char* state) -> const eng::AnimTrack* {
        const eng::AnimState* s = data->state(eng::Name(state));
        if (!s) return nullptr;
        for (const eng::AnimTrack& t : s->tracks)
            if (t.target < 0 && t.channel == eng::AnimChannel::Position && t.axis == 1) return &t;
        return nullptr;
    };
    const eng::AnimTrack* up = heightTrack("high");
    const eng::AnimTrack* down = heightTrack("highdown");
    constexpr int kTop = FlightProfile::kControlFrom - 1;  // the frame the way down starts
    for (int i = 0; i < FlightProfile::kFrames; ++i) {
        float y = 0;
        if (i >= kTop && down) y = down->sample((i - kTop) / 60.0, flight_.lift[kTop - 1]);
        else if (i > 0 && up) y = up->sample(i / 60.0, 0);
        flight_.lift[i] = y;
    }
}

// The vehicle head's lift through its clips, frame by frame at the riding
// pace, each clip up to the frame its event changes the rider's state.
void CourseView::readVehicleClips(const eng::Animator& head) {
    vehicleRead_ = true;
    const eng::AnimatorController* data = head.controllerData();
    if (!data) return;
    const double pace = game::SpeedManager::kRideSpeed * 0.1;
    const auto read = [&](const char* state, const char* event, float from, VehicleProfile::Clip& clip) {
        const eng::AnimState* st = data->state(eng::Name(state));
        if (!st) return;
        const eng::AnimTrack* lift = nullptr;
        for (const eng::AnimTrack& t : st->tracks)
            if (t.target >= 0 && data->targets[static_cast<std::size_t>(t.target)] == "s" &&
                t.channel == eng::AnimChannel::Position && t.axis == 1)
                lift = &t;
        float end = st->length;
        for (const eng::AnimEvent& e : st->events)
            if (e.op == eng::Name(event)) end = e.time;
        clip.frames = std::min(VehicleProfile::kMax, frames(static_cast<float>(end / pace)));
        for (int i = 0; i < clip.frames; ++i)
            clip.lift[i] = lift ? lift->sample((i + 1) / 60.0 * pace, from) : from;
    };
    read("upbus", "OnUpTrain", 0, vehicle_.climb);
    vehicle_.roofY = vehicle_.climb.frames ? vehicle_.climb.lift[vehicle_.climb.frames - 1] : vehicle_.roofY;
    read("noupbus", "NoUpTrain", vehicle_.roofY, vehicle_.drop);
    read("rocky", "OnHighRocky", 0, vehicle_.rise);
    vehicle_.rocketY = vehicle_.rise.frames ? vehicle_.rise.lift[vehicle_.rise.frames - 1] : vehicle_.rocketY;
    read("norocky", "NoHighRocky", vehicle_.rocketY, vehicle_.fall);
}

void CourseView::readVehicle(int vState, RiderState& s) {
    const eng::GameObject* head = parts_.chr ? parts_.chr->parent() : nullptr;  // "s"
    const eng::GameObject* v = head ? head->parent() : nullptr;
    const eng::Animator* a = v ? v->get<eng::Animator>() : nullptr;
    if (!head || !a) return;
    if (!vehicleRead_) readVehicleClips(*a);
    s.vlift = head->localPosition().y;
    const double pace = a->speed > 0 ? a->speed : 1;
    s.vframe = static_cast<int>(std::lround(a->stateTime() / pace * 60));
    switch (vState) {
        case 1: s.vehicle = Vehicle::Climb; break;
        case 2:
        case 8: s.vehicle = Vehicle::Roof; break;
        case 3: s.vehicle = Vehicle::Drop; break;
        case 4:
            s.vehicle = a->currentState() == "norocky"_n ? Vehicle::RocketDown : Vehicle::Rocket;
            // Flying on, every frame of the ride is alike: the model's count stops at the top.
            if (s.vehicle == Vehicle::Rocket) s.vframe = std::min(s.vframe, vehicle_.rise.frames);
            break;
        default: s.vehicle = Vehicle::Road; break;
    }
}

void CourseView::readRider(eng::Runtime& rt) {
    rider_ = RiderView{};
    if (!parts_.find(rt)) return;
    const auto* touch = parts_.root->get<game::TouchController>();
    const auto* speed = parts_.root->get<game::SpeedManager>();
    const auto* scooter = parts_.chr->get<game::ScooterController>();
    const auto* collider = parts_.col->get<game::CharColliderController>();
    const auto* volume = parts_.col->get<eng::Volume>();
    if (!touch || !speed || !scooter || !collider || !volume) return;
    rider_.present = true;
    goalKind_ = collider->missionRun() ? collider->mype : 0;

    RiderState& s = rider_.state;
    const eng::Vec3 at = parts_.col->worldPosition();
    s.x = at.x;
    s.z = parts_.chr->localPosition().z;
    s.strip = scooter->strip;
    s.zTarget = static_cast<float>(scooter->strip) * RiderModel::kLaneWidth;
    s.y = parts_.col->localPosition().y;
    s.colltime = collider->colltime;
    s.lift = parts_.chr->localPosition().y;
    if (const auto* anim = parts_.chr->get<eng::Animator>()) {
        if (!flightRead_) readFlight(*anim);
        // Coming down from a high jump: keys count again, the lift runs on.
        // A lane key there leaves the lift to come down on its own (no flight
        // frame); while "high" runs no key is taken, so nothing is planned.
        if (anim->currentState() == "highdown"_n)
            s.flight = FlightProfile::kControlFrom + static_cast<int>(std::lround(anim->stateTime() * 60));
    }
    if (const eng::Animator* a = parts_.model ? parts_.model->get<eng::Animator>() : nullptr) {
        s.jumpLock = jumpLock(*a);
        s.duckLock = duckLock(*a);
    }
    const game::ClassValues& v = rt.context<game::ClassValues>();
    readVehicle(v.vState, s);
    rider_.controllable = touch->gameState >= 0 && speed->state >= 0 &&
                          speed->spd == game::SpeedManager::kRideSpeed && scooter->ishigh == 0 && v.runtype != -9 &&
                          volume->isActiveAndEnabled();
}

void CourseView::collect(const eng::GameObject& o, float from, float to, float reach) {
    if (!o.activeInHierarchy() || o.hasTag(kDecorTag)) return;
    if (o.hasTag("b"))
        if (const auto* a = o.get<eng::Animator>(); a && a->isActiveAndEnabled() && !a->finished()) {
            // A bus comes no further than its stop: its body is that far up the road.
            const eng::GameObject* body = o.child("bead") ? o.child("body") : nullptr;
            reach = body ? std::max(body->localPosition().x, 0.0f) : kDriveReach;
        }
    if (const auto* v = o.get<eng::Volume>(); v && v->enabled()) {
        const std::string& tag = o.tag();
        Thing t;
        t.box = v->worldBox();
        bool keep = true;
        if (tag == "engel" || tag == "busy") {
            t.probe = true;
        } else if (tag == "side") {
        } else if (tag == "rampa") {
            t.kind = ThingKind::Launch;
        } else if (tag == "upbs") {
            t.kind = ThingKind::Climb;
        } else if (tag == "roof") {
            t.kind = ThingKind::Roof;
        } else if (tag == "gold") {
            t.kind = ThingKind::Coin;
        } else if (isPickup(tag)) {
            t.kind = goalTag(goalKind_) == tag ? ThingKind::Goal : ThingKind::Pickup;
        } else if (goalKind_ == game::kMissionJumps && o.name() == "upper") {
            markGoal(t, GoalPass::Raised);
        } else if (goalKind_ == game::kMissionDucks && o.name() == "under") {
            markGoal(t, GoalPass::Lowered);
        } else if (tag == "rocky") {
            t.kind = ThingKind::Rocket;
        } else if (tag == "norocky") {
            t.kind = ThingKind::Calm;
        } else {
            keep = false;
        }
        if (keep) {
            if (t.kind == ThingKind::Solid) t.box.min.x -= reach;
            if (t.box.max.x >= from && t.box.min.x <= to) things_.push_back(t);
        }
    }
    for (const eng::GameObject* c : o.children()) collect(*c, from, to, reach);
}

bool CourseView::look(eng::Runtime& rt, float ahead) {
    things_.clear();
    readRider(rt);
    if (!rider_.present) return false;
    if (const eng::GameObject* road = rt.world.findRoot("road")) {
        const float x = rider_.state.x;
        collect(*road, x - 2 * RiderModel::kHalfX, x + ahead, 0);
    }
    // Ties in a fixed order, so that the same course reads the same from one look to the next.
    std::sort(things_.begin(), things_.end(), [](const Thing& a, const Thing& b) {
        if (a.box.min.x != b.box.min.x) return a.box.min.x < b.box.min.x;
        if (a.box.min.z != b.box.min.z) return a.box.min.z < b.box.min.z;
        if (a.box.min.y != b.box.min.y) return a.box.min.y < b.box.min.y;
        if (a.box.max.x != b.box.max.x) return a.box.max.x < b.box.max.x;
        return a.kind < b.kind;
    });
    return true;
}

}  // namespace app::playtest
