#pragma once
// The autopilot's look ahead: from the rider's state and the boxes of what
// lies ahead, the best key for the next frame. It tries keys at decision
// points (the next frame, then every few frames up to a horizon), follows
// the rider model frame by frame, and keeps the choice that rides longest
// without touching an obstacle, then takes the most coins, then presses the
// fewest keys. Identical states at a decision point are solved once.
//
// A plan is followed on, without a new search, while the rider is where it
// said and the course within `lookout` ahead is as the search saw it: a new
// search comes when something other than a coin moved or came there (a
// pickup or a goal may go: the rider took it), after `reuse` decisions,
// or 220 units before the search's horizon.
// What came into sight past the search's horizon is new, so it brings a
// search as soon as it is within the lookout. Roofs count only while the
// way goes up on a vehicle.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "app/playtest/rider_model.h"
#include "engine/physics/volume.h"

namespace app::playtest {

// Launch: a jump ramp, which sends the rider into a high jump. Climb: the
// foot of a ramp onto a roof. Roof: a vehicle roof, ridden while the roof
// probes find it. Rocket: a rocket stand's gate, where a rocket ride starts.
// Calm: a rocket ride's end gate, where it comes down, after which the
// rider's pose takes no jump or duck for a moment. Goal: what the mission
// being played counts (a pickup of its kind, or a marker to jump over or
// duck under).
enum class ThingKind : std::uint8_t { Solid, Coin, Pickup, Launch, Climb, Roof, Rocket, Calm, Goal };

// How the rider must pass a goal: touch it, or go by its lane raised (a
// jump over a marked barrier) or lowered (a duck under one).
enum class GoalPass : std::uint8_t { Touch, Raised, Lowered };

// Something on the course as the rider sees it.
struct Thing {
    eng::Aabb box;
    ThingKind kind = ThingKind::Solid;
    bool probe = false;  // the forward probe crashes into it at ride height ("engel", "busy")
    GoalPass pass = GoalPass::Touch;
    float lane = 0;      // the lane z of a Raised or Lowered goal
};

struct PlannerSettings {
    int horizon = 140;   // looked ahead: as far as this many frames at full speed go (1540 units)
    int step = 5;        // frames between decisions after the first
    float margin = 3;    // obstacles are this much longer at both ends, for safety
    int reuse = 22;      // decisions a plan is followed on at most (0: search at every one)
    float lookout = 990; // units ahead in which the course must stand as the search saw it
};

struct Plan {
    Action now = Action::None;  // the key for the next frame
    int reach = 0;              // units ridden before a crash (the horizon: no crash in sight)
    int coins = 0;
};

class RoutePlanner {
public:
    explicit RoutePlanner(PlannerSettings s = {});

    // `things` sorted by box.min.x. Decisions after the first fall on frames
    // whose number (`frame` for the next one) is a multiple of the step, so
    // a way found now is still there to choose a frame later.
    Plan plan(const RiderState& start, std::span<const Thing> things, long long frame = 0);
    void setFlight(const FlightProfile& f) { flight_ = f; }
    void setVehicle(const VehicleProfile& v) { vehicle_ = v; }
    const PlannerSettings& settings() const { return settings_; }
    // Plans made by a search, and plans followed on from an earlier one.
    long long searches() const { return searches_; }
    long long followed() const { return followed_; }

private:
    struct Value {
        int reach = 0;
        int score = 0;  // the mission's goals, coins and pickups, less the keys pressed
        int coins = 0;
        Action first = Action::None;
        bool better(const Value& o) const { return reach != o.reach ? reach > o.reach : score > o.score; }
    };
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;
        Value value;
    };
    static constexpr std::size_t kTableSize = 1 << 14;
    // A decision on the way the last search chose: the state it expects the
    // rider in before `frame`, and what to do there.
    struct Waypoint {
        long long frame = 0;
        RiderState state;
        Plan plan;
    };

    Value solve(int decision, const RiderState& s, int frame);
    // Runs `frames` frames; returns false at a crash with `frame` where it happened.
    struct Gains {
        int coins = 0, pickups = 0, ramps = 0, goals = 0;
    };
    bool ride(RiderState& s, int& frame, int frames, Gains& got) const;
    static bool passes(const Thing& goal, const RiderState& s);
    // `solid`: the first of solids_ not wholly behind the rider.
    bool crashes(const RiderState& before, const RiderState& after, std::size_t solid) const;
    // On a roof or dropping off one: whether the roof probes still find one.
    void roofCheck(RiderState& s) const;
    // A roof under (px, z) within `length` below `fromY`.
    bool roofUnder(float px, float z, float fromY, float length) const;
    // The first thing that is not wholly behind x (everything before it is).
    std::size_t firstAt(float x) const;
    // Whether anything lies where a jump or a duck pressed at x would act.
    bool poseMatters(float x) const;
    int frameOf(int decision) const { return decision == 0 ? 0 : firstStep_ + (decision - 1) * settings_.step; }
    Slot* find(std::uint64_t key);
    static std::uint64_t keyOf(const RiderState& s, int decision);
    // The way the search just made chooses, decision by decision from the table.
    void keepWay(const RiderState& start, long long frame, std::span<const Thing> things, const Plan& first);
    // The next waypoint's plan, when the rider is there and the course is as it was.
    bool followWay(const RiderState& start, std::span<const Thing> things, long long frame, Plan& out);
    bool sameCourse(std::span<const Thing> things, float riderX, bool roofsMatter) const;
    // Whether the way from waypoint `from` on, or `start`, goes up on a vehicle.
    bool upOnTheWay(const RiderState& start, std::size_t from) const;

    PlannerSettings settings_;
    FlightProfile flight_;
    VehicleProfile vehicle_;
    int firstStep_ = 1;  // frames to the second decision
    float startX_ = 0;
    float horizonUnits_ = 0;
    std::span<const Thing> things_;  // all but the roofs, sorted by box.min.x
    std::vector<Thing> others_;
    std::vector<Thing> roofs_;      // sorted by box.min.x
    std::vector<float> reach_;  // the furthest max.x of things_[0..i]
    // Where in things_ the obstacles lie, and where the rest: the frame by
    // frame checks each walk only their own.
    std::vector<std::uint32_t> solids_, gains_;
    // The way the last search chose, and what it saw but the coins.
    std::vector<Waypoint> way_;
    std::size_t wayAt_ = 0;
    std::vector<Thing> seen_;
    long long searches_ = 0, followed_ = 0;
    std::vector<Slot> table_;
    std::uint32_t generation_ = 0;
};

}  // namespace app::playtest
