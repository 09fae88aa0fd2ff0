#include "app/playtest/route_planner.h"

#include <algorithm>
#include <cmath>

namespace app::playtest {
namespace {

constexpr int kCoinScore = 10;
constexpr int kPickupScore = 30;
constexpr int kGoalScore = 200;  // what the mission counts comes before coins
constexpr int kKeyCost = 1;
// A jump ramp is worth the coins its high jump flies over: missions count them.
constexpr int kRampScore = 200;
constexpr int kMiddleBonus = 2;  // the middle lane leaves both ways open
constexpr int kCalmFrames = 36;  // the rider's pose after a rocket ride's end gate
// A high jump covers the horizon slowly; this many frames are looked at, at most.
constexpr int kMaxPlanFrames = 300;
constexpr std::array<Action, kActionCount> kActions = {Action::None, Action::Left, Action::Right, Action::Jump,
                                                       Action::Duck};

bool between(float v, float lo, float hi) { return v >= lo && v <= hi; }

// Whether `now` stands as `before` did for a way planned around `before`.
// A part driving down its lane is taken to reach to the end of it: as it
// comes on, its box shrinks within the one planned around.
bool same(const Thing& before, const Thing& now) {
    const Thing& a = before;
    const Thing& b = now;
    if (a.kind != b.kind || a.probe != b.probe || a.pass != b.pass || a.lane != b.lane) return false;
    if (a.kind == ThingKind::Solid)
        return a.box.min == b.box.min && b.box.max.x <= a.box.max.x && b.box.max.y == a.box.max.y &&
               b.box.max.z == a.box.max.z;
    return a.box.min == b.box.min && a.box.max == b.box.max;
}

// What the rider takes on the way: gone from a later look, the way is as safe.
bool taken(const Thing& t) {
    return t.kind == ThingKind::Pickup || (t.kind == ThingKind::Goal && t.pass == GoalPass::Touch);
}
// How far before the horizon a way stops being followed (4 decisions at riding speed).
constexpr float kWayShort = 220;
// How far the rider may be from where the way expects it along the course.
constexpr float kWayTolerance = 0.5f;

}  // namespace

RoutePlanner::RoutePlanner(PlannerSettings s) : settings_(s), table_(kTableSize) {
    settings_.step = std::max(settings_.step, 1);
    reach_.reserve(1024);
    others_.reserve(1024);
    roofs_.reserve(64);
    solids_.reserve(1024);
    gains_.reserve(1024);
    seen_.reserve(1024);
    way_.reserve(static_cast<std::size_t>(std::max(settings_.reuse, 0)));
}

std::size_t RoutePlanner::firstAt(float x) const {
    return static_cast<std::size_t>(std::lower_bound(reach_.begin(), reach_.end(), x) - reach_.begin());
}

bool RoutePlanner::poseMatters(float x) const {
    // A raised or lowered volume lasts 39 frames; the probe looks 51 ahead.
    const float until = x + RiderModel::kSpeed * RiderModel::kRaisedFrames + RiderModel::kProbeAhead +
                        RiderModel::kProbeLength + settings_.margin;
    for (std::size_t i = firstAt(x - RiderModel::kHalfX); i < things_.size(); ++i) {
        if (things_[i].box.min.x > until) break;
        if (things_[i].box.max.x >= x - RiderModel::kHalfX) return true;
    }
    return false;
}

RoutePlanner::Slot* RoutePlanner::find(std::uint64_t key) {
    std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> 50;
    for (std::size_t probes = 0; probes < 64; ++probes, i = (i + 1) & (kTableSize - 1)) {
        Slot& s = table_[i];
        if (s.generation != generation_ || s.key == key) return &s;
    }
    return nullptr;  // crowded: solve again rather than remember
}

std::uint64_t RoutePlanner::keyOf(const RiderState& s, int decision) {
    return s.key() + static_cast<std::uint64_t>(decision) * 0xD6E8FEB86659FD93ull;
}

Plan RoutePlanner::plan(const RiderState& start, std::span<const Thing> things, long long frame) {
    Plan p;
    if (followWay(start, things, frame, p)) {
        ++followed_;
        return p;
    }
    ++searches_;
    // Roofs lie under long stretches of the way: kept apart, the frame by
    // frame checks of everything else do not walk over them.
    others_.clear();
    roofs_.clear();
    for (const Thing& t : things) (t.kind == ThingKind::Roof ? roofs_ : others_).push_back(t);
    things_ = others_;
    reach_.clear();
    solids_.clear();
    gains_.clear();
    float furthest = -1e30f;
    for (std::size_t i = 0; i < things_.size(); ++i) {
        const Thing& t = things_[i];
        reach_.push_back(furthest = std::max(furthest, t.box.max.x + settings_.margin));
        (t.kind == ThingKind::Solid ? solids_ : gains_).push_back(static_cast<std::uint32_t>(i));
    }
    const int step = settings_.step;
    firstStep_ = static_cast<int>((step - frame % step) % step);
    if (firstStep_ == 0) firstStep_ = step;
    if (++generation_ == 0) {
        for (Slot& s : table_) s.generation = 0;
        generation_ = 1;
    }
    startX_ = start.x;
    horizonUnits_ = static_cast<float>(settings_.horizon) * RiderModel::kSpeed;
    const Value v = solve(0, start, 0);
    p.now = v.first;
    p.reach = v.reach;
    p.coins = v.coins;
    keepWay(start, frame, things, p);
    return p;
}

void RoutePlanner::keepWay(const RiderState& start, long long frame, std::span<const Thing> things, const Plan& first) {
    way_.clear();
    wayAt_ = 0;
    // A crash in sight: every decision is searched again.
    if (settings_.reuse <= 0 || first.reach < static_cast<int>(horizonUnits_)) return;
    seen_.clear();
    for (const Thing& t : things)
        if (t.kind != ThingKind::Coin) seen_.push_back(t);
    RiderState s = start;
    int at = 0;
    Action a = first.now;
    for (int d = 0; d < settings_.reuse; ++d) {
        Gains got;
        if (!s.press(a) || !ride(s, at, frameOf(d + 1) - at, got)) break;
        // Its last stretch before the horizon is searched again, not followed:
        // the search saw little past it.
        if (s.x - startX_ > horizonUnits_ - kWayShort || at >= kMaxPlanFrames) break;
        const std::uint64_t key = keyOf(s, d + 1);
        const Slot* slot = find(key);
        if (!slot || slot->generation != generation_) break;  // not kept: search there
        way_.push_back({frame + frameOf(d + 1), s, {slot->value.first, slot->value.reach, slot->value.coins}});
        a = slot->value.first;
    }
}

bool RoutePlanner::followWay(const RiderState& start, std::span<const Thing> things, long long frame, Plan& out) {
    if (wayAt_ >= way_.size()) return false;
    const Waypoint& w = way_[wayAt_];
    if (w.frame != frame || w.state.key() != start.key() || std::fabs(w.state.x - start.x) > kWayTolerance ||
        !sameCourse(things, start.x, upOnTheWay(start, wayAt_))) {
        way_.clear();
        wayAt_ = 0;
        return false;
    }
    ++wayAt_;
    out = w.plan;
    return true;
}

bool RoutePlanner::upOnTheWay(const RiderState& start, std::size_t from) const {
    if (start.vehicle != Vehicle::Road) return true;
    for (std::size_t i = from; i < way_.size(); ++i)
        if (way_[i].state.vehicle != Vehicle::Road) return true;
    return false;
}

bool RoutePlanner::sameCourse(std::span<const Thing> things, float riderX, bool roofsMatter) const {
    // Within the lookout everything but the coins must stand as the search
    // saw it. Coins may come and go (taken, drawn by a magnet), pickups and
    // goals go when taken: the way is as safe without them. Roofs matter only
    // up on a vehicle: on the road no ride looks at them.
    const float from = riderX - 2 * RiderModel::kHalfX;
    const float until = riderX + settings_.lookout;
    const auto onTheWay = [&](const Thing& t) {
        return t.kind != ThingKind::Coin && (roofsMatter || t.kind != ThingKind::Roof) && t.box.max.x >= from &&
               t.box.min.x <= until;
    };
    std::size_t i = 0, j = 0;
    while (true) {
        while (i < seen_.size() && !onTheWay(seen_[i])) ++i;
        while (j < things.size() && !onTheWay(things[j])) ++j;
        if (j == things.size()) {
            while (i < seen_.size() && (!onTheWay(seen_[i]) || taken(seen_[i]))) ++i;
            return i == seen_.size();
        }
        if (i == seen_.size()) return false;
        if (!same(seen_[i], things[j])) {
            if (!taken(seen_[i])) return false;
            ++i;  // taken: the rest is compared on
            continue;
        }
        ++i, ++j;
    }
}

RoutePlanner::Value RoutePlanner::solve(int decision, const RiderState& s, int frame) {
    // The horizon is a distance: a slow high jump needs more frames to see
    // where the rider comes down.
    if (s.x - startX_ >= horizonUnits_ || frame >= kMaxPlanFrames) {
        Value end;
        end.reach = static_cast<int>(horizonUnits_);
        end.score = s.strip == 0 && s.settled() ? kMiddleBonus : 0;
        return end;
    }
    const std::uint64_t key = keyOf(s, decision);
    Slot* slot = find(key);
    if (slot && slot->generation == generation_) return slot->value;

    const int length = frameOf(decision + 1) - frame;
    Value best;
    best.reach = -1;
    const bool pose = poseMatters(s.x);
    for (Action a : kActions) {
        if (!pose && (a == Action::Jump || a == Action::Duck)) continue;
        RiderState n = s;
        if (!n.press(a)) continue;
        int at = frame;
        Gains got;
        Value v;
        if (ride(n, at, length, got)) {
            const Value tail = solve(decision + 1, n, at);
            v = tail;
        } else {
            v.reach = std::min(static_cast<int>(n.x - startX_), static_cast<int>(horizonUnits_) - 1);
        }
        v.score += got.goals * kGoalScore + got.coins * kCoinScore + got.pickups * kPickupScore +
                   got.ramps * kRampScore - (a == Action::None ? 0 : kKeyCost);
        v.coins += got.coins;
        v.first = a;
        if (v.better(best)) best = v;  // ties keep the earlier: waiting comes first
    }
    if (slot) *slot = {key, generation_, best};
    return best;
}

bool RoutePlanner::passes(const Thing& goal, const RiderState& s) {
    if (std::abs(s.z - goal.lane) > RiderModel::kHalfZ) return false;
    return goal.pass == GoalPass::Raised ? s.y > RiderModel::kRideY : s.y < RiderModel::kRideY;
}

bool RoutePlanner::roofUnder(float px, float z, float fromY, float length) const {
    for (const Thing& t : roofs_) {
        if (t.box.min.x > px) break;
        if (t.box.max.x >= px && between(z, t.box.min.z, t.box.max.z) && t.box.max.y < fromY &&
            t.box.max.y >= fromY - length)
            return true;
    }
    return false;
}

void RoutePlanner::roofCheck(RiderState& s) const {
    const float base = s.lift + s.vlift;  // the scooter's height above the road
    const auto probe = [&](float ahead, float up, float length) {
        return roofUnder(s.x + ahead, s.z, base + up, length);
    };
    if (s.vehicle == Vehicle::Roof) {
        if (!probe(RiderModel::kRoofProbeAhead, RiderModel::kRoofProbeY, RiderModel::kRoofProbeLength) &&
            !probe(RiderModel::kRoofProbeBehind, RiderModel::kRoofProbeY, RiderModel::kRoofProbeLength))
            s.startVehicle(Vehicle::Drop);
    } else if (s.vehicle == Vehicle::Drop) {
        if (probe(0, RiderModel::kLandProbeY, RiderModel::kLandProbeLength)) s.startVehicle(Vehicle::Roof);
    }
}

bool RoutePlanner::ride(RiderState& s, int& frame, int frames, Gains& got) const {
    // Nothing within reach of the rider's box or its probe on the whole ride
    // (at the fastest a rider goes): the frames only move the rider.
    const std::size_t near = firstAt(s.x - RiderModel::kHalfX);
    const float furthest = s.x + static_cast<float>(frames) * RiderModel::kRocketSpeed + RiderModel::kProbeAhead +
                           RiderModel::kProbeLength + settings_.margin;
    if (near == things_.size() || things_[near].box.min.x > furthest) {
        for (int i = 0; i < frames; ++i) {
            s.advance(flight_, vehicle_);
            ++frame;
            roofCheck(s);
        }
        return true;
    }
    // The rider only goes forward: where the things not wholly behind it
    // begin is looked up once, then walked on frame by frame.
    std::size_t from = 0, solid = 0, gain = 0;
    for (int i = 0; i < frames; ++i) {
        const RiderState before = s;
        s.advance(flight_, vehicle_);
        ++frame;
        const float back = s.x - RiderModel::kHalfX;
        if (i == 0) {
            from = firstAt(back);
            solid = static_cast<std::size_t>(std::lower_bound(solids_.begin(), solids_.end(), from) - solids_.begin());
            gain = static_cast<std::size_t>(std::lower_bound(gains_.begin(), gains_.end(), from) - gains_.begin());
        } else {
            while (from < reach_.size() && reach_[from] < back) ++from;
            while (solid < solids_.size() && solids_[solid] < from) ++solid;
            while (gain < gains_.size() && gains_[gain] < from) ++gain;
        }
        if (crashes(before, s, solid)) return false;
        const eng::Aabb me = s.box();
        roofCheck(s);
        for (std::size_t g = gain; g < gains_.size(); ++g) {
            const Thing& t = things_[gains_[g]];
            if (t.box.min.x > s.x + RiderModel::kHalfX) break;
            // The vehicle head's gates: the foot of a ramp onto a roof, a rocket's start and end.
            if (t.kind == ThingKind::Climb || t.kind == ThingKind::Rocket) {
                if (s.vehicle == Vehicle::Road && me.overlaps(t.box))
                    s.startVehicle(t.kind == ThingKind::Climb ? Vehicle::Climb : Vehicle::Rocket);
                continue;
            }
            if (t.kind == ThingKind::Launch || t.kind == ThingKind::Calm) {
                if (!me.overlaps(t.box)) continue;
                if (t.kind == ThingKind::Calm && s.vehicle == Vehicle::Rocket) s.startVehicle(Vehicle::RocketDown);
                if (t.kind == ThingKind::Launch && s.flight < 0) {
                    s.flight = 0;
                    ++got.ramps;
                }
                if (t.kind == ThingKind::Calm) {
                    s.jumpLock = std::max(s.jumpLock, kCalmFrames);
                    s.duckLock = std::max(s.duckLock, kCalmFrames);
                }
                continue;
            }
            // A coin counts in the frame the rider passes its middle.
            const float cx = (t.box.min.x + t.box.max.x) / 2;
            if (!(before.x < cx && cx <= s.x)) continue;
            if (t.kind == ThingKind::Goal && t.pass != GoalPass::Touch) {
                if (passes(t, s)) ++got.goals;
                continue;
            }
            if (me.min.y <= t.box.max.y && me.max.y >= t.box.min.y && me.min.z <= t.box.max.z && me.max.z >= t.box.min.z) {
                if (t.kind == ThingKind::Coin) ++got.coins;
                else if (t.kind == ThingKind::Goal) ++got.goals;
                else ++got.pickups;
            }
        }
    }
    return true;
}

bool RoutePlanner::crashes(const RiderState& before, const RiderState& after, std::size_t solid) const {
    // Climbing onto a roof, nothing stops the rider.
    if (after.vehicle == Vehicle::Climb) return false;
    const float m = settings_.margin;
    const eng::Aabb me = after.box();
    const float probeFrom = after.x + RiderModel::kProbeAhead;
    const float probeTo = probeFrom + RiderModel::kProbeLength;
    // In the air too: the probe goes up with the scooter, at the volume's height.
    const bool probing = after.atRideHeight();
    const float probeY = RiderModel::kProbeY + after.lift + after.vlift;
    for (std::size_t o = solid; o < solids_.size(); ++o) {
        const Thing& t = things_[solids_[o]];
        if (t.box.min.x - m > probeTo) break;
        if (t.box.max.x + m < me.min.x) continue;
        const eng::Aabb& b = t.box;
        if (me.min.x <= b.max.x + m && me.max.x >= b.min.x - m && me.min.y <= b.max.y && me.max.y >= b.min.y &&
            me.min.z <= b.max.z && me.max.z >= b.min.z)
            return true;
        // The probe's ray starts in front of the volume and reaches 40 on.
        if (probing && t.probe && b.min.x + m > probeFrom && b.min.x - m <= probeTo && between(probeY, b.min.y, b.max.y) &&
            (between(before.z, b.min.z, b.max.z) || between(after.z, b.min.z, b.max.z)))
            return true;
    }
    return false;
}

}  // namespace app::playtest
