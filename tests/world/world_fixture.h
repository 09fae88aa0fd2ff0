#pragma once
// A Runtime booted on the game's own data (every block template is built
// and checked there), with the course of a run instantiated on its own: the
// tests play the sweeper and the rider by hand.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_backend.h"
#include "engine/physics/volume.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "game/core/class_values.h"
#include "game/game.h"
#include "game/world/track_manager.h"

namespace worldtest {

// Notes the messages that reach its object.
class Spy : public eng::ComponentOf<Spy> {
public:
    static constexpr const char* kClassName = "Spy";
    static void describe(eng::ClassBuilder<Spy>& b) {
        b.message<&Spy::CheckBonusObject>("CheckBonusObject");
        b.message<&Spy::SetThis>("SetThis");
        b.message<&Spy::CatchWithHit>("CatchWithHit");
        b.message<&Spy::CheckMovable>("CheckMovable");
        b.message<&Spy::JoinTrack>("JoinTrack");
    }

    std::vector<std::string> log;
    std::vector<eng::ObjRef> blocks;  // CheckBonusObject arguments
    std::vector<int> positions;       // the order position each block was laid at
    eng::ObjRef course;               // when set, positions are read from its TrackManager

    void CheckBonusObject(eng::GameObject* block) {
        log.push_back("CheckBonusObject");
        blocks.emplace_back(block);
        if (eng::GameObject* c = course.get()) positions.push_back(c->get<game::TrackManager>()->tid);
    }
    void SetThis(const std::string& tag) { log.push_back("SetThis " + tag); }
    void CatchWithHit() { log.push_back("CatchWithHit"); }
    void CheckMovable() { log.push_back("CheckMovable"); }
    void JoinTrack(const std::string& name) { log.push_back("JoinTrack " + name); }
};

class WorldTest : public ::testing::Test {
protected:
    explicit WorldTest(std::uint64_t seed = 3) : rt_(config(seed)) {
        game::installGame(rt_);
        eng::DataError err;
        booted_ = rt_.boot(err);
        bootError_ = err.str();
    }

    void SetUp() override { ASSERT_TRUE(booted_) << bootError_; }

    eng::RuntimeConfig config(std::uint64_t seed) {
        eng::RuntimeConfig c;
        c.dataDir = LR_DATA_DIR;
        c.store = &store_;
        c.seed = seed;
        return c;
    }

    // A run's course comes alive: three segments and their blocks are laid.
    // A Spy on the course root sees every block placement.
    eng::GameObject* startCourse() {
        eng::GameObject* proto = rt_.resources.prefab("run/course");
        EXPECT_NE(proto, nullptr);
        if (!proto->get<Spy>()) proto->add<Spy>();
        road_ = rt_.world.instantiate(*proto);
        spy().course = eng::ObjRef(road_);
        // The first blocks were laid while the course came alive, before the
        // spy knew the course: their positions are the first even ones.
        spy().positions.clear();
        for (std::size_t i = 0; i < spy().blocks.size(); ++i) spy().positions.push_back(static_cast<int>(2 * i));
        return road_;
    }

    game::TrackManager& tm() { return *road_->get<game::TrackManager>(); }
    Spy& spy() { return *road_->get<Spy>(); }

    // The high template whose rocket ride has coins, made the next high block
    // to be laid; -1 when no template has them.
    int nextHighBlockWithRideCoins() {
        for (int i = 45; i <= 50; ++i) {
            if (!tm().blcks[static_cast<std::size_t>(i)].proto->child("hCoins")) continue;
            tm().highary.fill(i);
            tm().highbid = 0;
            return i;
        }
        return -1;
    }

    // Retires the oldest live segment, as the sweeper does when it passes its end.
    void retireOldest() {
        const int oldest = (tm().tid + game::kTrackOrderLength - 3) % game::kTrackOrderLength;
        eng::send(road_, eng::Name("JoinTrack"), "track" + std::to_string(oldest));
    }

    // The template a placed block was copied from, told by its children.
    int templateOf(const eng::GameObject& block) {
        if (signatures_.empty())
            for (std::size_t i = 0; i < tm().blcks.size(); ++i)
                signatures_[signature(*tm().blcks[i].proto.get())] = static_cast<int>(i);
        auto it = signatures_.find(signature(block));
        return it == signatures_.end() ? -1 : it->second;
    }

    static std::string signature(const eng::GameObject& block) {
        std::string s;
        for (const eng::GameObject* c : block.children()) {
            if (c->name() == "hCoins") continue;  // handed to the course by a rocket start
            const eng::Vec3 p = c->localPosition();
            s += c->name() + "@" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.z)) + ";";
        }
        return s;
    }

    // A stand-in for the rider's reference point: the main camera's parent.
    eng::GameObject* riderAt(eng::Vec3 world) {
        eng::GameObject* cmr = rt_.world.create("cmr");
        cmr->setWorldPosition(world);
        eng::GameObject* cam = rt_.world.create("camera", cmr);
        cam->setTag("MainCamera");
        return cmr;
    }

    eng::SilentAudio& audio() { return dynamic_cast<eng::SilentAudio&>(rt_.audio()); }

    eng::MemoryStore store_;
    eng::Runtime rt_;
    bool booted_ = false;
    std::string bootError_;
    eng::GameObject* road_ = nullptr;
    std::map<std::string, int> signatures_;
};

}  // namespace worldtest
