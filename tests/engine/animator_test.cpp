// The animator as the game drives it: states played by name, events calling
// operations on the animator's object, next states, triggers, speed, freezing
// on pause, tracks on children, and the data checks run at boot. The
// controllers are in tests/data/anims.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/data/scene_builder.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_elements.h"
#include "tests/support/temp_dir.h"

namespace {

using eng::Animator;
using eng::GameObject;
using eng::Name;

// Writes down every operation an animator calls on its object, with the frame.
class Probe : public eng::ComponentOf<Probe> {
public:
    static constexpr const char* kClassName = "Probe";
    static void describe(eng::ClassBuilder<Probe>& b) {
        b.message<&Probe::Ping>("Ping");
        b.message<&Probe::Say>("Say");
        b.message<&Probe::Hook>("Hook");
    }

    void Ping(int value) { note(std::to_string(value)); }
    void Say(const std::string& text) { note(text); }
    void Hook() {
        note("hook");
        // A copy: the handler may delete this component.
        if (std::function<void()> hook = onHook) hook();
    }

    // "frame:what", frames counted from base.
    std::vector<std::string> seen(std::uint64_t base = 0) const {
        std::vector<std::string> out;
        for (const auto& [frame, what] : log) out.push_back(std::to_string(frame - base) + ":" + what);
        return out;
    }

    std::vector<std::pair<std::uint64_t, std::string>> log;
    std::function<void()> onHook;

private:
    void note(std::string what) { log.emplace_back(rt().clock.frame(), std::move(what)); }
};

eng::RuntimeConfig configWith(eng::MemoryStore& store) {
    eng::RuntimeConfig cfg;
    cfg.store = &store;
    cfg.dataDir = LR_TEST_DATA_DIR;
    return cfg;
}

using Strings = std::vector<std::string>;

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : rt_(configWith(store_)) { rt_.registry.add<Probe>(); }

    void SetUp() override {
        eng::DataError err;
        ASSERT_TRUE(rt_.animation.loadLibrary(std::string(LR_TEST_DATA_DIR) + "/anims", err)) << err.str();
    }

    // An object that is not alive yet, so its children and fields can be set up first.
    GameObject* make(const char* name, GameObject* parent = nullptr) {
        GameObject* o = rt_.world.create(name, parent);
        o->setActive(false);
        return o;
    }

    // Gives the object a Probe and an Animator playing the controller, then brings it alive.
    Animator* attach(GameObject* o, const char* controller) {
        o->add<Probe>();
        auto* a = o->add<Animator>();
        a->controller = controller;
        o->setActive(true);
        return a;
    }
    Animator* spawn(const char* controller, const char* name = "moto") { return attach(make(name), controller); }

    static Probe& probe(Animator* a) { return *a->object().get<Probe>(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt_.step();
    }
    std::uint64_t frame() const { return rt_.clock.frame(); }

    eng::MemoryStore store_;
    eng::Runtime rt_;
};

// ---- events -----------------------------------------------------------------

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimeThroughNextAndLoops) {
    Animator* a = spawn("test/events");
    EXPECT_EQ(a->currentState(), Name("idle"));
    a->play("once");
    steps(61);
    // 0 on entering, 25 at 0.25 s, 50 at the very end; the resting loop's
    // event at 0 fires on entering it in the same frame, then once per pass.
    EXPECT_EQ(probe(a).seen(), (Strings{"1:0", "15:25", "30:50", "30:100", "60:100"}));
    EXPECT_EQ(a->currentState(), Name("rest"));
}

TEST_F(AnimatorTest, DefaultStateRunsFromTheMomentTheAnimatorComesAlive) {
    Animator* a = spawn("test/countdown");
    EXPECT_EQ(a->currentState(), Name("count"));
    steps(179);
    EXPECT_EQ(a->currentState(), Name("count"));
    steps(200);
    EXPECT_EQ(probe(a).seen(), (Strings{"1:3", "60:2", "120:1", "180:go"}));
    EXPECT_EQ(a->currentState(), Name("done"));
}

TEST_F(AnimatorTest, HeldClipFiresItsEndEventOnceAndStaysAtItsEnd) {
    Animator* a = spawn("test/events");
    a->play("hold");
    steps(120);
    EXPECT_EQ(probe(a).seen(), (Strings{"1:go now", "15:250"}));
    EXPECT_EQ(a->currentState(), Name("hold"));
    EXPECT_TRUE(a->finished());
    EXPECT_FLOAT_EQ(a->stateTime(), 0.25f);

    a->play("hold");  // playing it again is a new pass
    steps(20);
    EXPECT_EQ(probe(a).seen().size(), 4u);
}

