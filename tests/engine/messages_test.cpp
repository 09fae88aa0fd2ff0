// Named messages: delivered at once to every component of the target that answers.
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using namespace eng::literals;

TEST_F(EngineTest, MessageReachesEveryAnsweringComponent) {
    eng::GameObject* o = probed("target", "a");
    o->setActive(false);
    o->add<Probe>()->label = "b";
    o->add<Echo>();
    o->setActive(true);
    o->get<Probe>()->setEnabled(false);  // disabled components still answer
    take();
    EXPECT_TRUE(eng::send(o, "Ping"_n));
    // Both probes answer although they are of the same class, and the replies come in the order in
    // which the components were added.
    EXPECT_THAT(take(), ElementsAre("a:Ping", "b:Ping", "echo:Ping"));
}

TEST_F(EngineTest, MessageArgumentsArriveTyped) {
    eng::GameObject* o = probed("t", "t");
    take();
    eng::send(o, "Count"_n, 3);
    // The literal reaches a handler that takes a std::string, so text needs no conversion by the
    // sender.
    eng::send(o, "Say"_n, "track7");
    EXPECT_THAT(take(), ElementsAre("t:Count 3", "t:Say track7"));
    EXPECT_EQ(o->get<Probe>()->total, 3);
}

// The result of send() tells whether some component declares the message, not whether a handler
// ran. A missing name and a null target give false; a wrong argument type gives true with no call.
TEST_F(EngineTest, UnansweredAndMistypedMessagesDoNothing) {
    eng::GameObject* o = probed("t", "t");
    take();
    EXPECT_FALSE(eng::send(o, "NobodyAnswersThis"_n));
    EXPECT_FALSE(eng::send(nullptr, "Ping"_n));
    EXPECT_TRUE(eng::send(o, "Count"_n, "not a number")) << "answered, but the handler is not called";
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(o->get<Probe>()->total, 0);
}

// Unlike a disabled component, an inactive object does not answer at all, and send() returns
// false.
TEST_F(EngineTest, InactiveTargetsHearNothing) {
    eng::GameObject* o = probed("t", "t");
    o->setActive(false);
    take();
    EXPECT_FALSE(eng::send(o, "Ping"_n));
    EXPECT_EQ(o->get<Probe>()->pings, 0);
}

TEST_F(EngineTest, NamesInternOnce) {
    const eng::Name a{"JoinTrack"};
    // Built at run time, so its characters lie elsewhere than the literal's and equality must come
    // from the text.
    const eng::Name b{std::string("Join") + "Track"};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, "JoinTrack"_n);
    EXPECT_NE(a, eng::Name("JoinTrac"));
    EXPECT_EQ(a.str(), "JoinTrack");
    EXPECT_TRUE(eng::Name().empty());
}

// The second object is a child of the first: a broadcast goes down the tree, parent before child,
// and skips inactive objects.
TEST_F(EngineTest, BroadcastReachesActiveAnsweringObjects) {
    probed("one", "1");
    probed("two", "2", rt_.world.findRoot("one"));
    eng::GameObject* off = probed("off", "x");
    off->setActive(false);
    take();
    rt_.broadcast("Ping"_n);
    EXPECT_THAT(take(), ElementsAre("1:Ping", "2:Ping"));
}

}  // namespace
}  // namespace enginetest
