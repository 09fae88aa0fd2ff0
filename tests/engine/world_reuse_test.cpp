// The world keeps what deleted objects held and reuses its own scratch
// lists (see World, recycled_memory.h): whatever was there before, a new
// object, a copy of a template and the hooks of a switch come out as if
// everything were new.
#include <string>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/allocation_count.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

// Switches another object on and off with itself.
class Switcher : public eng::ComponentOf<Switcher> {
public:
    static constexpr const char* kClassName = "Switcher";
    eng::ObjRef target;
    void onEnable() override {
        if (eng::GameObject* t = target.get()) t->setActive(true);
    }
    void onDisable() override {
        if (eng::GameObject* t = target.get()) t->setActive(false);
    }
};

// Everything a copy takes over from its template, one line per object, depth first.
void describeTree(const eng::GameObject& o, const std::string& indent, std::vector<std::string>& out) {
    std::string line = indent + o.name() + " tag=" + o.tag() + (o.activeSelf() ? " on" : " off");
    const eng::Vec3 p = o.localPosition(), s = o.localScale();
    line += " pos=" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
    line += " scale=" + std::to_string(s.x);
    for (const auto& c : o.components()) line += std::string(" ") + c->info().name;
    if (const Probe* probe = o.get<Probe>()) line += " label=" + probe->label;
    out.push_back(line);
    for (const eng::GameObject* c : o.children()) describeTree(*c, indent + "  ", out);
}

std::vector<std::string> describeTree(const eng::GameObject& o) {
    std::vector<std::string> out;
    describeTree(o, "", out);
    return out;
}

// A tree of many objects with several parts each, to leave behind once deleted.
eng::GameObject* bushyTree(eng::World& world, int depth) {
    eng::GameObject* o = world.create("bush");
    o->setTag("bushy");
    o->setLocalScale({3, 3, 3});
    o->setLocalPosition({7, 8, 9});
    o->add<Probe>()->label = "old";
    o->add<Echo>();
    o->add<eng::Volume>();
    for (int i = 0; depth > 0 && i < 6; ++i) bushyTree(world, depth - 1)->setParent(o);
    return o;
}

TEST_F(EngineTest, ObjectsMadeAfterDeletionsStartClean) {
    std::vector<eng::ObjRef> old;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* b = bushyTree(rt_.world, 2);
        b->setActive(false);
        b->setSurvivesSceneLoad(true);
        b->setLocalEuler({10, 20, 30});
        old.emplace_back(b);
        rt_.world.destroy(b);
    }
    rt_.step();
    for (const eng::ObjRef& r : old) EXPECT_FALSE(r);

    for (int i = 0; i < 50; ++i) {
        eng::GameObject* o = rt_.world.create("fresh" + std::to_string(i));
        EXPECT_EQ(o->name(), "fresh" + std::to_string(i));
        EXPECT_EQ(o->tag(), "");
        EXPECT_TRUE(o->activeSelf());
        EXPECT_TRUE(o->activeInHierarchy());
        EXPECT_EQ(o->parent(), nullptr);
        EXPECT_TRUE(o->children().empty());
        EXPECT_TRUE(o->components().empty());
        EXPECT_EQ(o->localPosition(), (eng::Vec3{0, 0, 0}));
        EXPECT_EQ(o->localEuler(), (eng::Vec3{0, 0, 0}));
        EXPECT_EQ(o->localScale(), (eng::Vec3{1, 1, 1}));
        EXPECT_FALSE(o->survivesSceneLoad());
        EXPECT_FALSE(o->pendingDestroy());
        EXPECT_FALSE(o->isPrototype());
        EXPECT_EQ(rt_.world.find("fresh" + std::to_string(i)), o);
    }
    eng::GameObject* proto = rt_.world.createPrototype("template");
    EXPECT_TRUE(proto->isPrototype());
    EXPECT_FALSE(proto->activeInHierarchy());
    EXPECT_TRUE(proto->components().empty());
}

