// The small vehicles of the course and the scenes: cars on the road and in
// side streets, the waving street characters, the scooter on show, and the
// watcher that takes a rider left high up without a roof back into the roof
// check.
#include <gtest/gtest.h>

#include "game/world/create_pizza_store.h"
#include "game/world/on_bus_check.h"
#include "game/world/street_car_controller.h"
#include "game/world/street_character.h"
#include "game/world/vehicle_controller.h"
#include "tests/world/world_fixture.h"

namespace worldtest {
namespace {

// Answers the vehicle head's CheckOnBus and the street's CreaCar.
class Listener : public eng::ComponentOf<Listener> {
public:
    static constexpr const char* kClassName = "Listener";
    // Messages arrive by name, so a method missing from this list would leave its counter at 0.
    static void describe(eng::ClassBuilder<Listener>& b) {
        b.message<&Listener::CheckOnBus>("CheckOnBus");
        b.message<&Listener::CreaCar>("CreaCar");
    }
    // The roof test resets this for each case, while the street test lets cars add up over its
    // whole loop.
    int checks = 0;
    int cars = 0;
    void CheckOnBus() { ++checks; }
    void CreaCar() { ++cars; }
};

class VehicleParts : public WorldTest {
protected:
    void step(int n) {
        for (int i = 0; i < n; ++i) rt_.step();
    }
};

// The body starts at yaw 45, which no driving direction uses, so the parked case shows that an
// unknown tag leaves it unturned. Speed is in units per frame and the first frame counts: fwd
// covers 10 * 2 = 20, and bck ends at -20.
TEST_F(VehicleParts, RoadCarsDriveTheWayTheirTagSaysWhileVehiclesMay) {
    struct Case {
        const char* tag;
        float yaw;  // of its body "car"
        int spd;
    };
    for (const Case c : {Case{"fwd", 180, 2}, Case{"bck", 0, -2}, Case{"parked", 45, 0}}) {
        eng::GameObject* o = rt_.world.create(c.tag);
        o->setTag(c.tag);
        eng::GameObject* car = rt_.world.create("car", o);
        car->setLocalEuler({0, 45, 0});
        o->add<game::VehicleController>();
        step(10);
        EXPECT_FLOAT_EQ(car->localEuler().y, c.yaw) << c.tag;
        EXPECT_FLOAT_EQ(o->localPosition().x, 10.0f * static_cast<float>(c.spd)) << c.tag;
        // Holds the vehicles: five more frames must leave the position at the same 20, -20 or 0.
        rt_.context<game::ClassValues>().vehicleState = 1;
        step(5);
        EXPECT_FLOAT_EQ(o->localPosition().x, 10.0f * static_cast<float>(c.spd)) << c.tag << " drove while held";
        // The values are shared by all three cases, so the next car would be held from its first
        // frame without this.
        rt_.context<game::ClassValues>().vehicleState = 0;
    }
}

TEST_F(VehicleParts, AStreetCarCrossesItsStreetAndIsGone) {
    eng::GameObject* street = rt_.world.create("street");
    auto* listener = street->add<Listener>();
    const eng::GameObject* proto = rt_.resources.prefab("items/street_car");
    ASSERT_NE(proto, nullptr);
    bool outward = false, inward = false;
    // Several cars, because each picks its own direction and both have to turn up. Each one must
    // be gone before the next is made.
    for (int i = 0; i < 8; ++i) {
        eng::GameObject* car = rt_.world.instantiate(*proto, street);
        car->setActive(true);
        // Speed, place and heading are looked at only after one frame, which gives the component
        // its start.
        step(1);
        const auto* c = car->get<game::StreetCarController>();
        const eng::Vec3 p = car->localPosition();
        // The sign of speed is the direction and its size the distance per frame. The copy is also
        // needed below, when the car and its component no longer exist.
        const float pace = std::abs(c->speed);
        EXPECT_TRUE(pace > 0.55f && pace < 0.95f) << pace;
        EXPECT_FLOAT_EQ(p.x, 8);
        EXPECT_FLOAT_EQ(p.y, -17.8f);
        // It comes in at one end, facing the other.
        (c->speed > 0 ? outward : inward) = true;
        EXPECT_FLOAT_EQ(car->localEuler().y, c->speed > 0 ? 90.0f : 270.0f);
        const eng::ObjRef ref(car);
        // Long enough for 400 units at this car's own pace: at 0.8 that is 500 frames, plus 2 to
        // cover the rounding down and a frame at the end.
        step(static_cast<int>(400 / pace) + 2);
        EXPECT_FALSE(ref) << "car " << i << " still there";
    }
    EXPECT_TRUE(outward && inward) << "both ways, by chance";
    // One CreaCar per car, counted once the last car has gone.
    EXPECT_EQ(listener->cars, 8);
}

TEST_F(VehicleParts, AStreetCharacterWavesWhenItStartsAndWhenAsked) {
    eng::GameObject* person = rt_.world.instantiate(*rt_.resources.prefab("items/street_person"));
    person->setActive(true);
    step(1);
    auto* a = person->child("body")->get<eng::Animator>();
    EXPECT_EQ(a->currentState(), eng::Name("anim1"));
    // Moves the animator off anim1 first; otherwise the last check would pass even if SetHandAnim
    // did nothing. No step follows the message, so it has to act at once.
    a->play("rest");
    eng::send(person, eng::Name("SetHandAnim"));
    EXPECT_EQ(a->currentState(), eng::Name("anim1"));
}

// The choice is read from the store under "scoud" when CreaCses arrives, so it is set before each
// send. The shop's children are the two arrows plus the scooter, hence 3, with the scooter last as
// the newest.
TEST_F(VehicleParts, TheScooterOnShowIsTheChosenOneAndTheArrowsFollowThePart) {
    eng::GameObject* shop = rt_.world.create("shop");
    auto* store = shop->add<game::CreatePizzaStore>();
    for (int k = 0; k < 3; ++k) {
        const std::string path = "kvmoto/mo" + std::to_string(k);
        store->motos.push_back({path, eng::ObjRef(rt_.resources.prefab(path))});
    }
    eng::GameObject* left = rt_.world.create("left", shop);
    eng::GameObject* right = rt_.world.create("right", shop);
    // The order matters: the left arrow is first, and the cases below expect it for part 1 and the
    // right one for parts 0 and 5.
    store->arrows = {eng::ObjRef(left), eng::ObjRef(right)};
    store_.setInt("scoud", 2);
    eng::send(shop, eng::Name("CreaCses"));
    ASSERT_EQ(shop->children().size(), 3u);
    const eng::GameObject* shown = shop->children().back();
    EXPECT_EQ(shown->localPosition(), (eng::Vec3{-90, -33, 44}));
    EXPECT_FLOAT_EQ(shown->localEuler().y, 160);
    // Past the end of the three entries in motos, so the index must be checked before it is used.
    store_.setInt("scoud", 7);  // no such scooter: nothing more on show
    eng::send(shop, eng::Name("CreaCses"));
    EXPECT_EQ(shop->children().size(), 3u);

    struct Case {
        int part;
        bool left, right;
    };
    for (const Case c : {Case{1, true, false}, Case{0, false, true}, Case{5, false, true}}) {
        eng::send(shop, eng::Name("SetActivePart"), c.part);
        EXPECT_EQ(left->activeSelf(), c.left) << c.part;
        EXPECT_EQ(right->activeSelf(), c.right) << c.part;
    }
}

// The listener sits on the parent of the watcher's object, so a check counts only if it is sent up
// to the head.
TEST_F(VehicleParts, TheRoofWatcherAsksOnlyWhenHighUpWithoutARoofBelow) {
    eng::GameObject* head = rt_.world.create("v");
    auto* listener = head->add<Listener>();
    eng::GameObject* s = rt_.world.create("s", head);
    eng::GameObject* chc = rt_.world.create("chc", s);
    s->add<game::OnBusCheck>()->chc = eng::ObjRef(chc);
    // The tag is a parameter so that the same slab can also be something that is not a roof. It is
    // 2 thick around y 45, so its top is at 46, the height of the high cases.
    const auto roof = [&](const char* tag) {
        eng::GameObject* r = rt_.world.create("roof");
        r->setTag(tag);
        r->setLocalPosition({0, 45, 0});
        r->add<eng::Volume>()->size = {200, 2, 24};
        return r;
    };
    // The engel row has something below but still expects a check: the tag decides, not the mere
    // presence of a volume. The expected 1 in 25 frames also means that the watcher must not ask
    // every frame.
    struct Case {
        float height;
        const char* below;  // tag of what lies under it, or nothing
        int checks;         // CheckOnBus sent in 25 frames
    };
    for (const Case c : {Case{46, "roof", 0}, Case{46, nullptr, 1}, Case{46, "engel", 1}, Case{30, nullptr, 0}}) {
        listener->checks = 0;
        s->setLocalPosition({0, c.height, 0});
        eng::GameObject* r = c.below ? roof(c.below) : nullptr;
        step(25);
        EXPECT_EQ(listener->checks, c.checks) << c.height << " over " << (c.below ? c.below : "nothing");
        // Left in place, the first row's roof would still lie under the second, which expects
        // nothing there.
        if (r) rt_.world.destroy(r);
    }
}

}  // namespace
}  // namespace worldtest
