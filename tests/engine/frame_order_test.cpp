// One frame runs its phases in a fixed order: input, frame steps, timed
// routines, animators (events), trigger volumes, deletions, scene load.
#include "engine/anim/animator.h"
#include "engine/physics/volume.h"
#include "engine/time/routines.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

// Logs its frame step, runs a routine that logs every frame, and on the
// second frame deletes a doomed object and asks for scene 1.
class Conductor : public eng::ComponentOf<Conductor> {
public:
    static constexpr const char* kClassName = "Conductor";
    static void describe(eng::ClassBuilder<Conductor>& b) { b.message<&Conductor::Ping>("Ping"); }
    eng::ObjRef doomed;
    int frame = 0;

    void Ping() { eventLog().push_back("event"); }
    void start() override { rt().routines.start(*this, ticker()); }
    void update() override {
        eventLog().push_back("update");
        if (++frame == 2) {
            rt().world.destroy(doomed.get());
            rt().requestScene(1);
        }
    }
    eng::Routine ticker() {
        for (;;) {
            co_await eng::WaitFrame{};
            eventLog().push_back("routine");
        }
    }
};

TEST_F(EngineTest, PhasesOfAFrameRunInOrder) {
    rt_.registry.add<Conductor>();
    eng::DataError err;
    ASSERT_TRUE(rt_.boot(err)) << err.str();
    ASSERT_TRUE(rt_.loadSceneNow(1, err)) << err.str();

    eng::GameObject* conductor = rt_.world.create("conductor");
    conductor->setActive(false);
    conductor->add<eng::Animator>()->controller = "order";
    auto* c = conductor->add<Conductor>();
    auto* body = conductor->add<eng::Volume>();
    body->body = true;
    conductor->setSurvivesSceneLoad(true);
    conductor->setActive(true);

    eng::GameObject* wall = probed("wall", "wall");  // overlaps the conductor's volume
    wall->add<eng::Volume>();
    c->doomed = eng::ObjRef(wall);
    rt_.step();
    take();

    rt_.step();
    // The scene's own probe steps first (it came alive first); the routine
    // started in frame 1 ticks from frame 2 on; the wall's stay comes after
    // the animator event; the wall goes before the scene is loaded again,
    // which replaces the old probe with a new one.
    EXPECT_THAT(take(), ElementsAre("thing:update", "update", "wall:update", "routine", "event", "wall:stay conductor",
                                    "wall:disable", "wall:destroy", "thing:disable", "thing:destroy", "thing:awake",
                                    "thing:enable"));
}

}  // namespace
}  // namespace enginetest
