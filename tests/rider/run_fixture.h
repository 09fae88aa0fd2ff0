#pragma once
// The run scene on the game's own data, with an in-memory profile and a
// silent sound backend that remembers what played. Tests set profile keys,
// start the run, feed input and step frames, and watch the messages that
// reach an object through a MessageSpy added to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "tests/support/session_fixture.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_backend.h"
#include "engine/physics/volume.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "game/core/class_values.h"

namespace ridertest {

// Writes down the messages of the run it is asked about, with their integer
// or array arguments.
class MessageSpy : public eng::ComponentOf<MessageSpy> {
public:
    static constexpr const char* kClassName = "MessageSpy";
    static void describe(eng::ClassBuilder<MessageSpy>& b) {
        b.message<&MessageSpy::SetStrip>("SetStrip");
        b.message<&MessageSpy::SetChAnim>("SetChAnim");
        b.message<&MessageSpy::SetCmState>("SetCmState");
        b.message<&MessageSpy::DrawBar>("DrawBar");
        b.message<&MessageSpy::AddExtraScore>("AddExtraScore");
        b.message<&MessageSpy::GameFailed>("GameFailed");
        b.message<&MessageSpy::GamePaused>("GamePaused");
        b.message<&MessageSpy::MissSucc>("MissSucc");
        b.message<&MessageSpy::SetJump>("SetJump");
        b.message<&MessageSpy::SetDown>("SetDown");
        b.message<&MessageSpy::CheckJumpOnBus>("CheckJumpOnBus");
        b.message<&MessageSpy::SetUpTrain>("SetUpTrain");
        b.message<&MessageSpy::SetHigherRocket>("SetHigherRocket");
        b.message<&MessageSpy::NoHigherRocket>("NoHigherRocket");
        b.message<&MessageSpy::CheckMovable>("CheckMovable");
        b.message<&MessageSpy::PlayBusHorn>("PlayBusHorn");
        b.message<&MessageSpy::DisableMotoAnim>("DisableMotoAnim");
    }

    std::vector<std::string> log;   // "Name" or "Name n"
    std::vector<int> ints;          // the integer arguments, in order
    std::vector<std::vector<int>> arrays;

    void SetStrip(int n) { note("SetStrip", n); }
    void SetChAnim(int n) { note("SetChAnim", n); }
    void SetCmState(int n) { note("SetCmState", n); }
    void DrawBar(int n) { note("DrawBar", n); }
    void AddExtraScore(int n) { note("AddExtraScore", n); }
    void GameFailed(const std::vector<int>& a) { array("GameFailed", a); }
    void GamePaused(const std::vector<int>& a) { array("GamePaused", a); }
    void MissSucc(const std::vector<int>& a) { array("MissSucc", a); }
    void SetJump() { log.push_back("SetJump"); }
    void SetDown() { log.push_back("SetDown"); }
    void CheckJumpOnBus() { log.push_back("CheckJumpOnBus"); }
    void SetUpTrain() { log.push_back("SetUpTrain"); }
    void SetHigherRocket() { log.push_back("SetHigherRocket"); }
    void NoHigherRocket() { log.push_back("NoHigherRocket"); }
    void CheckMovable() { log.push_back("CheckMovable"); }
    void PlayBusHorn() { log.push_back("PlayBusHorn"); }
    void DisableMotoAnim() { log.push_back("DisableMotoAnim"); }

    // The integer arguments of one message, in order.
    std::vector<int> of(const std::string& name) const {
        std::vector<int> out;
        for (const std::string& l : log)
            if (l.rfind(name + " ", 0) == 0) out.push_back(std::stoi(l.substr(name.size() + 1)));
        return out;
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& l : log)
            if (l == name || l.rfind(name + " ", 0) == 0) ++n;
        return n;
    }
    void clear() {
        log.clear();
        ints.clear();
        arrays.clear();
    }

private:
    void note(const char* name, int n) {
        log.push_back(std::string(name) + " " + std::to_string(n));
        ints.push_back(n);
    }
    void array(const char* name, const std::vector<int>& a) {
        log.push_back(name);
        arrays.push_back(a);
    }
};

class RunFixture : public lrtest::SessionFixture {
protected:
    // Profile keys are set before this; the run scene comes alive here and
    // the first frame (where the scooter model is built) has run after it.
    void startRun(bool keepCourse = false) {
        startSession(1, seed);
        rt().input.setScreenSize(screenW, screenH);
        // Most tests watch the rider alone: the course would put obstacles in
        // its way after a few dozen frames.
        if (!keepCourse)
            if (eng::GameObject* road = rt().world.findRoot("road")) rt().world.destroy(road);
        step();
    }

    eng::GameObject* rider() { return rt().world.findRoot("rider"); }
    eng::GameObject* at(const std::string& pathBelowRider) {
        eng::GameObject* o = rider()->find(pathBelowRider);
        EXPECT_NE(o, nullptr) << "no rider/" << pathBelowRider;
        return o;
    }
    eng::GameObject* scooter() { return at("h/v/s/chr"); }
    eng::GameObject* model() { return at("h/v/s/chr/vhr/moto"); }
    eng::GameObject* character() { return at("h/v/s/chr/vhr/moto/chr"); }
    eng::GameObject* collider() { return at("h/v/s/chr/col"); }
    eng::GameObject* camera() { return at("h/v/eye/cmr/camera"); }

    MessageSpy& spyOn(eng::GameObject* o) {
        if (auto* s = o->get<MessageSpy>()) return *s;
        return *o->add<MessageSpy>();
    }

    // The rider's forward probe catches obstacles, coins and pickups before
    // its trigger volume reaches them; tests of the volume's own rules switch
    // it off.
    void withoutProbe() { at("h/v/s/chr/probe")->setActive(false); }
    // Likewise the pickup collector reaches coins and pickups just before the
    // trigger volume does.
    void withoutCollector() { at("h/v/s/chr/collector")->setActive(false); }

    // A box volume of the course, placed in world coordinates (its parent,
    // when given, sits at the origin).
    eng::GameObject* placeVolume(const std::string& name, const std::string& tag, eng::Vec3 worldCentre,
                                 eng::Vec3 size, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = rt().world.create(name, parent);
        o->setTag(tag);
        o->setLocalPosition(worldCentre);
        auto* v = o->add<eng::Volume>();
        v->size = size;
        return o;
    }

    float riderX() { return rider()->localPosition().x; }

    // A key down for the next frame, then that frame.
    void key(eng::Key k) {
        rt().input.pressKey(k);
        step();
    }

    std::uint64_t seed = 7;
    int screenW = 1280;
    int screenH = 720;
};

}  // namespace ridertest
