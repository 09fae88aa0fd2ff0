// The object lifecycle and the frame order: the contract game code relies on.
#include <algorithm>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

// Awake and enable run inside setActive(true), before any step. Start waits for the first step and
// comes just before the first update; later frames only update.
TEST_F(EngineTest, HooksRunInLifecycleOrderAcrossFrames) {
    probed("a", "a");
    EXPECT_THAT(take(), ElementsAre("a:awake", "a:enable"));
    rt_.step();
    EXPECT_THAT(take(), ElementsAre("a:start", "a:update"));
    rt_.step();
    EXPECT_THAT(take(), ElementsAre("a:update"));
}

TEST_F(EngineTest, InactiveObjectsWakeOnlyWhenActivated) {
    eng::GameObject* parent = rt_.world.create("parent");
    parent->setActive(false);
    // The helper switches the child itself on, but it stays inactive in the hierarchy because its
    // parent is off, so not even awake runs.
    eng::GameObject* child = probed("child", "c", parent);
    rt_.step();
    EXPECT_TRUE(take().empty()) << "nothing runs below an inactive parent";
    EXPECT_FALSE(child->activeInHierarchy());

    parent->setActive(true);
    EXPECT_THAT(take(), ElementsAre("c:awake", "c:enable"));
    parent->setActive(false);
    EXPECT_THAT(take(), ElementsAre("c:disable"));
    parent->setActive(true);
    // No step ran while the child was active, which is why start appears nowhere in these lines.
    EXPECT_THAT(take(), ElementsAre("c:enable")) << "awake runs once";
}

// Start is tied to the first frame in which the component is enabled, not to the object's
// activation. Switching it off before that frame puts start off without losing it.
TEST_F(EngineTest, DisabledComponentStartsWhenEnabled) {
    eng::GameObject* o = probed("a", "a");
    Probe* p = o->get<Probe>();
    p->setEnabled(false);
    // Drops the lines of waking and switching off, so that the next check sees the step alone.
    take();
    rt_.step();
    EXPECT_TRUE(take().empty());
    p->setEnabled(true);
    rt_.step();
    EXPECT_THAT(take(), ElementsAre("a:enable", "a:start", "a:update"));
}

TEST_F(EngineTest, DeletionWaitsForTheEndOfTheFrame) {
    eng::GameObject* o = probed("doomed", "d");
    probed("child", "k", o);
    eng::ObjRef ref(o);
    rt_.step();
    take();
    // Only marks the object. Until the end of the next step it can be found by name, its handles
    // stay valid and it still gets its update; its child goes with it without a call of its own.
    rt_.world.destroy(o);
    EXPECT_EQ(rt_.world.findRoot("doomed"), o) << "still there until the frame ends";
    EXPECT_TRUE(ref);
    rt_.step();
    // It still ran its frame step, then went, children first.
    EXPECT_THAT(take(), ElementsAre("d:update", "k:update", "k:disable", "k:destroy", "d:disable", "d:destroy"));
    // Handles are the way to notice a deletion: the raw pointer o still holds its old address here
    // and must not be used.
    EXPECT_FALSE(ref) << "a handle to a deleted object reads null";
    EXPECT_EQ(rt_.world.findRoot("doomed"), nullptr);
}

// The handler destroys the object it belongs to, so send() returns into an object that must still
// exist. The second message then reaches the same object before the step removes it.
TEST_F(EngineTest, DeletionFromAMessageHandlerIsSafe) {
    eng::GameObject* o = probed("victim", "v");
    rt_.step();
    take();
    eng::send(o, eng::Name("Kill"));
    eng::send(o, eng::Name("Ping"));  // still answers for the rest of the frame
    rt_.step();
    EXPECT_EQ(rt_.world.findRoot("victim"), nullptr);
    // Exactly one destroy line shows that the object is torn down once, although it was marked
    // from inside its own handler.
    EXPECT_EQ(std::count(eventLog().begin(), eventLog().end(), "v:destroy"), 1);
}

class Spawner : public eng::ComponentOf<Spawner> {
public:
    static constexpr const char* kClassName = "Spawner";
    int made = 0;
    void update() override {
        // Counts updates rather than objects: only the first update, which reads 0, spawns
        // something, and later ones just raise the number.
        if (made++ == 0) {
            eng::GameObject* o = rt().world.create("spawned");
            o->setActive(false);
            o->add<Probe>()->label = "s";
            o->setActive(true);
        }
    }
};

// An object activated from within an update gets awake and enable at once, in the middle of that
// frame. Its start and first update wait for the next step, so a frame does not grow while it
// runs.
TEST_F(EngineTest, ObjectsMadeDuringAFrameWaitForTheNext) {
    rt_.world.create("spawner")->add<Spawner>();
    rt_.step();
    EXPECT_THAT(take(), ElementsAre("s:awake", "s:enable"));
    rt_.step();
    EXPECT_THAT(take(), ElementsAre("s:start", "s:update"));
}