TEST_F(AnimatorTest, OneBigStepFiresEveryEventItCrossesInOrder) {
    Animator* a = spawn("test/events");
    a->speed = 100;  // 1.67 s in one frame: the whole clip and three passes of the loop
    a->play("once");
    steps(1);
    EXPECT_EQ(probe(a).seen(), (Strings{"1:0", "1:25", "1:50", "1:100", "1:100", "1:100"}));
    EXPECT_EQ(a->currentState(), Name("rest"));
    EXPECT_NEAR(a->stateTime(), 100.0 / 60 - 1.5, 1e-4);
}

TEST_F(AnimatorTest, SpeedScalesHowSoonEventsCome) {
    struct Case {
        float speed;
        float timeScale;
        Strings seen;
    };
    const Case cases[] = {
        {1.0f, 1.0f, {"1:0", "15:25", "30:50"}},
        {2.0f, 1.0f, {"1:0", "8:25", "15:50"}},
        {0.5f, 1.0f, {"1:0", "30:25", "60:50"}},
        {0.0f, 1.0f, {"1:0"}},  // stands still at its start
        // Frames of 0.002 s add up to a hair under 0.25 s in 125 frames: still on time.
        {1.0f, 0.12f, {"1:0", "125:25", "250:50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", time scale " << c.timeScale);
        rt_.clock.setTimeScale(c.timeScale);
        Animator* a = spawn("test/events");
        a->speed = c.speed;
        a->play("once");
        const std::uint64_t base = frame();
        steps(260);
        Strings seen = probe(a).seen(base);
        std::erase_if(seen, [](const std::string& s) { return s.ends_with(":100"); });  // the resting loop after it
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(AnimatorTest, HandlerThatPlaysAnotherStateEndsThePassAtOnce) {
    for (const float speed : {1.0f, 100.0f}) {  // at 100 the same frame also crosses 0.3 s and the end
        SCOPED_TRACE(speed);
        Animator* a = spawn("test/events");
        a->speed = speed;
        probe(a).onHook = [a] { a->play("other"); };
        a->play("hook");
        const std::uint64_t base = frame();
        const int hookFrame = speed == 1.0f ? 12 : 1;
        steps(hookFrame);
        EXPECT_EQ(a->currentState(), Name("other"));
        EXPECT_EQ(a->stateTime(), 0.0f);
        steps(1);
        EXPECT_EQ(probe(a).seen(base),
                  (Strings{std::to_string(hookFrame) + ":hook", std::to_string(hookFrame + 1) + ":1000"}));
    }
}

// Pausing the game switches moving things off; they must stand still, call
// nothing, and carry on from the same moment when switched on again.
TEST_F(AnimatorTest, SwitchedOffAnimatorFreezesAndResumesWhereItWas) {
    struct Way {
        const char* name;
        std::function<void(Animator*, bool)> set;
    };
    const Way ways[] = {
        {"component", [](Animator* a, bool on) { a->setEnabled(on); }},
        {"object", [](Animator* a, bool on) { a->object().setActive(on); }},
        {"parent", [](Animator* a, bool on) { a->object().parent()->setActive(on); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        GameObject* road = rt_.world.create("road");
        Animator* a = attach(make("moto", road), "test/events");
        a->play("once");
        const std::uint64_t base = frame();
        steps(10);
        way.set(a, false);
        const float frozenAt = a->stateTime();
        steps(60);
        EXPECT_EQ(a->stateTime(), frozenAt);
        EXPECT_EQ(a->currentState(), Name("once"));
        way.set(a, true);
        steps(5);  // the 15th frame of play
        EXPECT_EQ(probe(a).seen(base), (Strings{"1:0", "75:25"}));
        EXPECT_EQ(a->currentState(), Name("once"));
        rt_.world.destroy(road);
    }
}

TEST_F(AnimatorTest, ClipThatHidesItsOwnObjectSendsItsLastEventAndStaysDone) {
    Animator* a = spawn("test/events");
    GameObject& o = a->object();
    a->play("close");
    const std::uint64_t base = frame();
    steps(20);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(probe(a).seen(base), (Strings{"15:-1"}));

    o.setActive(true);
    steps(20);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(a->currentState(), Name("close"));
    EXPECT_EQ(probe(a).seen(base).size(), 1u);
}

TEST_F(AnimatorTest, HandlerThatSwitchesTheAnimatorOffStopsThePass) {
    struct Way {
        const char* name;
        std::function<void(Animator*, bool)> set;
    };
    const Way ways[] = {
        {"component", [](Animator* a, bool on) { a->setEnabled(on); }},
        {"object", [](Animator* a, bool on) { a->object().setActive(on); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Animator* a = spawn("test/events");
        a->speed = 100;  // one frame would cross 0.2 s, 0.3 s and the end
        probe(a).onHook = [a, &way] { way.set(a, false); };
        a->play("hook");
        const std::uint64_t base = frame();
        steps(3);
        EXPECT_EQ(probe(a).seen(base), (Strings{"1:hook"}));
        EXPECT_EQ(a->currentState(), Name("hook"));

        probe(a).onHook = nullptr;
        way.set(a, true);
        steps(1);  // carries on after the hook: 300, then on to the resting loop
        EXPECT_EQ(probe(a).seen(base), (Strings{"1:hook", "4:300", "4:100", "4:100", "4:100"}));
        rt_.world.destroy(&a->object());
        steps(1);
    }
}

TEST_F(AnimatorTest, HandlerMayDeleteEveryObjectMidStep) {
    Animator* first = spawn("test/events", "first");
    Animator* second = spawn("test/events", "second");
    probe(first).onHook = [this] { rt_.world.destroySceneObjects(); };
    first->play("hook");
    second->play("once");
    steps(12);  // the hook fires before the second animator's turn in that frame
    EXPECT_EQ(rt_.world.liveObjectCount(), 0u);
    EXPECT_EQ(rt_.animation.runningCount(), 0u);
    steps(30);
    Animator* third = spawn("test/events", "third");
    third->play("hold");
    steps(15);
    EXPECT_EQ(probe(third).seen(frame() - 15), (Strings{"1:go now", "15:250"}));
}

// ---- states and triggers ------------------------------------------------------

TEST_F(AnimatorTest, LaneMoveReadsLeftUntilItEndsThenRests) {
    GameObject* moto = make("moto");
    moto->setLocalPosition({5, 1, 12});
    Animator* a = attach(moto, "rider/scooter");
    EXPECT_EQ(a->currentState(), Name("run"));

    a->play("left");
    EXPECT_EQ(a->currentState(), Name("left"));
    EXPECT_FLOAT_EQ(moto->localPosition().z, 0);  // the first frame is written at once
    steps(7);
    EXPECT_EQ(a->currentState(), Name("left"));
    EXPECT_NEAR(moto->localPosition().z, -14, 1e-3);
    steps(7);
    EXPECT_EQ(a->currentState(), Name("left"));
    steps(1);
    EXPECT_EQ(a->currentState(), Name("atleft"));
    EXPECT_FLOAT_EQ(moto->localPosition().z, -30);
    // The clip names z only.
    EXPECT_FLOAT_EQ(moto->localPosition().x, 5);
    EXPECT_FLOAT_EQ(moto->localPosition().y, 1);

    a->play("nowhere");  // not a state of this controller
    EXPECT_EQ(a->currentState(), Name("atleft"));
}

TEST_F(AnimatorTest, TriggersMoveAtOnceOrWaitForAStateThatTakesThem) {
    Animator* a = spawn("rider/scooter");
    a->setTrigger("Ball");  // taken from run
    EXPECT_EQ(a->currentState(), Name("ball"));
    steps(30);
    EXPECT_EQ(a->currentState(), Name("run"));

    a->play("jump");
    a->setTrigger("Ball");  // not from jump: remembered
    EXPECT_EQ(a->currentState(), Name("jump"));
    steps(29);
    EXPECT_EQ(a->currentState(), Name("jump"));
    steps(1);  // jump ends in run, which takes the remembered trigger
    EXPECT_EQ(a->currentState(), Name("ball"));
    steps(30);
    EXPECT_EQ(a->currentState(), Name("run"));
    steps(60);  // used up
    EXPECT_EQ(a->currentState(), Name("run"));

    a->play("jump");
    a->setTrigger("Hit");  // from any state
    EXPECT_EQ(a->currentState(), Name("hit"));
    a->setTrigger("Nothing");
    steps(15);
    EXPECT_EQ(a->currentState(), Name("run"));
}

// ---- tracks -------------------------------------------------------------------

TEST_F(AnimatorTest, TracksDriveChildrenAndSwitchThemOnAndOff) {
    GameObject* moto = make("moto");
    GameObject* v = rt_.world.create("v", moto);
    GameObject* wheel = rt_.world.create("s", v);
    GameObject* shadow = rt_.world.create("shadow", v);
    Animator* a = attach(moto, "rider/scooter");

    a->play("jump");
    EXPECT_FALSE(shadow->activeSelf());
    steps(15);  // the top of the jump
    EXPECT_NEAR(v->localPosition().y, 24, 1e-3);
    EXPECT_NEAR(wheel->localEuler().z, 180, 1e-2);
    EXPECT_NEAR(moto->localScale().x, 1.5, 1e-4);
    EXPECT_FLOAT_EQ(moto->localScale().y, 1);
    EXPECT_FALSE(shadow->activeSelf());  // a step track: off until its next key
    steps(15);  // landing
    EXPECT_EQ(a->currentState(), Name("run"));
    EXPECT_FLOAT_EQ(v->localPosition().y, 0);
    EXPECT_FLOAT_EQ(wheel->localEuler().z, 360);
    EXPECT_FLOAT_EQ(moto->localScale().x, 2);
    EXPECT_TRUE(shadow->activeInHierarchy());
}

TEST_F(AnimatorTest, TracksFadeAndFillUiElements) {
    GameObject* menu = make("menu");
    GameObject* panel = rt_.world.create("panel", menu);
    auto* panelImage = panel->add<eng::Image>();
    auto* bar = rt_.world.create("bar", panel)->add<eng::Image>();
    auto* label = rt_.world.create("label", panel)->add<eng::Text>();
    Animator* a = attach(menu, "ui/panel");
    EXPECT_FALSE(panel->activeSelf());  // the default state hides it

    a->play("open");
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_FLOAT_EQ(panelImage->color.a, 0);
    EXPECT_FLOAT_EQ(bar->fill, 0);
    steps(15);
    EXPECT_NEAR(panelImage->color.a, 0.5, 1e-4);
    EXPECT_NEAR(bar->fill, 0.5, 1e-4);
    EXPECT_NEAR(label->color.g, 0.75, 1e-4);
    EXPECT_FLOAT_EQ(label->color.r, 1);  // channels without a track keep their value
    EXPECT_FLOAT_EQ(panelImage->color.r, 1);
    steps(15);
    EXPECT_EQ(a->currentState(), Name("shown"));
    EXPECT_FLOAT_EQ(panelImage->color.a, 1);
    EXPECT_FLOAT_EQ(bar->fill, 1);
    EXPECT_FLOAT_EQ(label->color.g, 0.5);
}

// ---- keys from the current value -------------------------------------------------

// Moves that start wherever the property is when their state is entered.
class CurrentKeyTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        std::filesystem::create_directories(dir_.path() / "cur");
        dir_.write("cur/moves.anim",
                   "controller default=rest\n"
                   "  state rest loop length=1\n"
                   "  state out length=0.25 next=rest\n"
                   "    track . position.z 0:current 0.25:-30\n"
                   "    track . position.y 0:current 0.25:0\n"
                   "  state back length=0.25 next=rest\n"
                   "    track . position.z 0:current 0.25:0\n"
                   "  state fade length=0.5\n"
                   "    track panel color.a 0:current 0.5:0\n"
                   "  state sway loop length=0.5\n"
                   "    track . rotation.y 0:current 0.5:90\n"
                   "end\n");
        eng::DataError err;
        ASSERT_TRUE(rt_.animation.loadLibrary(dir_.path().string(), err)) << err.str();
    }

    lrtest::TempDir dir_;
};

TEST_F(CurrentKeyTest, AMoveCutShortIsTakenOnFromWhereItGot) {
    GameObject* moto = make("moto");
    moto->setLocalPosition({5, 8, 12});
    Animator* a = attach(moto, "cur/moves");

    a->play("out");
    EXPECT_FLOAT_EQ(moto->localPosition().z, 12);  // no jump to a fixed start
    EXPECT_FLOAT_EQ(moto->localPosition().y, 8);
    steps(5);
    EXPECT_NEAR(moto->localPosition().z, -2, 1e-3);  // a third of the way from 12 to -30
    EXPECT_NEAR(moto->localPosition().y, 16.0 / 3, 1e-3);

    a->play("back");
    EXPECT_NEAR(moto->localPosition().z, -2, 1e-3);
    steps(7);
    EXPECT_NEAR(moto->localPosition().z, -2 + 2 * 7.0 / 15, 1e-3);
    steps(8);
    EXPECT_EQ(a->currentState(), Name("rest"));
    EXPECT_FLOAT_EQ(moto->localPosition().z, 0);
    // "back" leaves y where "out" had got to, and x was never touched.
    EXPECT_NEAR(moto->localPosition().y, 16.0 / 3, 1e-3);
    EXPECT_FLOAT_EQ(moto->localPosition().x, 5);
}

TEST_F(CurrentKeyTest, ColoursAndLoopsKeepTheValueTheStateFoundOnEntering) {
    GameObject* menu = make("menu");
    auto* image = rt_.world.create("panel", menu)->add<eng::Image>();
    image->color.a = 0.6f;
    Animator* a = attach(menu, "cur/moves");
    a->play("fade");
    EXPECT_FLOAT_EQ(image->color.a, 0.6f);
    steps(15);
    EXPECT_NEAR(image->color.a, 0.3, 1e-4);

    menu->setLocalEuler({0, 30, 0});
    a->play("sway");
    steps(15);
    EXPECT_NEAR(menu->localEuler().y, 60, 1e-3);
    // Each pass starts again from 30, not from where the last one ended.
    steps(15);
    EXPECT_NEAR(menu->localEuler().y, 30, 1e-3);
    steps(15);
    EXPECT_NEAR(menu->localEuler().y, 60, 1e-3);
}

// ---- data checks ----------------------------------------------------------------

TEST_F(AnimatorTest, TemplatesAreCheckedAgainstTheirController) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;  // empty: the template is fine
    };
    const Case cases[] = {
        {"components after the animator answer its events",
         "object moto\n  Animator controller=test/events\n  Probe\n", ""},
        {"missing controller",
         "object moto\n  Animator controller=rider/nothing\n  Probe\n",
         "animator on 'moto': no controller 'rider/nothing' (data/anims/rider/nothing.anim)"},
        {"unanswered event",
         "object moto\n  Animator controller=test/events\n",
         "animator controller 'test/events': event 'Ping' at 0 s of state 'once' is not answered by any "
         "component on 'moto' (components: Animator)"},
        {"wrong argument",
         "object moto\n  Animator controller=test/mismatch\n  Probe\n",
         "animator controller 'test/mismatch': event 'Say' at 0.5 s of state 'talk' passes an integer, but "
         "Probe takes a text"},
        {"track path leads nowhere",
         "object moto\n  Animator controller=rider/scooter\n  object v\n    object shadow\n",
         "animator controller 'rider/scooter': track 'v/s' rotation.z of state 'jump' leads nowhere: 'moto/v' "
         "has no child 's'"},
        {"fill without an image",
         "object menu\n  Animator controller=ui/panel\n  object panel\n    Image\n    object bar\n"
         "    object label\n      Text\n",
         "animator controller 'ui/panel': track 'panel/bar' fill of state 'open' needs an Image on "
         "'menu/panel/bar'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<eng::DataNode> items;
        eng::DataError err;
        ASSERT_TRUE(eng::parseDocument(c.text, "test.prefab", items, err)) << err.str();
        std::vector<GameObject*> roots;
        const bool ok = eng::buildTemplates(rt_, items, roots, err);
        if (*c.message == '\0') {
            EXPECT_TRUE(ok) << err.str();
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(err.message, c.message);
            EXPECT_EQ(err.line, 2);  // the Animator's line
        }
    }
}

// The game copies templates and live objects alike; a copy plays on its own
// children and starts in the default state.
TEST_F(AnimatorTest, CopiesStartFreshAndDriveTheirOwnChildren) {
    std::vector<eng::DataNode> items;
    eng::DataError err;
    ASSERT_TRUE(eng::parseDocument("object moto\n  Animator controller=rider/scooter speed=2\n"
                                   "  object v\n    object s\n    object shadow\n",
                                   "moto.prefab", items, err));
    std::vector<GameObject*> roots;
    ASSERT_TRUE(eng::buildTemplates(rt_, items, roots, err)) << err.str();

    GameObject* first = rt_.world.instantiate(*roots[0]);
    first->get<Animator>()->play("jump");
    steps(4);
    GameObject* copy = rt_.world.instantiate(*first);  // of a live object mid-jump
    auto* copied = copy->get<Animator>();
    EXPECT_EQ(copied->currentState(), Name("run"));
    EXPECT_FLOAT_EQ(copied->speed, 2);
    copied->play("jump");
    steps(4);
    // At speed 2: 8 frames are 0.267 s of the jump, 4 frames 0.133 s.
    EXPECT_NEAR(first->find("v")->localPosition().y, 22.4, 1e-3);
    EXPECT_NEAR(copy->find("v")->localPosition().y, 12.8, 1e-3);
    EXPECT_FLOAT_EQ(roots[0]->find("v")->localPosition().y, 0);
}

}  // namespace
