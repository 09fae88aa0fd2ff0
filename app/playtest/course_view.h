#pragma once
// What the autopilot sees of the run scene, as a player would: where the
// rider is and what it is doing (its lane, a lane change under way, a jump
// or a duck and how long the pose keeps it busy), and the volumes of the
// course ahead with their tags: obstacles ("engel", "busy", "side", tunnel
// columns), ramps, roofs and rocket gates, coins ("gold") and pickups; and
// where the vehicle head is (docs/playtesting.md). In a mission run also
// what its goal counts (its pickups, or the markers "upper" and "under" of
// the barriers to jump over or duck under).
#include <span>
#include <string_view>
#include <vector>

#include "app/playtest/route_planner.h"
#include "engine/core/object_ref.h"

namespace eng {
class Runtime;
class GameObject;
class Animator;
}  // namespace eng

namespace app::playtest {

struct RiderView {
    bool present = false;       // the run scene's rider is there
    bool controllable = false;  // riding at full speed with keys read
    RiderState state;
};

// The rider's objects by their places in the rider tree (docs/rider.md).
struct RiderParts {
    eng::GameObject* root = nullptr;
    eng::GameObject* chr = nullptr;    // the scooter object
    eng::GameObject* col = nullptr;    // the trigger volume
    eng::GameObject* probe = nullptr;  // the forward probe
    eng::GameObject* model = nullptr;  // the scooter model, built in the first frame
    bool find(eng::Runtime& rt);
};

// Ends a shield the rider has on at once, as its time running out would;
// true when one was on.
bool endShield(eng::Runtime& rt);

// The tag of decoration (the street's sides, a side street): objects that
// hold no volume anywhere below them, so the course view does not look in.
inline constexpr std::string_view kDecorTag = "decor";

class CourseView {
public:
    CourseView() { things_.reserve(1024); }

    // Reads the rider and the course from just behind it to `ahead` in front.
    // False when there is no rider (not the run scene).
    bool look(eng::Runtime& rt, float ahead);

    const RiderView& rider() const { return rider_; }
    // The scooter's lift through a high jump, from its clips (read once).
    const FlightProfile& flight() const { return flight_; }
    // The vehicle head's lift through its clips (read once).
    const VehicleProfile& vehicle() const { return vehicle_; }
    std::span<const Thing> things() const { return things_; }

private:
    void readRider(eng::Runtime& rt);
    void readFlight(const eng::Animator& scooter);
    void readVehicleClips(const eng::Animator& head);
    void readVehicle(int vState, RiderState& s);
    // `reach`: how far down its lane a part still driving may come.
    void collect(const eng::GameObject& o, float from, float to, float reach);

    RiderParts parts_;
    RiderView rider_;
    FlightProfile flight_;
    bool flightRead_ = false;
    int goalKind_ = 0;  // the mission's goal kind; 0 in a free run
    VehicleProfile vehicle_;
    bool vehicleRead_ = false;
    std::vector<Thing> things_;
};

}  // namespace app::playtest