TEST_F(EngineTest, CopiesMadeAfterDeletionsMatchTheirTemplate) {
    eng::GameObject* proto = rt_.world.createPrototype("block");
    proto->setLocalPosition({100, 0, -25});
    eng::GameObject* a = rt_.world.createPrototype("a", proto);
    a->setTag("gold");
    a->setActive(false);
    eng::GameObject* b = rt_.world.createPrototype("b", proto);
    b->setLocalScale({2, 1, 1});
    eng::GameObject* c = rt_.world.createPrototype("c", b);
    auto* pa = a->add<Probe>();
    pa->label = "x";
    pa->buddy = eng::ObjRef(c);
    b->add<eng::Volume>();
    b->add<Echo>();
    c->add<Probe>()->label = "y";
    const std::vector<std::string> expected = describeTree(*proto);

    // Copies of it laid and deleted among bigger trees, as blocks come and go.
    for (int round = 0; round < 3; ++round) {
        rt_.world.destroy(bushyTree(rt_.world, 2));
        rt_.world.destroy(rt_.world.instantiate(*proto));
        rt_.step();
        eng::GameObject* copy = rt_.world.instantiate(*proto);
        EXPECT_EQ(describeTree(*copy), expected) << "round " << round;
        EXPECT_EQ(copy->find("a")->get<Probe>()->buddy.get(), copy->find("b/c")) << "round " << round;
        EXPECT_FALSE(copy->find("a")->activeInHierarchy());
        EXPECT_TRUE(copy->find("b/c")->activeInHierarchy());
        rt_.world.destroy(copy);
    }
}

TEST_F(EngineTest, HooksThatSwitchOtherObjectsWhileSwitchingAllRun) {
    // Switching the parent on runs a's hooks, which switch q on, and b's,
    // which switch r (more objects than are left to do) on: their hooks run
    // in the middle, and those of the objects after them still run after.
    // Off again, alike.
    const auto offTree = [&](const std::string& name, int probes) {
        eng::GameObject* t = rt_.world.create(name);
        t->setActive(false);
        for (int i = 1; i <= probes; ++i) probed(name + std::to_string(i), name + std::to_string(i), t);
        return t;
    };
    eng::GameObject* q = offTree("q", 1);
    eng::GameObject* r = offTree("r", 4);
    eng::GameObject* parent = rt_.world.create("parent");
    parent->setActive(false);
    probed("a", "a", parent)->add<Switcher>()->target = eng::ObjRef(q);
    probed("b", "b", parent)->add<Switcher>()->target = eng::ObjRef(r);
    probed("c", "c", parent);
    take();

    parent->setActive(true);
    EXPECT_THAT(take(), ElementsAre("a:awake", "a:enable", "q1:awake", "q1:enable",                  //
                                    "b:awake", "b:enable", "r1:awake", "r1:enable", "r2:awake",      //
                                    "r2:enable", "r3:awake", "r3:enable", "r4:awake", "r4:enable",  //
                                    "c:awake", "c:enable"));
    EXPECT_TRUE(q->find("q1")->activeInHierarchy());
    EXPECT_TRUE(r->find("r4")->activeInHierarchy());

    parent->setActive(false);
    EXPECT_THAT(take(), ElementsAre("a:disable", "q1:disable", "b:disable", "r1:disable", "r2:disable",
                                    "r3:disable", "r4:disable", "c:disable"));
    EXPECT_FALSE(q->find("q1")->activeInHierarchy());
    EXPECT_FALSE(r->find("r4")->activeInHierarchy());
    EXPECT_FALSE(parent->find("c")->activeInHierarchy());
}

TEST_F(EngineTest, CopiesInKeptObjectsTakeLongerNamesAndMorePartsWithoutAllocating) {
    if (!eng::kReuseMemory) GTEST_SKIP() << "nothing is kept in this build";
    // "few": a root of 5 parts of 2 each, short names (16 objects); "many":
    // a root of 12 parts named at length after they were made (13 objects),
    // so a copy of it fits in what a copy of "few" leaves behind only if
    // every copy gets room for the longest name and the most parts.
    eng::GameObject* few = rt_.world.createPrototype("few");
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* part = rt_.world.createPrototype("p", few);
        rt_.world.createPrototype("q", part);
        rt_.world.createPrototype("r", part);
    }
    eng::GameObject* many = rt_.world.createPrototype("many");
    for (int i = 0; i < 12; ++i)
        rt_.world.createPrototype("m", many)->setName("a part named well past any short name " + std::to_string(i));
    many->setTag("a tag longer than the short ones");
    const std::vector<std::string> expected = describeTree(*many);

    rt_.world.destroy(rt_.world.instantiate(*few));
    rt_.step();
    eng::GameObject* copy = nullptr;
    EXPECT_EQ(testsupport::allocationsDuring([&] { copy = rt_.world.instantiate(*many); }), 0);
    EXPECT_EQ(describeTree(*copy), expected);
}

}  // namespace
}  // namespace enginetest
