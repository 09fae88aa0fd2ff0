#pragma once
// What the autopilot knows about riding, frame by frame: where the rider's
// trigger volume will be after a key, as the rider's clips and counters move
// it (docs/rider.md, "Numbers worth knowing"). A key is pressed before a
// frame; the state below is the one at the end of a frame.
#include <cstdint>

#include "engine/physics/volume.h"

namespace app::playtest {

enum class Action : std::uint8_t { None, Left, Right, Jump, Duck };
inline constexpr int kActionCount = 5;
const char* actionName(Action a);

struct RiderModel {
    static constexpr float kSpeed = 11;          // units per frame
    static constexpr float kLaneWidth = 30;      // lanes at z -30, 0, +30
    static constexpr float kLaneStep = 2;        // z per frame of a lane change (30 in 15 frames)
    // A scooter that a clip of the other axis cut short goes on to its lane
    // and down to the road by itself, as fast as a lane change.
    static constexpr float kSettleStep = kLaneStep;
    static constexpr float kRideY = 8, kJumpY = 16, kDuckY = -2;
    static constexpr int kRaisedFrames = 40;     // the volume's counter after a jump or a duck
    static constexpr float kHalfX = 10, kHalfY = 5, kHalfZ = 5;  // the volume, 20x10x10
    static constexpr float kProbeAhead = 11;     // the forward probe, ahead of the volume's centre
    static constexpr float kProbeLength = 40;
    static constexpr float kProbeY = 8;
    static constexpr float kRocketSpeed = 20;
    // The vehicle head's roof probes, from the volume's centre along the
    // course (docs/rider.md): two rays 32 down from 16 up, 30 ahead and 14
    // behind, while on a roof; one 24 down from 12 up over the middle while
    // dropping, which lands on a roof.
    static constexpr float kRoofProbeAhead = 30, kRoofProbeBehind = -14;
    static constexpr float kRoofProbeY = 16, kRoofProbeLength = 32;
    static constexpr float kLandProbeY = 12, kLandProbeLength = 24;
};

// Where the vehicle head ("v") is: on the road, climbing a ramp, on a roof,
// dropping off one, on a rocket (going up and flying), coming down from it.
enum class Vehicle : std::uint8_t { Road, Climb, Roof, Drop, Rocket, RocketDown };

// The vehicle head's lift frame by frame through its clips (rider/vhead at
// the riding pace): up a ramp, off a roof, up on a rocket, down from it.
// Each ends on the frame the clip's event changes the rider's state.
struct VehicleProfile {
    static constexpr int kMax = 64;
    struct Clip {
        float lift[kMax] = {};
        int frames = 0;
        float at(int i) const { return frames == 0 ? 0 : lift[i < frames ? i : frames - 1]; }
    };
    Clip climb, drop, rise, fall;
    float roofY = 46;    // the lift on a roof
    float rocketY = 50;  // the lift of a rocket ride
};

// A high jump (a rocket stand's gate sends the rider up while rocket rides
// are not built): the frame after the touch at full speed, 71 frames slowed
// to 4 units with no key taken, then 27 frames coming down with keys taken
// again. `lift` is the scooter's own height in each of those frames, from
// its clips ("high" going up, "highdown" coming down). A lane key on the way
// down ends the clip: from then on the scooter comes down kSettleStep a
// frame.
struct FlightProfile {
    static constexpr int kFrames = 99;
    static constexpr int kControlFrom = 72;  // keys count again from this frame of the jump
    float lift[kFrames] = {};
    float speed(int i) const { return i == 0 || i >= kControlFrom ? 11.0f : 4.0f; }
};

struct RiderState {
    float x = 0;        // the volume's centre along the course
    float z = 0;        // across the road
    float zTarget = 0;  // the lane centre it is moving to (= z when settled)
    int strip = 0;      // the lane the game counts it in: -1, 0, 1
    float y = RiderModel::kRideY;  // the volume's height
    int colltime = 0;   // frames before the volume drops back to ride height
    int jumpLock = 0;   // frames in which a jump key does nothing
    int duckLock = 0;   // frames in which a duck key does nothing
    float lift = 0;     // the scooter's own height (a high jump), added to y
    int flight = -1;    // the frame of a high jump the next frame is (FlightProfile), -1: none
                        // (a lift left over then comes down kSettleStep a frame)
    Vehicle vehicle = Vehicle::Road;
    int vframe = 0;     // frames into the vehicle head's clip
    float vlift = 0;    // the vehicle head's lift (roofs, rockets), added to y

    bool settled() const { return z == zTarget; }
    bool keysTaken() const { return flight < 0 || flight >= FlightProfile::kControlFrom; }
    bool onRocket() const { return vehicle == Vehicle::Rocket || vehicle == Vehicle::RocketDown; }
    bool upOnVehicle() const { return vehicle == Vehicle::Roof || vehicle == Vehicle::Drop || vehicle == Vehicle::Climb; }
    float speed(const FlightProfile& f) const;
    float height() const { return y + lift + vlift; }  // the volume's centre above the road
    bool atRideHeight() const { return colltime == 0; }

    // Presses a key before the next frame; false when it would do nothing
    // the planner cares about (a lane change while one is under way, or off
    // the road; a jump or duck the rider's pose refuses).
    bool press(Action a);
    // One frame: forward, across, the counter, a high jump's next frame or
    // the way down after one was cut short.
    void advance(const FlightProfile& flightProfile, const VehicleProfile& vehicleProfile);
    // The vehicle head's changes of state, as the planner sees them happen.
    void startVehicle(Vehicle v) { vehicle = v, vframe = 0; }

    eng::Aabb box() const {
        const float cy = height();
        return {{x - RiderModel::kHalfX, cy - RiderModel::kHalfY, z - RiderModel::kHalfZ},
                {x + RiderModel::kHalfX, cy + RiderModel::kHalfY, z + RiderModel::kHalfZ}};
    }
    std::uint64_t key() const;  // for the planner's table; x is not part of it
};

}  // namespace app::playtest
