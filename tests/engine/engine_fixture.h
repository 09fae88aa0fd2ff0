/*
 * Test components append lines such as "a:awake" to one shared log, and a test compares those
 * lines with the order it expects. The fixture gives every test its own store and runtime,
 * registers both component classes and starts with an empty log. A test builds objects, steps the
 * runtime or sends messages, then reads the log through take(), which also empties it; an extra
 * take() drops the lines of the setup.
 */
#pragma once
// A Runtime on an in-memory profile, for engine tests, and a probe component
// that writes what happens to it into a shared log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/volume.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"

namespace enginetest {

// The local static of an inline function is one object across all files that include this header,
// so components defined elsewhere write into the same log as Probe.
inline std::vector<std::string>& eventLog() {
    static std::vector<std::string> log;
    return log;
}

class Probe : public eng::ComponentOf<Probe> {
public:
    static constexpr const char* kClassName = "Probe";
    static void describe(eng::ClassBuilder<Probe>& b) {
        b.field("label", &Probe::label);
        // The data name can be a C++ keyword, which the member's own name cannot.
        b.field("friend", &Probe::buddy);
        b.message<&Probe::Ping>("Ping");
        b.message<&Probe::Count>("Count");
        b.message<&Probe::Say>("Say");
        b.message<&Probe::Kill>("Kill");
    }
    std::string label = "p";
    eng::ObjRef buddy;
    int pings = 0;
    int total = 0;

    void Ping() { ++pings; note("Ping"); }
    void Count(int n) { total += n; note("Count " + std::to_string(n)); }
    void Say(const std::string& s) { note("Say " + s); }
    // Destroys the object whose handler is still running. That works because the world only
    // deletes it at the end of the frame; the handler logs nothing itself.
    void Kill() { rt().world.destroy(&object()); }

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onTriggerEnter(eng::Volume& o) override { note("enter " + o.object().name()); }
    void onTriggerStay(eng::Volume& o) override { note("stay " + o.object().name()); }
    void onTriggerExit(eng::Volume& o) override { note("exit " + o.object().name()); }

    void note(const std::string& what) { eventLog().push_back(label + ":" + what); }
};

// A second class answering one of the same messages.
class Echo : public eng::ComponentOf<Echo> {
public:
    static constexpr const char* kClassName = "Echo";
    static void describe(eng::ClassBuilder<Echo>& b) { b.message<&Echo::Ping>("Ping"); }
    void Ping() { eventLog().push_back("echo:Ping"); }
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : rt_(config()) {
        // The log is static and outlives the fixture, so lines of an earlier test would otherwise
        // show up in this one.
        eventLog().clear();
        rt_.registry.add<Probe>();
        rt_.registry.add<Echo>();
    }
    eng::RuntimeConfig config() {
        eng::RuntimeConfig c;
        c.store = &store_;
        c.dataDir = std::string(LR_TEST_DATA_DIR) + "/engine";
        return c;
    }
    // An active object with a probe labelled as given.
    eng::GameObject* probed(const std::string& name, const std::string& label, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = rt_.world.create(name, parent);
        o->setActive(false);  // fields first, then it comes alive
        o->add<Probe>()->label = label;
        o->setActive(true);
        return o;
    }
    std::vector<std::string> take() {
        auto out = eventLog();
        eventLog().clear();
        return out;
    }

    // Must stay declared before rt_: config() hands out its address while rt_ is being built, and
    // members are destroyed in reverse order, so the store outlives the runtime that uses it.
    eng::MemoryStore store_;
    eng::Runtime rt_;
};

}  // namespace enginetest
