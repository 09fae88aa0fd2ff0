// Trigger volumes and rays.
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

class PhysicsTest : public EngineTest {
protected:
    // An object with a probe and a box volume of the given size.
    eng::GameObject* boxed(const std::string& name, eng::Vec3 pos, eng::Vec3 size, bool body) {
        eng::GameObject* o = rt_.world.create(name);
        o->setActive(false);
        // The label equals the object's name, so "rider:enter gate" reads as who was told, then
        // whom it touched.
        o->add<Probe>()->label = name;
        auto* v = o->add<eng::Volume>();
        v->size = size;
        v->body = body;
        // Size, body and position are all set before activation, so the volume comes alive in its
        // final place.
        o->setLocalPosition(pos);
        o->setActive(true);
        return o;
    }
    // Keeps only the touch lines, in order. It takes the whole log, so lifecycle lines from the
    // same steps are gone afterwards.
    std::vector<std::string> touches() {
        std::vector<std::string> out;
        for (const std::string& e : take())
            if (e.find(":enter") != std::string::npos || e.find(":stay") != std::string::npos ||
                e.find(":exit") != std::string::npos)
                out.push_back(e);
        return out;
    }
};

TEST_F(PhysicsTest, EnterStayExitAsABodyPassesThrough) {
    eng::GameObject* rider = boxed("rider", {0, 0, 0}, {10, 10, 10}, true);
    boxed("gate", {30, 0, 0}, {10, 10, 10}, false);
    rt_.step();
    EXPECT_TRUE(touches().empty());
    // Boxes reach half their size to each side: the gate covers 25 to 35 in x and the rider now 20
    // to 30, so they overlap by 5. At 0 the rider ended at 5, and at 60 it begins at 55.
    rider->setLocalPosition({25, 0, 0});
    rt_.step();
    EXPECT_THAT(touches(), ElementsAre("rider:enter gate", "gate:enter rider"));
    rt_.step();
    EXPECT_THAT(touches(), ElementsAre("rider:stay gate", "gate:stay rider"));
    rider->setLocalPosition({60, 0, 0});
    rt_.step();
    EXPECT_THAT(touches(), ElementsAre("rider:exit gate", "gate:exit rider"));
    rt_.step();
    EXPECT_TRUE(touches().empty());
}

// The sweep keeps its order of the volumes from one step to the next: a
// rider that overtakes volumes, jumps back behind them and meets volumes
// that came or went since still finds exactly what it touches.
TEST_F(PhysicsTest, TouchesAreFoundAsVolumesOvertakeComeAndGo) {
    eng::GameObject* rider = boxed("rider", {0, 0, 0}, {10, 10, 10}, true);
    boxed("a", {100, 0, 0}, {10, 10, 10}, false);
    boxed("b", {200, 0, 0}, {10, 10, 10}, false);
    eng::GameObject* c = boxed("c", {300, 0, 0}, {10, 10, 10}, false);
    rt_.step();
    take();
    // Touches are judged where volumes stand at the step, not along the way, so a and b, which lie
    // between, report nothing.
    rider->setLocalPosition({302, 0, 0});  // past a and b in one step
    rt_.step();
    EXPECT_THAT(touches(), ElementsAre("rider:enter c", "c:enter rider"));
    rider->setLocalPosition({98, 0, 0});  // back behind b and c
    rt_.step();
    EXPECT_THAT(touches(), ElementsAre("rider:enter a", "a:enter rider", "rider:exit c", "c:exit rider"));
    c->setLocalPosition({95, 0, 0});  // c overtakes a and b
    rt_.step();
    // Lines follow the order in which the volumes were made, not their position: c now lies at 95,
    // left of a at 100, yet a comes first. The volumes a and c overlap too, but neither is a body.
    EXPECT_THAT(touches(), ElementsAre("rider:stay a", "a:stay rider", "rider:enter c", "c:enter rider"));
    // Destroyed while it touches the rider. Its last lines are dropped with the take() below, and
    // no exit for it turns up in the step after.
    rt_.world.destroy(c);  // goes at the end of the step
    rt_.step();
    take();
    boxed("d", {203, 0, 0}, {10, 10, 10}, false);
    // The rider covers 194 to 204, which meets b (195 to 205) and the new d (198 to 208) in the
    // same step.
    rider->setLocalPosition({199, 0, 0});
    rt_.step();
    EXPECT_THAT(touches(), ElementsAre("rider:exit a", "a:exit rider", "rider:enter b", "b:enter rider",
                                       "rider:enter d", "d:enter rider"));
}

