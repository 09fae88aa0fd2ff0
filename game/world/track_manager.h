#pragma once
// On the course root ("road"): streams the course. Three segments of a
// small pool are alive at a time; when the rider's sweeper passes the end of
// one, it is switched off and moved to the far end, in the order of one of
// two tables that alternate between runs. Every second segment gets an
// obstacle block, drawn from the templates of its kind in random order. It
// also freezes and restarts the moving parts of the blocks near the rider,
// clears the road after a crash and plays the bus horn.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "game/world/track_orders.h"

namespace game {

class TrackManager : public eng::ComponentOf<TrackManager> {
public:
    static constexpr const char* kClassName = "TrackManager";
    static void describe(eng::ClassBuilder<TrackManager>& b);

    static constexpr float kFirstSegmentX = 4400;
    static constexpr float kTutorialStep = 3200;
    static constexpr float kBlockZ = -25;     // puts a block's lanes on the world's lanes
    static constexpr float kTutorialZ = -4;
    static constexpr float kClearRadius = 1536;
    static constexpr float kCoinLineGap = 256;  // a straight coin line goes on while its gaps stay below this
    static constexpr int kClipCount = 4;

    // Set in the scene.
    std::vector<eng::ObjRef> pists;       // the segment pool, indices 0..16
    std::vector<eng::PrefabRef> blcks;    // the 51 block templates
    eng::CompRef<eng::AudioSource> hfx;   // plays the bus horn
    std::vector<eng::SoundRef> clps;      // the 4 horn clips

    // State of the run.
    float xpos = 0;  // road-local x of the next segment
    float bpos = 0;  // road-local x of the next tutorial block
    int bid = 0;     // blocks placed; block k is named "broo" + k
    int tid = 0;     // order position of the next segment
    int bcnt = 8;    // size of the beginner permutation
    int tuts = 0;    // scene value: 1 lays the tutorial blocks on a free run while "tuto" is not 1
    std::array<int, kTrackOrderLength> tra{};  // pool index per position of this run's order
    int trackArrayId = 0;
    std::string trackName;  // the segment retired last
    int typeColoumn = 0;    // 1 while the segment just placed had its columns taken out
    std::array<int, 8> starter{};
    int beginId = 0;
    std::array<int, 24> barray{};
    int blockId = 0;
    std::array<int, 5> tnaryf{};
    int tnnidf = 0;
    std::array<int, 4> tnarys{};
    int tnnids = 0;
    std::array<int, 4> nonetunnel{};
    int nonetnnid = 0;
    std::array<int, 6> highary{};
    int highbid = 0;
    int hornid = 0;

    void awake() override;

    // Messages.
    void JoinTrack(const std::string& name);
    void ClearRoad();
    void CheckMovable();
    void PlayMovable();
    void PlayBusHorn();
    void CreaTuts();

    // Course building, as the order tables call for it.
    void AddTrack();
    void AddBlock(int x);
    void AddBeginnerBlock(int x);
    void AddTunnelBlock(int x, int type);
    void AddNullTunnel(int x);
    void AddHighBlock(int x, int type);
    void FindNearObjects(float radius);

    // Distinct values drawn from low (inclusive) to high (exclusive), one per
    // slot; with as many slots as values, a random permutation.
    void GenerateArray(int low, int high, std::span<int> out);
    void StarterArray();

    const TrackOrder& order() const { return trackOrder(trackArrayId); }
    eng::GameObject* block(int k) const;  // "broo" + k, if it is there

    bool tutorialRun() const { return tutorialRun_; }

private:
    static constexpr int kTutorialBlocks = 2;
    bool tutorialRun_ = false;  // this run opened with the tutorial blocks
    int blocksTaken_ = 0;       // course blocks still to leave out: the tutorial lies in their place
    void chooseOrder();
    void placeBlockFor(eng::GameObject& segment);
    // Copies the template that the kind's permutation holds at its cursor and
    // lays it at x; moves the cursor on and draws a fresh permutation at its end.
    void placeFrom(std::span<int> perm, int& cursor, int low, int x, int highType);
    eng::GameObject* copyBlock(int templateIndex, int x);
    void setMovable(bool on);
    void clearNear(eng::GameObject& block, eng::Vec3 rider, float radius, std::string& q, float& a);
    void followCoinLine(eng::GameObject& block, float& a);
};

}  // namespace game