TEST_F(EngineTest, CopiesPointAtTheirOwnParts) {
    eng::GameObject* proto = rt_.world.createPrototype("block");
    eng::GameObject* part = rt_.world.createPrototype("part", proto);
    auto* p = proto->add<Probe>();
    p->buddy = eng::ObjRef(part);
    eng::GameObject* outside = rt_.world.create("outside");
    // The two references cover both cases: the block's probe points to a part inside the copied
    // tree, the part's probe to an object outside it.
    part->add<Probe>()->buddy = eng::ObjRef(outside);

    eng::GameObject* copy = rt_.world.instantiate(*proto);
    eng::GameObject* copiedPart = copy->find("part");
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_EQ(copy->get<Probe>()->buddy.get(), copiedPart) << "inside the tree: the copy's own part";
    EXPECT_EQ(copiedPart->get<Probe>()->buddy.get(), outside) << "outside the tree: unchanged";
    EXPECT_FALSE(proto->activeInHierarchy()) << "templates never come alive";
    EXPECT_TRUE(copy->activeInHierarchy());
}

TEST_F(EngineTest, ScenesReplaceAllButSurvivors) {
    eng::DataError err;
    ASSERT_TRUE(rt_.boot(err)) << err.str();
    ASSERT_TRUE(rt_.loadSceneNow(0, err)) << err.str();
    eng::GameObject* music = rt_.world.findRoot("music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->survivesSceneLoad()) << "survive=1 in the scene data";
    // Held as a handle rather than a pointer, because it has to be tested after its object is
    // deleted.
    eng::ObjRef first(rt_.world.findRoot("thing"));
    ASSERT_TRUE(first);

    // Only records the wish; the scene changes at the end of the following step. loadSceneNow()
    // above does it within the call.
    rt_.requestScene(1);
    rt_.step();
    EXPECT_EQ(rt_.sceneIndex(), 1);
    EXPECT_FALSE(first) << "scene 0's objects are gone";
    EXPECT_EQ(rt_.world.findRoot("music"), music) << "the survivor stays";
    EXPECT_NE(rt_.world.findRoot("other"), nullptr);
}

// A scene load deletes at once: objects still waiting for their first frame
// leave the start queue with it, and those made after the load still start.
TEST_F(EngineTest, ObjectsDeletedBeforeTheirFirstFrameNeverStart) {
    eng::DataError err;
    ASSERT_TRUE(rt_.boot(err)) << err.str();
    ASSERT_TRUE(rt_.loadSceneNow(0, err)) << err.str();
    rt_.step();
    // These two wake and enable at once but get no step before the load, so their start is still
    // pending when they are deleted.
    probed("early", "e");
    probed("late", "l");
    take();
    ASSERT_TRUE(rt_.loadSceneNow(1, err)) << err.str();
    // The old scene's object and both waiting ones go before the new scene's object wakes. Neither
    // "e" nor "l" has a start line, here or later.
    EXPECT_THAT(take(), ElementsAre("thing:disable", "thing:destroy", "e:disable", "e:destroy", "l:disable",
                                    "l:destroy", "thing:awake", "thing:enable"));
    probed("fresh", "f");
    take();
    rt_.step();
    // All pending starts run before the first update of the frame, not start and update object by
    // object.
    EXPECT_THAT(take(), ElementsAre("thing:start", "f:start", "thing:update", "f:update"))
        << "only what was made after the load starts";
}

TEST_F(EngineTest, PathsAndRelatives) {
    eng::GameObject* root = rt_.world.create("canvas");
    eng::GameObject* items = rt_.world.create("items", root);
    eng::GameObject* bg = rt_.world.create("bg", items);
    eng::GameObject* time = rt_.world.create("time", bg);
    eng::GameObject* in = rt_.world.create("in", time);
    time->setActive(false);
    // A path given to an object begins below it, while the world's find() takes the root's name as
    // well. The inactive "time" on the way does not stop the search.
    EXPECT_EQ(root->find("items/bg/time/in"), in) << "inactive objects are found by path";
    EXPECT_EQ(rt_.world.find("canvas/items/bg"), bg);
    EXPECT_EQ(root->find("items/nope"), nullptr);
    // Counts parents upward from the object: 1 is time, 2 is bg, 3 is items.
    EXPECT_EQ(in->ancestor(3), items);
    EXPECT_EQ(in->root(), root);
    EXPECT_EQ(in->path(), "canvas/items/bg/time/in");
    EXPECT_EQ(rt_.world.findBySuffix("bg/time/in").size(), 1u);
    // As plain text "canvas/items/bg/time/in" does end in "g/time/in", but "g" is only part of the
    // name "bg".
    EXPECT_TRUE(rt_.world.findBySuffix("g/time/in").empty()) << "suffixes match whole names";
}

TEST_F(EngineTest, WorldPositionsFollowParents) {
    eng::GameObject* road = rt_.world.create("road");
    road->setLocalPosition({100, 0, 0});
    road->setLocalEuler({0, 90, 0});
    eng::GameObject* block = rt_.world.create("block", road);
    // The setter has to undo the parent's shift and turn. The offset from the road is (4300, 0,
    // -25), which the quarter turn makes about (25, 0, 4300) in local terms; reading it back
    // applies the turn again. Rounding of floats this large, about 0.0005 a step near 4400, is why
    // x and z get the wider tolerance.
    block->setWorldPosition({4400, 0, -25});
    const eng::Vec3 w = block->worldPosition();
    EXPECT_NEAR(w.x, 4400, 1e-2);
    EXPECT_NEAR(w.y, 0, 1e-3);
    EXPECT_NEAR(w.z, -25, 1e-2);
}

}  // namespace
}  // namespace enginetest