// The boxes overlap from -3 to 5, but a pair is reported only when a body takes part.
TEST_F(PhysicsTest, CourseVolumesDoNotReportEachOther) {
    boxed("coin", {0, 0, 0}, {10, 10, 10}, false);
    boxed("ramp", {2, 0, 0}, {10, 10, 10}, false);
    rt_.step();
    EXPECT_TRUE(touches().empty());
}

TEST_F(PhysicsTest, SwitchedOffVolumeStopsReportingWithoutExit) {
    boxed("rider", {0, 0, 0}, {10, 10, 10}, true);
    eng::GameObject* coin = boxed("coin", {0, 0, 0}, {4, 4, 4}, false);
    rt_.step();
    take();
    coin->get<eng::Volume>()->setEnabled(false);
    rt_.step();
    EXPECT_TRUE(touches().empty());
    coin->get<eng::Volume>()->setEnabled(true);
    rt_.step();
    // The touch was forgotten while the volume was off, so it begins again with enter, not stay.
    // Code that pairs enters with exits cannot count on an exit here.
    EXPECT_THAT(touches(), ElementsAre("rider:enter coin", "coin:enter rider"));
}

TEST_F(PhysicsTest, RaysHitTheNearestVolumeAhead) {
    // The farther box is made first, so the nearest hit cannot come from the order of creation. No
    // step runs before the rays: a volume can be hit once it is active.
    boxed("far", {100, 0, 0}, {10, 10, 10}, false);
    boxed("near", {30, 0, 0}, {10, 10, 10}, false);
    boxed("behind", {-30, 0, 0}, {10, 10, 10}, false);
    auto hit = rt_.physics.raycast({0, 0, 0}, {1, 0, 0}, 40);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "near");
    // The near box covers 25 to 35, so the ray meets its face at 25; a reach of 24 just misses it.
    EXPECT_FLOAT_EQ(hit->distance, 25);
    EXPECT_FALSE(rt_.physics.raycast({0, 0, 0}, {1, 0, 0}, 24)) << "too short";
    EXPECT_FALSE(rt_.physics.raycast({0, 20, 0}, {1, 0, 0}, 200)) << "passes above";
    EXPECT_FALSE(rt_.physics.raycast({30, 0, 0}, {0, -1, 0}, 200)) << "a ray that starts inside does not hit it";
    // From a height of 20 to the top face at 5 is 15, well within the reach of 32.
    auto down = rt_.physics.raycast({100, 20, 0}, {0, -1, 0}, 32);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->object->name(), "far");
}

TEST_F(PhysicsTest, ACopyOfALiveVolumeIsAVolumeOfItsOwn) {
    boxed("rider", {0, 0, 0}, {10, 10, 10}, true);
    eng::GameObject* coin = boxed("coin", {100, 0, 0}, {4, 4, 4}, false);
    rt_.step();
    eng::GameObject* copy = rt_.world.instantiate(*coin);
    // Only the copy moves onto the rider; the original stays at 100, out of reach. The count below
    // is already 3 before any step, so the copy joined as soon as it was made.
    copy->setLocalPosition({0, 0, 0});
    EXPECT_EQ(rt_.physics.volumeCount(), 3u);
    rt_.step();
    EXPECT_THAT(touches(), ElementsAre("rider:enter coin", "coin:enter rider")) << "the copy touches, named as the original";
    rt_.world.destroy(copy);
    rt_.world.destroy(coin);
    rt_.step();
    EXPECT_EQ(rt_.physics.volumeCount(), 1u) << "both leave the physics world, the rider stays";
}

TEST_F(PhysicsTest, RotatedParentsMoveVolumes) {
    eng::GameObject* road = rt_.world.create("road");
    road->setLocalPosition({1000, 0, 0});
    boxed("rider", {1000, 0, 50}, {10, 10, 10}, true);
    eng::GameObject* post = boxed("post", {0, 0, 0}, {10, 10, 10}, false);
    post->setParent(road);
    // Set after the change of parent, so it is an offset in the road's own axes. The turn below
    // makes (50, 0, 0) into (0, 0, 50), and with the road at x 1000 the post lands on the rider at
    // (1000, 0, 50). Unturned it would stand at (1050, 0, 0) and miss.
    post->setLocalPosition({50, 0, 0});
    road->setLocalEuler({0, -90, 0});  // turns the road's +x toward +z
    rt_.step();
    EXPECT_THAT(touches(), ElementsAre("rider:enter post", "post:enter rider"));
}

}  // namespace
}  // namespace enginetest
