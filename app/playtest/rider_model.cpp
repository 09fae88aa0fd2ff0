#include "app/playtest/rider_model.h"

#include <algorithm>
#include <cmath>

namespace app::playtest {
namespace {
// A jump (or a duck) keeps the rider's pose busy for 41 frames: a second key
// in that time does nothing.
constexpr int kPoseBusyFrames = 41;
}  // namespace

const char* actionName(Action a) {
    switch (a) {
        case Action::None: return "none";
        case Action::Left: return "left";
        case Action::Right: return "right";
        case Action::Jump: return "jump";
        case Action::Duck: return "duck";
    }
    return "?";
}

float RiderState::speed(const FlightProfile& f) const {
    if (vehicle == Vehicle::Rocket) return RiderModel::kRocketSpeed;
    return flight >= 0 ? f.speed(flight) : RiderModel::kSpeed;
}

bool RiderState::press(Action a) {
    if (a != Action::None && !keysTaken()) return false;
    // On and up a vehicle the planner keeps the jumps and ducks off: the roof
    // probes go up with a jump, and a climb takes none.
    if ((a == Action::Jump || a == Action::Duck) && (upOnVehicle() || onRocket())) return false;
    switch (a) {
        case Action::None: return true;
        case Action::Left:
        case Action::Right: {
            const int to = strip + (a == Action::Left ? -1 : 1);
            if (!settled() || to < -1 || to > 1) return false;
            // A rocket takes no move right from the middle lane.
            if (onRocket() && strip == 0 && to == 1) return false;
            strip = to;
            zTarget = static_cast<float>(to) * RiderModel::kLaneWidth;
            // On the way down from a high jump the lane clip takes over from
            // "highdown": the scooter comes down on its own from here.
            if (flight >= 0) flight = -1;
            return true;
        }
        case Action::Jump:
            if (jumpLock > 0) return false;
            y = RiderModel::kJumpY;
            colltime = RiderModel::kRaisedFrames;
            jumpLock = kPoseBusyFrames;
            duckLock = std::max(duckLock, kPoseBusyFrames);
            return true;
        case Action::Duck:
            if (duckLock > 0) return false;
            y = RiderModel::kDuckY;
            colltime = RiderModel::kRaisedFrames;
            duckLock = kPoseBusyFrames;
            return true;
    }
    return false;
}

void RiderState::advance(const FlightProfile& profile, const VehicleProfile& vp) {
    x += speed(profile);
    switch (vehicle) {
        case Vehicle::Road: vlift = 0; break;
        case Vehicle::Climb:
            vlift = vp.climb.at(vframe);
            if (++vframe >= vp.climb.frames) vehicle = Vehicle::Roof, vlift = vp.roofY;
            break;
        case Vehicle::Roof: vlift = vp.roofY; break;
        case Vehicle::Drop:
            vlift = vp.drop.at(vframe);
            if (++vframe >= vp.drop.frames) vehicle = Vehicle::Road, vlift = 0;
            break;
        case Vehicle::Rocket:
            // Flying on, the frame count stops: every frame of the ride is alike.
            vlift = vframe < vp.rise.frames ? vp.rise.at(vframe) : vp.rocketY;
            if (vframe < vp.rise.frames) ++vframe;
            break;
        case Vehicle::RocketDown:
            vlift = vp.fall.at(vframe);
            if (++vframe >= vp.fall.frames) vehicle = Vehicle::Road, vlift = 0;
            break;
    }
    if (z != zTarget) {
        const float d = zTarget - z;
        z = std::fabs(d) <= RiderModel::kLaneStep ? zTarget : z + std::copysign(RiderModel::kLaneStep, d);
    }
    // A lane move cut short by the high jump goes on at the same pace.
    if (flight >= 0) {
        lift = profile.lift[flight];
        if (++flight == FlightProfile::kFrames) flight = -1, lift = 0;
    } else if (lift > 0) {
        lift = std::max(0.0f, lift - RiderModel::kSettleStep);
    }
    if (colltime > 0 && --colltime == 0) y = RiderModel::kRideY;
    if (jumpLock > 0) --jumpLock;
    if (duckLock > 0) --duckLock;
}

std::uint64_t RiderState::key() const {
    // Quarter units, rounded half away from zero: in double, adding the half
    // to a float is exact, so the cut toward zero rounds as lround would.
    const auto q = [](float v) {
        const double quarters = static_cast<double>(v * 4);
        const auto n = static_cast<std::int64_t>(quarters + (quarters < 0 ? -0.5 : 0.5));
        return static_cast<std::uint64_t>(n) & 0x3ff;
    };
    const std::uint64_t pose = q(z) | (q(zTarget) << 10) | (q(y) << 20) | (static_cast<std::uint64_t>(colltime & 0x3f) << 30) |
                               (static_cast<std::uint64_t>(jumpLock & 0x3f) << 36) |
                               (static_cast<std::uint64_t>(duckLock & 0x3f) << 42) |
                               (static_cast<std::uint64_t>((flight + 1) & 0x7f) << 48);
    // The lift follows from the flight frame except at the very start: mix it in.
    std::uint64_t k = pose ^ (q(lift) * 0x9E3779B97F4A7C15ull);
    // On the road and on a roof the vehicle head's frame counts for nothing
    // (the clip that comes next starts from 0).
    const bool clipFrameCounts = vehicle != Vehicle::Road && vehicle != Vehicle::Roof;
    const int clipFrame = clipFrameCounts ? std::min(vframe, 255) : 0;
    k ^= (static_cast<std::uint64_t>(vehicle) * 256 + static_cast<std::uint64_t>(clipFrame)) * 0xC2B2AE3D27D4EB4Full;
    k ^= k >> 31;
    k *= 0xBF58476D1CE4E5B9ull;
    return k ^ (k >> 29);
}

}  // namespace app::playtest
