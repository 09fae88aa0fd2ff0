// Every text of the mission screens, in each of the nine languages, fits the
// box it is written into (wrapped as the renderer wraps it): the outcome
// panels, the surprise box, the record notice, the mission pause panel and
// the mission map with its panel, on a wide screen.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_elements.h"
#include "frontend/font_chain.h"
#include "frontend/glyph_cache.h"
#include "frontend/text_layout.h"
#include "frontend_test_support.h"
#include "game/progression/missions/mission_map_texts.h"
#include "game/runflow/mission_catalogue.h"
#include "game/runflow/runflow_texts.h"

namespace {

namespace texts = game::texts;

// Measures the mission screens' texts against their boxes without drawing them. The suite sets up
// SDL, a GL context, the fonts and a glyph cache once, and the tests share them. Each test hands
// check a scene and a list of slots; check opens a session there, takes the box, font size and
// weight from the object at each path, and lays out the slot's texts in each language in place of
// the object's own. The block that comes back must be no larger than the box.
constexpr int kW = 1280, kH = 720;

// One text box and the texts that may appear in it. Each row holds one text per language, indexed
// by language number, and a box with changing content, such as a mission's goal, gets many rows.
struct Slot {
    const char* path;  // below the scene's top-level objects
    std::vector<game::Localized> rows;
    std::string prefix, suffix;  // around the text, as the screen writes it
};

// The statics live from SetUpTestSuite to TearDownTestSuite, so glyphs cached by one test are
// there for the next. The session and its store belong to each call of check instead.
class MissionTextsFit : public ::testing::Test {
protected:
    // The order counts: the GL attributes must be set before the window is made, the context needs
    // the window, and the fonts need TTF_Init. Creating the context also makes it current, so it
    // is in place when the glyph cache is built.
    static void SetUpTestSuite() {
        fetest::useHeadlessSdl();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // The window's size has no part in the results; the layout is worked out for kW by kH.
        window_ = SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        gl_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(gl_, nullptr) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        fonts_ = new fe::FontChain;
        std::string error;
        ASSERT_TRUE(fonts_->open({}, error)) << error;
        cache_ = new fe::GlyphCache(*fonts_);
    }
    // Undone in reverse: the cache was built on the fonts and goes first, the fonts are closed
    // while SDL_ttf is still running, and the context goes before its window.
    static void TearDownTestSuite() {
        delete cache_;
        delete fonts_;
        TTF_Quit();
        SDL_GL_DeleteContext(gl_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // Starts from an empty store and takes no step after opening the session, so panels are
    // measured where the scene puts them, without being opened by play. A missing object, Text or
    // Canvas ends the check at once, while a text that does not fit is reported and the rest still
    // run.
    void check(int scene, const std::vector<Slot>& slots) {
        eng::MemoryStore store;
        app::SessionConfig sc;
        sc.dataDir = fetest::gameData();
        sc.store = &store;
        sc.firstScene = scene;
        std::string error;
        auto session = app::Session::create(sc, error);
        ASSERT_TRUE(session) << error;
        eng::Runtime& rt = session->rt();
        rt.input.setScreenSize(kW, kH);
        fe::TextLayout layout;
        std::vector<fe::PlacedGlyph> glyphs;
        for (const Slot& s : slots) {
            eng::GameObject* o = rt.world.find(s.path);
            ASSERT_NE(o, nullptr) << s.path;
            const auto* t = o->get<eng::Text>();
            ASSERT_NE(t, nullptr) << s.path;
            const eng::Rect box = rt.ui.rectOf(*o, kW, kH);
            const eng::Canvas* canvas = nullptr;
            // Walks up from the object itself to the nearest Canvas; the loop ends there or past
            // the topmost parent, which leaves null for the check below.
            for (eng::GameObject* p = o; p && !canvas; p = p->parent()) canvas = p->get<eng::Canvas>();
            ASSERT_NE(canvas, nullptr) << s.path;
            // Font sizes are given in the canvas's units and the box in screen pixels. At a canvas
            // scale of 0.5, a font size of 40 has to be laid out at 20 to be compared with the
            // box.
            const float size = t->fontSize * eng::UiSystem::canvasScale(*canvas, kW, kH);
            for (const game::Localized& row : s.rows)
                for (int lan = 0; lan < game::kLanguageCount; ++lan) {
                    // The text is measured with what stands around it: a prefix of "50  " counts
                    // towards the width just as the word after it does.
                    const std::string text = s.prefix + std::string(row[static_cast<std::size_t>(lan)]) + s.suffix;
                    // The list is reused for each text, and only the block's width and height are
                    // looked at.
                    glyphs.clear();
                    const fe::TextBlock b = layout.layout(*cache_, text, size, t->bold, lan, box, fe::TextAlign::Center,
                                                          true, glyphs);
                    // Half a pixel is left for rounding: in a box 200 wide, a block of 200.5
                    // passes and one of 200.6 fails.
                    EXPECT_LE(b.width, box.w + 0.5f) << s.path << " language " << lan << ": \"" << text << "\" is too wide";
                    EXPECT_LE(b.height, box.h + 0.5f) << s.path << " language " << lan << ": \"" << text << "\" is too tall";
                }
        }
    }

    static SDL_Window* window_;
    static SDL_GLContext gl_;
    static fe::FontChain* fonts_;
    static fe::GlyphCache* cache_;
};

SDL_Window* MissionTextsFit::window_ = nullptr;
SDL_GLContext MissionTextsFit::gl_ = nullptr;
fe::FontChain* MissionTextsFit::fonts_ = nullptr;
fe::GlyphCache* MissionTextsFit::cache_ = nullptr;

// Every goal line of the forty missions as the run's panels write it.
std::vector<game::Localized> goalLines() {
    // The rows refer to these strings instead of owning them, so the list is static to outlive the
    // call. Reserving two per mission, 80 for forty, keeps it from growing and moving strings that
    // earlier rows refer to. A second call clears the list, which ends the use of rows from the
    // first.
    static std::vector<std::string> keep;
    keep.clear();
    keep.reserve(2 * game::kMissionCount);
    std::vector<game::Localized> rows;
    for (int m = 1; m <= game::kMissionCount; ++m) {
        const game::MissionGoal g = game::missionGoal(m);
        keep.push_back(*game::missionDescription(g.kind, g.target, game::kEnglish));
        keep.push_back(*game::missionDescription(g.kind, g.target, game::kTurkish));
        // Takes the pair just added, English first: entries 0 and 1 for mission 1, 2 and 3 for
        // mission 2.
        rows.push_back(texts::englishOrTurkish(keep[keep.size() - 2], keep.back()));
    }
    return rows;
}

TEST_F(MissionTextsFit, TheRunsMissionPanels) {
    // Built once and used for two boxes below, the success panel's and the pause panel's, since
    // either can show the goal of any mission.
    const std::vector<game::Localized> goals = goalLines();
    check(1, {
                 {"hud/mssnsuccess/items/bgon/capbg/cap", {texts::kMissionSuccessCaption}, "", ""},
                 {"hud/mssnsuccess/items/bgon/bar/in", {texts::kMissionScore}, "", ""},
                 {"hud/mssnsuccess/items/btns/next/txt", {texts::kMissionNext}, "", ""},
                 {"hud/mssnsuccess/items/btns/home/txt", {texts::kMissionPauseHome}, "", ""},
                 {"hud/mssnsuccess/items/bgon/map", goals, "", ""},
                 {"hud/mssnfail/items/bgon/capbg/cap", {texts::kMissionFailCaption}, "", ""},
                 {"hud/mssnfail/items/btns/retry/txt", {texts::kMissionRetry}, "", ""},
                 {"hud/reward/items/bgon/capbg/cap", {texts::kRewardTitle}, "", ""},
                 {"hud/reward/items/bgon/rew/0", {texts::kRewardWord}, "", ""},
                 {"hud/reward/items/bgon/rew/1", {texts::kRewardPizza}, "50  ", ""},
                 {"hud/mause/items/bgon/mssns", goals, "", ""},
                 {"hud/mause/items/bgon/capbg/cap", {texts::kMissionPauseCaption}, "", ""},
                 {"hud/mause/items/bgon/free/txt", {texts::kMissionPauseFree}, "", ""},
                 {"hud/mause/items/btns/mesume/txt", {texts::kMissionPauseResume}, "", ""},
                 {"results/highscore/title", {texts::kNewRecord}, "", ""},
             });
}

// The caption is measured with "40" after it, the last mission's number, so that room for two
// digits is covered. The description box is tried with each entry of kMissionLines, copied into a
// vector because that is what a slot holds.
TEST_F(MissionTextsFit, TheMissionMap) {
    const std::vector<game::Localized> lines(texts::kMissionLines.begin(), texts::kMissionLines.end());
    check(4, {
                 {"map/downs/home/txt", {texts::kMapHome}, "", ""},
                 {"map/ups/score/cap", {texts::kMapScore}, "", ""},
                 {"map/mission/items/btns/play/txt", {texts::kMapPlay}, "", ""},
                 {"map/mission/items/btns/mack/txt", {texts::kMapBack}, "", ""},
                 {"map/mission/items/bgon/capbg/cap", {texts::kMapCaption}, "", "40"},
                 {"map/mission/items/bgon/desc", lines, "", ""},
             });
}

}  // namespace
