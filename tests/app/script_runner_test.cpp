// Scripts run in-process against a real session on the game's data, with an
// in-memory profile. Small probe components stand in for game code where a
// test needs to see what a frame received.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/script_query.h"
#include "app/script/script_runner.h"
#include "app/session.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"

namespace {

// What one frame's update saw of the input.
struct SeenFrame {
    std::uint64_t frame = 0;
    std::vector<eng::Key> keys;
    std::vector<eng::Touch> touches;
};

class InputRecorder : public eng::ComponentOf<InputRecorder> {
public:
    static constexpr const char* kClassName = "InputRecorder";
    static void describe(eng::ClassBuilder<InputRecorder>& b) {
        b.message<&InputRecorder::OnApplicationFocus>("OnApplicationFocus");
        b.message<&InputRecorder::OnApplicationPause>("OnApplicationPause");
    }
    std::vector<SeenFrame> frames;
    std::vector<std::string> notices;

    void update() override {
        const eng::InputState& in = rt().input;
        SeenFrame f;
        f.frame = rt().clock.frame();
        for (int k = 0; k < static_cast<int>(eng::Key::Count); ++k)
            if (in.keyDown(static_cast<eng::Key>(k))) f.keys.push_back(static_cast<eng::Key>(k));
        f.touches = in.touches();
        frames.push_back(std::move(f));
    }
    void OnApplicationFocus(int focused) { notices.push_back("focus " + std::to_string(focused)); }
    void OnApplicationPause(int paused) { notices.push_back("pause " + std::to_string(paused)); }
};

// Counts the class-wide score up by one each frame.
class PointTicker : public eng::ComponentOf<PointTicker> {
public:
    static constexpr const char* kClassName = "PointTicker";
    void update() override { ++rt().context<game::ClassValues>().point; }
};

// Asks for a scene that does not exist, as a broken game flow would.
class BadSceneRequest : public eng::ComponentOf<BadSceneRequest> {
public:
    static constexpr const char* kClassName = "BadSceneRequest";
    void update() override { rt().requestScene(99); }
};

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::SessionConfig sc;
        sc.dataDir = LR_DATA_DIR;
        sc.store = &store_;
        sc.firstScene = 0;
        std::string error;
        session_ = app::Session::create(sc, error);
        ASSERT_TRUE(session_) << error;
    }

    int run(std::string_view text) {
        out_.str("");
        err_.str("");
        app::ScriptRunner runner(*session_, out_, err_);
        return runner.runText(text, "t.lrs");
    }

    eng::Runtime& rt() { return session_->rt(); }
    std::uint64_t frame() { return rt().clock.frame(); }
    game::ClassValues& values() { return rt().context<game::ClassValues>(); }

    eng::GameObject* object(const std::string& name, eng::GameObject* parent = nullptr) {
        return rt().world.create(name, parent);
    }
    InputRecorder& recorder() { return *object("recorder")->add<InputRecorder>(); }

    eng::MemoryStore store_;
    std::unique_ptr<app::Session> session_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ScriptTest, EachCommandRunsItsFrames) {
    struct Case {
        const char* script;
        std::uint64_t frames;
    };
    const Case cases[] = {
        {"frames 5", 5},
        {"frames 0", 0},
        {"seconds 1", 60},
        {"seconds 0.5", 30},
        {"seconds 0.01", 1},
        {"seconds 0", 0},
        {"key A", 1},
        {"touch begin 10 10\ntouch end 10 10", 2},
        {"touch cancel", 1},
        {"swipe left", 6},
        {"focus lost", 1},
        {"load 0", 1},
        {"screen 800 600", 0},
        {"clock 2026-05-01 12:00:00", 0},
        {"profile set gold 3\nprofile get gold", 0},
        {"print mainmenu/go/txt text\necho hi", 0},
        {"expect mainmenu/go/txt count == 1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::uint64_t before = frame();
        EXPECT_EQ(run(c.script), 0) << err_.str();
        EXPECT_EQ(frame() - before, c.frames);
    }
}

TEST_F(ScriptTest, SecondsCountGameTimeSoASlowClockTakesMoreFrames) {
    rt().clock.setTimeScale(0.5f);
    EXPECT_EQ(run("seconds 1"), 0) << err_.str();
    EXPECT_EQ(frame(), 120u);
}

TEST_F(ScriptTest, SecondsGivesUpWhenGameTimeStandsStill) {
    rt().clock.setTimeScale(0);
    EXPECT_EQ(run("seconds 1\necho after"), 1);
    EXPECT_EQ(err_.str(), "t.lrs:1: seconds 1: only 0 seconds of game time passed in 4200 frames (time scale 0)\n");
    EXPECT_EQ(frame(), 4200u);
    EXPECT_EQ(out_.str(), "");
}

TEST_F(ScriptTest, KeysAndTouchesReachTheFrameTheyBelongTo) {
    InputRecorder& r = recorder();
    ASSERT_EQ(run("key A\n"
                  "frames 1\n"
                  "key escape\n"
                  "touch begin 10 20\n"
                  "touch move 30 40.5\n"
                  "touch end 31 41\n"
                  "touch begin 5 5\n"
                  "touch cancel"),
              0)
        << err_.str();
    ASSERT_EQ(r.frames.size(), 8u);
    EXPECT_EQ(r.frames[0].keys, std::vector<eng::Key>{eng::Key::A});
    EXPECT_TRUE(r.frames[1].keys.empty()) << "a key is down for one frame only";
    EXPECT_EQ(r.frames[2].keys, std::vector<eng::Key>{eng::Key::Escape});

    struct Expected {
        eng::TouchPhase phase;
        eng::Vec2 at;
    };
    const Expected touches[] = {
        {eng::TouchPhase::Began, {10, 20}},
        {eng::TouchPhase::Moved, {30, 40.5f}},
        {eng::TouchPhase::Ended, {31, 41}},
        {eng::TouchPhase::Began, {5, 5}},
        {eng::TouchPhase::Canceled, {5, 5}},
    };
    for (std::size_t i = 0; i < std::size(touches); ++i) {
        SCOPED_TRACE("touch frame " + std::to_string(i));
        const SeenFrame& f = r.frames[3 + i];
        ASSERT_EQ(f.touches.size(), 1u);
        EXPECT_EQ(f.touches[0].id, 0);
        EXPECT_EQ(f.touches[0].phase, touches[i].phase);
        EXPECT_EQ(f.touches[0].position, touches[i].at);
    }
}

TEST_F(ScriptTest, SwipesGoFarEnoughOnTheCurrentScreen) {
    struct Case {
        const char* script;
        float w, h;
        float dx, dy;  // expected sign of the movement
    };
    const Case cases[] = {
        {"swipe left", 1280, 720, -1, 0},
        {"swipe right", 1280, 720, 1, 0},
        {"screen 720 1280\nswipe up", 720, 1280, 0, 1},
        {"screen 3000 400\nswipe down", 3000, 400, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        InputRecorder& r = recorder();
        ASSERT_EQ(run(c.script), 0) << err_.str();
        ASSERT_EQ(r.frames.size(), 6u);
        const eng::Vec2 centre{c.w / 2, c.h / 2};
        ASSERT_EQ(r.frames[0].touches.size(), 1u);
        EXPECT_EQ(r.frames[0].touches[0].phase, eng::TouchPhase::Began);
        EXPECT_EQ(r.frames[0].touches[0].position, centre);
        for (int i = 1; i <= 4; ++i) {
            ASSERT_EQ(r.frames[i].touches.size(), 1u);
            EXPECT_EQ(r.frames[i].touches[0].phase, eng::TouchPhase::Moved) << "frame " << i;
        }
        ASSERT_EQ(r.frames[5].touches.size(), 1u);
        const eng::Touch& last = r.frames[5].touches[0];
        EXPECT_EQ(last.phase, eng::TouchPhase::Ended);
        const eng::Vec2 moved = last.position - centre;
        // Along the swipe, past the game's threshold (width/12); nothing across it.
        const float along = moved.x * c.dx + moved.y * c.dy;
        EXPECT_GT(along, c.w / 12);
        EXPECT_EQ(c.dx == 0 ? moved.x : moved.y, 0);
        // The first move alone is already a quarter of the way.
        const eng::Vec2 first = r.frames[1].touches[0].position - centre;
        EXPECT_NEAR(first.x * c.dx + first.y * c.dy, along / 4, 0.01);
        r.object().setActive(false);
    }
}

TEST_F(ScriptTest, FocusChangesReachTheGame) {
    InputRecorder& r = recorder();
    ASSERT_EQ(run("focus lost\nfocus gained"), 0) << err_.str();
    EXPECT_EQ(r.notices, (std::vector<std::string>{"focus 0", "pause 1", "focus 1", "pause 0"}));
    EXPECT_EQ(frame(), 2u);
}

TEST_F(ScriptTest, ClockSetsTheCalendarWhichRunsOnWithFrames) {
    ASSERT_EQ(run("clock 2026-03-04 05:06:07\nframes 150"), 0) << err_.str();
    EXPECT_EQ(rt().clock.localNow().format("yyyy-MM-dd HH:mm:ss"), "2026-03-04 05:06:09");
}

// Counts the presses of the button it sits on.
class PressCounter : public eng::ComponentOf<PressCounter> {
public:
    static constexpr const char* kClassName = "PressCounter";
    static void describe(eng::ClassBuilder<PressCounter>& b) { b.message<&PressCounter::Pressed>("Pressed"); }
    int presses = 0;
    void Pressed() { ++presses; }
};

TEST_F(ScriptTest, TapTouchesTheButtonsMiddleAndOnlyPressesWhatIsOnTop) {
    eng::GameObject* ui = object("ui");
    ui->add<eng::Canvas>();
    ui->add<eng::UiRect>()->size = {1280, 720};
    // A button of 200 x 100 at the canvas's middle.
    const auto button = [&](const char* name, eng::Vec3 at) {
        eng::GameObject* o = object(name, ui);
        o->setLocalPosition(at);
        o->add<eng::UiRect>()->size = {200, 100};
        auto* b = o->add<eng::Button>();
        b->op = "Pressed";
        return o;
    };
    eng::GameObject* ok = button("ok", {-400, 0, 0});
    auto* presses = ok->add<PressCounter>();
    InputRecorder& seen = recorder();
    object("plain", ui)->add<eng::UiRect>();
    button("off", {0, 0, 0})->setActive(false);
    button("locked", {0, 200, 0})->get<eng::Button>()->interactable = false;
    button("under", {400, 0, 0});
    button("over", {400, 30, 0});  // later, so on top, and across the other's middle
    button("away", {2000, 0, 0});

    EXPECT_EQ(run("tap ui/ok"), 0) << err_.str();
    EXPECT_EQ(frame(), 1u);
    EXPECT_EQ(presses->presses, 1);
    ASSERT_EQ(seen.frames.size(), 1u);
    ASSERT_EQ(seen.frames[0].touches.size(), 1u) << "the tap is a touch, as a recording sees it";
    EXPECT_EQ(seen.frames[0].touches[0].phase, eng::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(seen.frames[0].touches[0].position.x, 240);  // 640 - 400
    EXPECT_FLOAT_EQ(seen.frames[0].touches[0].position.y, 360);

    const std::pair<const char*, const char*> refused[] = {
        {"tap ui/plain", "t.lrs:1: cannot tap ui/plain: it has no Button\n"},
        {"tap off", "t.lrs:1: cannot tap off: it is inactive\n"},
        {"tap locked", "t.lrs:1: cannot tap locked: its Button is not interactable\n"},
        {"tap nowhere", "t.lrs:1: no object matches 'nowhere'\n"},
        {"tap under", "t.lrs:1: cannot tap under: ui/over lies over it\n"},
        {"tap away", "t.lrs:1: cannot tap away: it is not on the screen\n"},
    };
    for (const auto& [script, message] : refused) {
        SCOPED_TRACE(script);
        EXPECT_EQ(run(script), 2);
        EXPECT_EQ(err_.str(), message);
    }
    EXPECT_EQ(frame(), 1u) << "a refused tap runs no frame";
    EXPECT_EQ(presses->presses, 1);
}

TEST_F(ScriptTest, PrintShowsFieldsOfObjectsValuesAndKeys) {
    eng::GameObject* holder = object("holder");
    holder->setLocalPosition({10, 0, -1});
    eng::GameObject* thing = object("thing", holder);
    thing->setLocalPosition({1.5f, -0.25f, 2.0004f});
    thing->setTag("Coin");
    thing->add<eng::Text>()->text = "12 coins";
    thing->add<eng::Image>()->sprite.path = "textures/coin";
    object("hidden", holder)->setActive(false);
    values().point = 42;

    ASSERT_EQ(run("print holder/thing position\n"
                  "print thing world\n"
                  "print thing position.y\n"
                  "print thing world.z\n"
                  "print thing text\n"
                  "print thing sprite\n"
                  "print thing name\n"
                  "print thing tag\n"
                  "print thing active\n"
                  "print holder/hidden active\n"
                  "print mainmenu/go/txt text\n"
                  "print logo count\n"
                  "print nothing/here count\n"
                  "print var point\n"
                  "profile get kvtckt"),
              0)
        << err_.str();
    EXPECT_EQ(out_.str(),
              "holder/thing position=1.5,-0.25,2\n"
              "thing world=11.5,-0.25,1\n"
              "thing position.y=-0.25\n"
              "thing world.z=1\n"
              "thing text=12 coins\n"
              "thing sprite=textures/coin\n"
              "thing name=thing\n"
              "thing tag=Coin\n"
              "thing active=1\n"
              "holder/hidden active=0\n"
              "mainmenu/go/txt text=Play\n"
              "logo count=1\n"
              "nothing/here count=0\n"
              "point=42\n"
              "kvtckt=500\n");
}

TEST(ScriptNumbers, PositionsShowUpToThreeDecimals) {
    const std::pair<float, const char*> cases[] = {
        {0, "0"}, {2, "2"}, {-0.0001f, "0"}, {1234.5678f, "1234.568"}, {-3.25f, "-3.25"}, {0.1f, "0.1"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(app::script::formatNumber(v), text) << v;
}

TEST(ScriptCompare, NumbersCompareAsNumbersAndTextsAsTexts) {
    using app::script::Op;
    struct Case {
        const char* actual;
        Op op;
        const char* expected;
        bool holds;
    };
    const Case cases[] = {
        {"10", Op::Gt, "9", true},  // as texts "10" < "9"
        {"10", Op::Lt, "9", false},
        {"1.50", Op::Eq, "1.5", true},
        {"-2", Op::Le, "-2", true},
        {"-2", Op::Ge, "-1.5", false},
        {"3", Op::Ne, "3.0", false},
        {"Home", Op::Eq, "Home", true},
        {"Home", Op::Ne, "home", true},
        {"", Op::Eq, "", true},
        {"inf", Op::Eq, "inf", true},
        {"1,2,3", Op::Eq, "1,2,3", true},
        {"007", Op::Eq, "7", true},
    };
    for (const Case& c : cases) {
        bool holds = !c.holds;
        std::string error;
        ASSERT_TRUE(app::script::compareValues(c.actual, c.op, c.expected, holds, error)) << error;
        EXPECT_EQ(holds, c.holds) << c.actual << " " << app::script::opText(c.op) << " " << c.expected;
    }
    bool holds = false;
    std::string error;
    EXPECT_FALSE(app::script::compareValues("Home", Op::Lt, "5", holds, error));
    EXPECT_NE(error.find("'Home' is not one"), std::string::npos) << error;
    EXPECT_FALSE(app::script::compareValues("inf", Op::Gt, "5", holds, error)) << "only digits are numbers";
}

TEST_F(ScriptTest, ExpectPassesOrStopsTheScriptWithTheValue) {
    EXPECT_EQ(run("frames 1\n"
                  "expect mainmenu/go/txt text == Play\n"
                  "expect splash/tagline text == Ride. Dodge. Collect.\n"
                  "expect splash/tagline text != \"Play\"\n"
                  "expect profile kvtckt >= 500\n"
                  "expect profile statechars == 1;1;1;1;1;1;1;1;1;1;1;1;\n"
                  "expect var point == 0\n"
                  "expect camera position.y > 39.5\n"
                  "expect camera position.z == 0"),
              0)
        << err_.str();

    EXPECT_EQ(run("expect mainmenu/go/txt text == Away\necho after"), 1);
    EXPECT_EQ(err_.str(), "t.lrs:1: expect failed: mainmenu/go/txt text == Away (value was Play)\n");
    EXPECT_EQ(out_.str(), "") << "the script stops at a failed expect";
}

TEST_F(ScriptTest, UntilChecksBeforeEachFrameAndGivesUpAfterItsLimit) {
    object("ticker")->add<PointTicker>();
    EXPECT_EQ(run("until var point == 0"), 0) << err_.str();
    EXPECT_EQ(frame(), 0u) << "a condition that holds already runs no frame";

    EXPECT_EQ(run("until var point >= 10"), 0) << err_.str();
    EXPECT_EQ(frame(), 10u);

    EXPECT_EQ(run("until var point >= 100 within 5\necho after"), 1);
    EXPECT_EQ(frame(), 15u);
    EXPECT_EQ(err_.str(), "t.lrs:1: until failed after 5 frames: var point >= 100 (value was 15)\n");
    EXPECT_EQ(out_.str(), "");
}

TEST_F(ScriptTest, UntilWaitsTheDefaultLimit) {
    EXPECT_EQ(run("until var point == 1"), 1);
    EXPECT_EQ(frame(), 36000u);
}

TEST_F(ScriptTest, ProfileSetWritesIntsAndTexts) {
    ASSERT_EQ(run("profile set gold 1234\n"
                  "profile set wordofday \"SUPER DAY\"\n"
                  "profile set word plain words # and a comment\n"
                  "profile set worddate \"\"\n"
                  "profile set record -5\n"
                  "profile get wordofday\n"
                  "profile get word"),
              0)
        << err_.str();
    EXPECT_EQ(store_.getInt("gold"), 1234);
    EXPECT_EQ(store_.getInt("record"), -5);
    EXPECT_EQ(store_.getString("wordofday"), "SUPER DAY");
    EXPECT_EQ(store_.getString("word"), "plain words");
    EXPECT_EQ(store_.getString("worddate"), "");
    EXPECT_EQ(out_.str(), "wordofday=SUPER DAY\nword=plain words\n");
}

TEST_F(ScriptTest, TheHomeSceneSetsUpAFirstRunProfile) {
    EXPECT_EQ(run("frames 1\nprofile get kvtckt\nprofile get kvbirth"), 0) << err_.str();
    EXPECT_EQ(out_.str(), "kvtckt=500\nkvbirth=1\n");
}

TEST_F(ScriptTest, LoadReplacesTheScene) {
    EXPECT_EQ(run("load 3\nexpect shopscene/items active == 1\nload 0\nprint mainmenu/go/txt text"), 0) << err_.str();
    EXPECT_EQ(rt().sceneIndex(), 0);
    EXPECT_EQ(out_.str(), "mainmenu/go/txt text=Play\n");
    EXPECT_EQ(frame(), 2u);
}

TEST_F(ScriptTest, CommentsAndBlankLinesRunNothing) {
    EXPECT_EQ(run("# nothing but notes\n\n   # indented\r\n\t\n"), 0);
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(frame(), 0u);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(run("frames 2 # two\r\necho \"a # inside quotes\"\r\n"), 0) << err_.str();
    EXPECT_EQ(frame(), 2u);
    EXPECT_EQ(out_.str(), "a # inside quotes\n");
}

// Every one of these is caught before the first line runs.
TEST_F(ScriptTest, BadLinesStopTheScriptBeforeAnythingRuns) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"frobnicate 3", "unknown command 'frobnicate'"},
        {"frames", "usage: frames N"},
        {"frames x", "frames must be a whole number from 0 up, got 'x'"},
        {"frames -1", "frames must be a whole number from 0 up, got '-1'"},
        {"frames 2 3", "usage: frames N"},
        {"seconds soon", "seconds must be a number, got 'soon'"},
        {"key Q", "unknown key 'Q'"},
        {"touch begin 1", "usage: touch begin|move|end X Y, or touch cancel"},
        {"touch poke 1 2", "usage: touch begin|move|end X Y, or touch cancel"},
        {"swipe sideways", "usage: swipe left|right|up|down"},
        {"tap /canvas", "'/canvas' is not an object path"},
        {"load 99", "there is no scene 99"},
        {"screen 0 100", "the width must be a whole number from 1 to 16384, got '0'"},
        {"focus maybe", "usage: focus lost|gained"},
        {"clock 2026-13-01 00:00:00", "'2026-13-01 00:00:00' is not a date and time"},
        {"profile set nope 1", "'nope' is not a profile key"},
        {"profile set gold lots", "gold must be a whole number"},
        {"profile set gold 99999999999", "gold must be a whole number"},
        {"profile set gold", "usage: profile set KEY VALUE"},
        {"profile get", "usage: profile set KEY VALUE"},
        {"profile clear", "usage: profile set KEY VALUE"},
        {"print var nope", "'nope' is not a class-wide value"},
        {"print canvas/title colour", "unknown field 'colour'"},
        {"print canvas/title", "usage: print PATH FIELD"},
        {"expect canvas/title text < abc", "'<' compares numbers and 'abc' is not one"},
        {"expect camera position > 1", "position is x,y,z; compare one part"},
        {"expect canvas/title text ~ Home", "expected a comparison (== != < <= > >=), got '~'"},
        {"expect canvas/title text ==", "nothing to compare with after '=='"},
        {"expect profile nope == 1", "'nope' is not a profile key"},
        {"until var point == 1 within soon", "within must be a whole number from 0 up, got 'soon'"},
        {"echo \"not closed", "a quoted text is not closed"},
        {"echo ab\"cd\"", "a quote in the middle of a word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string script = std::string("frames 3\necho started\n# a note\n") + c.line + "\nframes 1\n";
        EXPECT_EQ(run(script), 2);
        EXPECT_EQ(err_.str().rfind("t.lrs:4: ", 0), 0u) << err_.str();
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        EXPECT_EQ(out_.str(), "");
    }
    EXPECT_EQ(frame(), 0u);
}

TEST_F(ScriptTest, EveryBadLineIsListed) {
    EXPECT_EQ(run("frames 1\nbogus\nframes 1\nkey Q\n"), 2);
    EXPECT_EQ(err_.str(),
              "t.lrs:2: unknown command 'bogus'\nt.lrs:4: unknown key 'Q' (A, D, W, S, ESCAPE, SPACE, ENTER, T)\n");
    EXPECT_EQ(frame(), 0u);
}

// Paths and components depend on the scene: checked when the line runs.
TEST_F(ScriptTest, SceneDependentMistakesStopTheScriptWhenTheirLineRuns) {
    eng::GameObject* lists[7];
    for (int i = 0; i < 7; ++i) lists[i] = object("list" + std::to_string(i));
    for (eng::GameObject* l : lists) object("item", object("row", l));
    object("pair")->setActive(false);
    object("pair");

    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"print nothing/here active", "no object matches 'nothing/here'"},
        {"expect canvas/titel text == Home", "no object matches 'canvas/titel'"},
        {"print pair active", "'pair' matches 2 objects: pair, pair"},
        {"print row/item name",
         "'row/item' matches 7 objects: list0/row/item, list1/row/item, list2/row/item, list3/row/item, "
         "list4/row/item and 2 more"},
        {"expect mainmenu/go/txt text < 5",
         "'<' compares numbers and the value 'Play' is not one (texts compare only with == and !=)"},
        {"print mainmenu/go/txt sprite", "mainmenu/go/txt has no Image (its sprite needs one)"},
        {"print mainmenu/go/txt state", "mainmenu/go/txt has no Animator (its state needs one)"},
        {"print camera text", "camera has no Text (its text needs one)"},
        {"until title/missing active == 1", "no object matches 'title/missing'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::uint64_t before = frame();
        EXPECT_EQ(run(std::string("frames 2\n") + c.line + "\necho after"), 2);
        EXPECT_EQ(frame() - before, 2u) << "the lines before it ran";
        EXPECT_EQ(err_.str(), std::string("t.lrs:2: ") + c.message + "\n");
        EXPECT_EQ(out_.str(), "");
    }
}

TEST_F(ScriptTest, AGameThatStopsEndsTheScript) {
    object("breaker")->add<BadSceneRequest>();
    EXPECT_EQ(run("echo go\nframes 10\necho after"), 1);
    EXPECT_EQ(frame(), 1u);
    EXPECT_EQ(out_.str(), "go\n");
    EXPECT_EQ(err_.str().rfind("t.lrs:2: the game stopped: ", 0), 0u) << err_.str();
    EXPECT_NE(err_.str().find("no scene 99"), std::string::npos) << err_.str();
}

TEST_F(ScriptTest, RunFileNamesTheScriptInMessages) {
    EXPECT_EQ(app::ScriptRunner(*session_, out_, err_).runFile("/nonexistent/x.lrs"), 2);
    EXPECT_EQ(err_.str(), "/nonexistent/x.lrs: cannot open the script\n");
}

}  // namespace
