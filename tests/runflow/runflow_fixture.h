#pragma once
// The run scene on the game's own data (see tests/rider/run_fixture.h), with
// what the run-flow tests reach for: the run's camera controller, the in-run
// and results canvases, crashes reported the way the rider's trigger volume
// reports them, button presses as a tap makes them, and the sandbox video
// service.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/ui_elements.h"
#include "game/runflow/game_camera_manager.h"
#include "game/services/video_service.h"
#include "platform/sandbox_video_ads.h"
#include "tests/rider/run_fixture.h"

namespace runflowtest {

// Writes down what the booster bars are told.
class BarsSpy : public eng::ComponentOf<BarsSpy> {
public:
    static constexpr const char* kClassName = "BarsSpy";
    static void describe(eng::ClassBuilder<BarsSpy>& b) {
        b.message<&BarsSpy::ShowMagnet>("ShowMagnet");
        b.message<&BarsSpy::ShowShield>("ShowShield");
        b.message<&BarsSpy::ShowClock>("ShowClock");
        b.message<&BarsSpy::ShowGouble>("ShowGouble");
        b.message<&BarsSpy::ShowSouble>("ShowSouble");
        b.message<&BarsSpy::EnergyFilled>("EnergyFilled");
        b.message<&BarsSpy::ClearBars>("ClearBars");
    }
    std::vector<std::string> log;
    void ShowMagnet() { log.push_back("ShowMagnet"); }
    void ShowShield() { log.push_back("ShowShield"); }
    void ShowClock() { log.push_back("ShowClock"); }
    void ShowGouble() { log.push_back("ShowGouble"); }
    void ShowSouble() { log.push_back("ShowSouble"); }
    void EnergyFilled(int code) { log.push_back("EnergyFilled " + std::to_string(code)); }
    void ClearBars() { log.push_back("ClearBars"); }
};

class RunFlowFixture : public ridertest::RunFixture {
protected:
    static constexpr int kOfferFrames = 60;       // crash to a continue offer on screen
    static constexpr int kCountdownFrames = 420;  // an offer left alone to the results

    game::GameCameraManager& manager() { return *camera()->get<game::GameCameraManager>(); }
    eng::GameObject* hud() { return rt().world.findRoot("hud"); }
    eng::GameObject* results() { return rt().world.findRoot("results"); }
    eng::GameObject* ui(const std::string& pathBelowHud) {
        eng::GameObject* o = hud()->find(pathBelowHud);
        EXPECT_NE(o, nullptr) << "no hud/" << pathBelowHud;
        return o;
    }
    eng::GameObject* onResults(const std::string& path) {
        eng::GameObject* o = results()->find(path);
        EXPECT_NE(o, nullptr) << "no results/" << path;
        return o;
    }
    plat::SandboxVideoAds& sandbox() {
        plat::SandboxVideoAds* s = game::sandboxVideoAds(rt());
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // A crash as the rider's trigger volume reports it, with the run's
    // score and coins as they stand.
    void crash(int score, int coins) {
        values().point = score;
        values().collect = coins;
        eng::send(collider(), eng::Name("CatchWithHit"));
    }

    // A button pressed as a tap presses it, then one frame.
    void tap(eng::GameObject* o) {
        ASSERT_NE(o, nullptr);
        auto* b = o->get<eng::Button>();
        ASSERT_NE(b, nullptr) << o->path() << " has no Button";
        ASSERT_TRUE(o->activeInHierarchy() && b->interactable) << o->path() << " cannot be pressed";
        b->press();
        step();
    }

    eng::GameObject* offer() { return ui("continue"); }
    bool offerShown() { return shown(offer()); }
    bool resultsShown() { return shown(results()); }
    void waitForOffer() { ASSERT_TRUE(stepUntil([&] { return offerShown(); }, kOfferFrames)) << "no continue offer"; }
};

}  // namespace runflowtest
