// Coins and pickups on the course and the rider's pickup collector: the
// rising coin sounds, what the collector takes at which height, the magnet's
// pull, double coins, groups of coins coming alive, bobbing pickups and
// short-lived effects.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/rider/char_collider_controller.h"
#include "game/rider/coin_controller.h"
#include "game/rider/coin_header.h"
#include "game/rider/coin_taker.h"
#include "game/rider/magnet_controller.h"
#include "game/rider/planor_controller.h"
#include "tests/rider/run_fixture.h"

namespace ridertest {
namespace {

// Notes the pickup codes that reach the rider's trigger volume and the clock
// notices that reach the HUD.
class PickupSpy : public eng::ComponentOf<PickupSpy> {
public:
    static constexpr const char* kClassName = "PickupSpy";
    // Binds the message names to the methods, so that sending "Takeid" or "AddTimeBooster" to the
    // object that carries this component reaches the spy.
    static void describe(eng::ClassBuilder<PickupSpy>& b) {
        b.message<&PickupSpy::Takeid>("Takeid");
        b.message<&PickupSpy::AddTimeBooster>("AddTimeBooster");
    }
    // Kept in order of arrival and never cleared. Comparing it with a one-element list therefore
    // checks the code and also that the pickup was not reported twice.
    std::vector<int> codes;
    int clocks = 0;
    void Takeid(int code) { codes.push_back(code); }
    void AddTimeBooster() { ++clocks; }
};

// The first clip stands here twice, so the pitch rises from the third coin on. Nine coins use up
// the list, and a tenth in the same streak wraps round to its start.
const std::vector<std::string> kSequence = {"coso/surfcoin", "coso/surfcoin", "coso/co1", "coso/co2", "coso/co3",
                                            "coso/co4",      "coso/co5",      "coso/co6", "coso/co7"};

class CoinsTest : public RunFixture {
protected:
    game::CoinTaker& taker() { return *at("h/v/s/chr/collector")->get<game::CoinTaker>(); }
    eng::GameObject* mac() { return at("h/v/s/chr/vhr/mac"); }

    // A copy of a template, `ahead` units in front of the rider (world x),
    // at height y in lane z.
    eng::GameObject* put(const char* path, float ahead, float y = 0, float z = 0, eng::GameObject* parent = nullptr) {
        eng::GameObject* proto = rt().resources.prefab(path);
        EXPECT_NE(proto, nullptr) << path;
        eng::GameObject* o = rt().world.instantiate(*proto, parent);
        // Placed after it has its parent, and in world coordinates, so `ahead` and the lane mean
        // the same with or without a parent. The rider's x is read at the call: coins put without
        // a step in between are all measured from one point.
        o->setWorldPosition({riderX() + ahead, y, z});
        return o;
    }
    eng::GameObject* coin(float ahead, float y = 0, float z = 0) { return put("items/coin", ahead, y, z); }

    // The coin clips heard so far, in order.
    std::vector<std::string> coinSounds() {
        std::vector<std::string> out;
        // Only names that begin with "coso/" pass, so other clips such as "fx/pickup" cannot
        // disturb the comparison with the coin sequence.
        for (const std::string& c : audio.history())
            if (c.rfind("coso/", 0) == 0) out.push_back(c);
        return out;
    }
    int count(const std::string& clip) {
        int n = 0;
        for (const std::string& c : audio.history()) n += c == clip ? 1 : 0;
        return n;
    }
    // Hands back the spy that is already on the object, if there is one. A second component would
    // receive the same messages and split what a test reads between two lists.
    PickupSpy& spyOnPickups(eng::GameObject* o) {
        if (auto* s = o->get<PickupSpy>()) return *s;
        return *o->add<PickupSpy>();
    }
};

TEST_F(CoinsTest, NineQuickCoinsRiseThroughTheSequenceAndTheTenthStartsAgain) {
    startRun();
    withoutProbe();
    // The rider covers 11 units a frame, so 22 units are two frames. The last coin lies at 60 + 22
    // * 9 = 258, which is about 24 frames away and well inside the 40 stepped below.
    for (int i = 0; i < 10; ++i) coin(60 + 22.0f * i);  // one every second frame
    step(40);
    EXPECT_EQ(values().collect, 10);
    std::vector<std::string> want = kSequence;
    want.push_back("coso/surfcoin");
    EXPECT_EQ(coinSounds(), want);
}

struct GapCase {
    int frames;         // between the third and the fourth coin
    const char* fourth;  // the clip the fourth coin plays
};

std::ostream& operator<<(std::ostream& os, const GapCase& c) { return os << c.frames << " frames"; }

class CoinGap : public CoinsTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(CoinGap, SevenFramesWithoutACoinRestartTheSequence) {
    startRun();
    withoutProbe();
    for (int i = 0; i < 3; ++i) coin(60 + 22.0f * i);
    // The third coin lies at 60 + 44 = 104, and each frame of the gap adds 11 units: 6 frames put
    // the fourth at 170, 7 frames at 181. Those two cases enclose the limit, as the first still
    // continues the sequence and the second restarts it.
    coin(60 + 44.0f + 11.0f * static_cast<float>(GetParam().frames));
    step(60);
    EXPECT_EQ(values().collect, 4);
    EXPECT_EQ(coinSounds(), (std::vector<std::string>{"coso/surfcoin", "coso/surfcoin", "coso/co1", GetParam().fourth}));
    // Even with the 12-frame gap the last coin, at 236, is met after about 22 of the 60 frames.
    // The quiet stretch after it is far longer than the seven frames that end a sequence.
    EXPECT_EQ(taker().coid, 0) << "the sequence has restarted by now";
}

INSTANTIATE_TEST_SUITE_P(Gaps, CoinGap,
                         ::testing::Values(GapCase{6, "coso/co2"}, GapCase{7, "coso/surfcoin"},
                                           GapCase{12, "coso/surfcoin"}));

TEST_F(CoinsTest, WithSoundEffectsOffPickupsStillCount) {
    // A stored 1 means effects are off. It is written before the run starts, and the two sources
    // checked at the end are then muted.
    store.setInt("Fx", 1);
    startRun();
    MessageSpy& cam = spyOn(camera());
    for (int i = 0; i < 3; ++i) coin(60 + 22.0f * i);
    // At 200 units it is reached after about 19 frames, behind the three coins and inside the 30
    // stepped.
    put("gifts/0", 200);  // the magnet
    step(30);
    EXPECT_EQ(values().collect, 3);
    EXPECT_EQ(collider()->get<game::CharColliderController>()->mag, 1);
    EXPECT_EQ(cam.of("DrawBar"), std::vector<int>{1});
    EXPECT_TRUE(coinSounds().empty());
    EXPECT_EQ(count("fx/pickup"), 0);
    // Fatal on failure, because the next line reads through this reference.
    ASSERT_NE(taker().coso.get(), nullptr);
    EXPECT_TRUE(taker().coso->mute);
    EXPECT_TRUE(taker().boso->mute);
}

struct PickupCase {
    const char* path;
    const char* tag;
    int code;
};

std::ostream& operator<<(std::ostream& os, const PickupCase& c) { return os << c.path; }

class PickupTable : public CoinsTest, public ::testing::WithParamInterface<PickupCase> {};

// Whether the forward probe or the collector meets it first, a pickup in the
// rider's lane is taken once, with the pickup sound.
TEST_P(PickupTable, ThePickupInTheLaneGivesItsCode) {
    const PickupCase& c = GetParam();
    startRun();
    PickupSpy& spy = spyOnPickups(collider());
    // An ObjRef turns false once its object is destroyed, where a plain pointer would dangle. That
    // is how the checks below can ask whether each pickup is gone.
    const eng::ObjRef side(put(c.path, 150, 0, 30));  // the next lane: left alone
    const eng::ObjRef gift(put(c.path, 150));
    EXPECT_EQ(gift->tag(), c.tag);
    // 30 frames carry the rider 330 units, well past both pickups at 150. The one in the side lane
    // has been passed by then, not merely not reached yet.
    step(30);
    EXPECT_FALSE(gift);
    EXPECT_TRUE(side);
    EXPECT_EQ(spy.codes, std::vector<int>{c.code});
    EXPECT_EQ(count("fx/pickup"), 1);
}

// The code goes with the tag, not with the template: gifts/0 and items/magnet are both "mag" and
// give 2, gifts/2 and items/shield are both "shi" and give 6. The tags x2 and gx2 look alike but
// have codes of their own, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Gifts, PickupTable,
                         ::testing::Values(PickupCase{"gifts/0", "mag", 2}, PickupCase{"gifts/1", "x2", 3},
                                           PickupCase{"gifts/2", "shi", 6}, PickupCase{"gifts/3", "gx2", 4},
                                           PickupCase{"gifts/4", "money", 9}, PickupCase{"gifts/8", "ticket", 8},
                                           PickupCase{"items/pizza", "pizza", 5}, PickupCase{"items/magnet", "mag", 2},
                                           PickupCase{"items/shield", "shi", 6}));

struct HeightCase {
    const char* what;
    const char* path;
    float y;
    // Escape only stands for "no move" in the table; the test never presses it.
    eng::Key move;  // Escape: ride on
    bool taken;
};

std::ostream& operator<<(std::ostream& os, const HeightCase& c) { return os << c.what; }

class TakenAtHeight : public CoinsTest, public ::testing::WithParamInterface<HeightCase> {};

// The collector rides at the height of the rider's trigger volume.
TEST_P(TakenAtHeight, TheCollectorTakesWhatTheRiderReaches) {
    const HeightCase& c = GetParam();
    startRun();
    withoutProbe();
    // 130 units are about 12 frames of riding, so a jump or duck that begins now is under way when
    // the rider gets there. The 20 frames below take the rider 220 units, beyond the object.
    const eng::ObjRef o(put(c.path, 130, c.y));
    if (c.move != eng::Key::Escape) {
        rt().input.pressKey(c.move);
    }
    step(20);
    EXPECT_EQ(!o, c.taken);
}

// The coin rows work in pairs: a jump misses the coin at 0 and takes the one at 14, riding does
// the reverse. The last row shows that a magnet at 0 is still taken in a jump that misses a coin
// at the same height.
INSTANTIATE_TEST_SUITE_P(
    Heights, TakenAtHeight,
    ::testing::Values(HeightCase{"road coin, riding", "items/coin", 0, eng::Key::Escape, true},
                      HeightCase{"road coin, ducking", "items/coin", 0, eng::Key::S, true},
                      HeightCase{"road coin, jumping", "items/coin", 0, eng::Key::W, false},
                      HeightCase{"arc coin, riding", "items/coin", 14, eng::Key::Escape, false},
                      HeightCase{"arc coin, jumping", "items/coin", 14, eng::Key::W, true},
                      HeightCase{"roof coin, riding", "items/coin", 46, eng::Key::Escape, false},
                      HeightCase{"magnet, ducking", "gifts/0", 0, eng::Key::S, true},
                      HeightCase{"magnet, jumping", "gifts/0", 0, eng::Key::W, true}));

TEST_F(CoinsTest, ACoinTheRiderAndTheCollectorMeetTogetherCountsOnce) {
    startRun();
    withoutProbe();
    // Right where both volumes are: they touch it in the same step.
    eng::GameObject* c = coin(0, 4);
    c->setWorldPosition({riderX() + 11, 4, 0});
    // The second step gives a late second count from the other volume the chance to show up.
    step(2);
    EXPECT_EQ(values().collect, 1);
}

TEST_F(CoinsTest, AClockIsTakenByTheRiderAndClearedAfterIt) {
    startRun();
    PickupSpy& hud = spyOnPickups(rt().world.findRoot("hud")->child("onfree"));
    PickupSpy& taken = spyOnPickups(collider());
    const eng::ObjRef clock(put("items/clock", 150));
    EXPECT_EQ(clock->tag(), "time");
    step(14);  // the rider's volume is inside it now
    EXPECT_EQ(hud.clocks, 1);
    EXPECT_TRUE(clock);
    // The clock outlives the moment it is counted, so these frames also check that the rider's
    // volume does not count it again while passing through.
    step(10);
    EXPECT_FALSE(clock) << "its \"ec\" volume has been met";
    EXPECT_EQ(hud.clocks, 1);
    EXPECT_TRUE(taken.codes.empty()) << "a clock is no pickup code";
}

struct MagnetCase {
    float rise;  // above the magnet target
    bool flies;
};

std::ostream& operator<<(std::ostream& os, const MagnetCase& c) { return os << "rise " << c.rise; }

class MagnetReach : public CoinsTest, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(MagnetReach, PullsCoinsNearlyLevelWithTheRider) {
    startRun();
    withoutProbe();
    values().isMagnet = 1;
    // Measured from the magnet target's present height, so the table's limits hold wherever the
    // rider sits. A rise of 64 is already too high and 63.5 is not; below the rider, -70 is out of
    // reach.
    const float y = mac()->worldPosition().y + GetParam().rise;
    const eng::ObjRef c(coin(300, y));
    // The coin gets two steps to start and choose its state before its x is noted. From then on x
    // shrinks only if the coin flies, since a waiting coin stands still while the rider comes to
    // it.
    step(2);
    const float start = c->worldPosition().x;
    step(5);
    auto* cc = c->get<game::CoinController>();
    EXPECT_EQ(cc->state, GetParam().flies ? game::CoinController::kFlying : game::CoinController::kWatching);
    EXPECT_EQ(c->worldPosition().x < start, GetParam().flies);
    // By now 37 frames, or 407 units, have gone by, so the rider has passed the spot at 300. A
    // coin that did not fly has been missed and the count stays 0.
    step(30);
    EXPECT_EQ(values().collect, GetParam().flies ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, MagnetReach,
                         ::testing::Values(MagnetCase{80, false}, MagnetCase{64, false}, MagnetCase{63.5f, true},
                                           MagnetCase{30, true}, MagnetCase{0, true}, MagnetCase{-70, false}));

TEST_F(CoinsTest, AHighCoinFliesOnceTheRiderComesLevel) {
    startRun();
    withoutProbe();
    values().isMagnet = 1;
    const eng::ObjRef c(coin(300, mac()->worldPosition().y + 80));
    step(10);
    EXPECT_NE(c->get<game::CoinController>()->state, game::CoinController::kFlying);
    // The rider rises to the coin's height (a rooftop, a high jump).
    const eng::Vec3 p = rider()->localPosition();
    // Lifting the rider by the same 80 units brings the rise from 80 to about 0. A coin that was
    // refused at first is therefore tested again while it waits, not judged once for good.
    rider()->setLocalPosition({p.x, p.y + 80, p.z});
    step(1);
    EXPECT_EQ(c->get<game::CoinController>()->state, game::CoinController::kFlying);
    step(20);
    EXPECT_FALSE(c);
    EXPECT_EQ(values().collect, 1);
}

TEST_F(CoinsTest, FlightAcceleratesAndEndsWithoutTheMagnetOnlyForCoinsNotYetFlying) {
    startRun();
    withoutProbe();
    values().isMagnet = 1;
    const eng::ObjRef flying(coin(400));
    const eng::ObjRef far(coin(1200));  // beyond the magnet's reach: only watching
    step(3);
    ASSERT_EQ(flying->get<game::CoinController>()->state, game::CoinController::kFlying);
    EXPECT_EQ(far->get<game::CoinController>()->state, game::CoinController::kWatching);
    const int speed = flying->get<game::CoinController>()->speed;
    // Switched off while one coin flies and the other only watches. The flying one must keep its
    // state and still gain 2 in speed in the next step, the watching one must drop back to idle.
    values().isMagnet = 0;
    step(1);
    EXPECT_EQ(flying->get<game::CoinController>()->state, game::CoinController::kFlying) << "a flying coin flies on";
    EXPECT_EQ(flying->get<game::CoinController>()->speed, speed + 2);
    EXPECT_EQ(far->get<game::CoinController>()->state, game::CoinController::kIdle);
    step(20);
    EXPECT_FALSE(flying);
    EXPECT_TRUE(far);
}

TEST_F(CoinsTest, DoubleCoinsStandTwiceAndTheDoublesGoWhenTheBoosterEnds) {
    startRun();
    eng::GameObject* block = rt().world.create("block");
    // Far enough ahead that the rider, at 11 units a frame, takes none of these coins during the
    // few steps of the test; a coin taken would upset the child counts.
    block->setWorldPosition({riderX() + 2000, 0, 0});
    eng::GameObject* a = put("items/coin", 2000, 0, 0, block);
    eng::GameObject* b = put("items/coin", 2080, 0, 30, block);
    eng::GameObject* arc = put("items/coin", 2160, 12, -30, block);
    arc->setName("cnnc0");  // a coin of a jump arc makes no double
    step(1);
    // Noted before the doubling, because a coin is shifted to make room for its double and has to
    // return to exactly this place.
    const eng::Vec3 pa = a->localPosition(), parc = arc->localPosition();

    values().gmp = 2;
    step(1);
    // Three coins and two doubles. The arc coin adds none.
    ASSERT_EQ(block->childCount(), 5u);
    for (eng::GameObject* coinObj : {a, b}) {
        eng::GameObject* twin = coinObj->get<game::CoinController>()->icpy.get();
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->name(), "c");
        EXPECT_EQ(twin->parent(), block);
        EXPECT_NEAR(twin->localPosition().z - coinObj->localPosition().z, 8, 1e-4) << "8 apart across the road";
        EXPECT_NEAR(twin->localPosition().x - coinObj->localPosition().x, 10, 1e-4);
        EXPECT_TRUE(twin->hasTag("gold"));
    }
    // The coin moves 4 one way and its double stands 8 the other way from there, so the pair lies
    // at -4 and +4 around the old place.
    EXPECT_NEAR(a->localPosition().z, pa.z - 4, 1e-4);
    EXPECT_EQ(arc->localPosition().z, parc.z);
    step(5);
    EXPECT_EQ(block->childCount(), 5u) << "a double makes no double of its own";

    // One pair loses its coin before the booster ends: its double goes too.
    const eng::ObjRef twinB(b->get<game::CoinController>()->icpy);
    rt().world.destroy(b);
    step(1);
    values().gmp = 0;
    step(2);
    EXPECT_FALSE(twinB);
    ASSERT_EQ(block->childCount(), 2u) << "only the coins are left";
    EXPECT_NEAR(a->localPosition().z, pa.z, 1e-4);
    EXPECT_NEAR(a->localPosition().x, pa.x, 1e-4);
}

TEST_F(CoinsTest, TheRiderTakesBothCoinsOfAPair) {
    startRun();
    withoutProbe();
    // The last coin is at 460 and its double 10 further on; 60 frames cover 660 units, enough for
    // all six.
    for (int i = 0; i < 3; ++i) coin(300 + 80.0f * i);
    values().gmp = 2;
    step(60);
    EXPECT_EQ(values().collect, 6);
}

TEST_F(CoinsTest, CoinsTurnAndEachStartsTwentyDegreesOnFromTheLast) {
    startRun();
    // coinRx is shared by all coins: each one that starts takes it and moves it on by 20. From 300
    // the four coins get 300, 320, 340 and 0, which leaves 20, and the first turn adds 5 to each.
    values().coinRx = 300;
    std::vector<eng::GameObject*> coins;
    for (int i = 0; i < 4; ++i) coins.push_back(coin(5000 + 100.0f * i));
    eng::GameObject* other = coin(5600);
    // Renamed before the first step, because the start is where the phase is handed out. The
    // doubles of the booster carry the name "c" too. This one goes from 77 to 82 and leaves coinRx
    // alone.
    other->setName("c");
    other->get<game::CoinController>()->ax = 77;
    step(1);  // they start, then turn one step
    EXPECT_EQ(coins[0]->get<game::CoinController>()->ax, 305);
    EXPECT_EQ(coins[1]->get<game::CoinController>()->ax, 325);
    EXPECT_EQ(coins[2]->get<game::CoinController>()->ax, 345);
    EXPECT_EQ(coins[3]->get<game::CoinController>()->ax, 5) << "past 340 the phase starts over at 0";
    EXPECT_EQ(values().coinRx, 20);
    EXPECT_EQ(other->get<game::CoinController>()->ax, 82) << "not a coin: keeps its angle";
    EXPECT_EQ(other->get<game::CoinController>()->ireal, 2);
    // 72 * 5 = 360, so the value must come back to 305 and not grow to 665.
    step(72);  // 72 steps of 5 degrees: a whole turn
    EXPECT_EQ(coins[0]->get<game::CoinController>()->ax, 305);
    EXPECT_FLOAT_EQ(coins[0]->localEuler().y, 305);
}

TEST_F(CoinsTest, AGroupSwitchesItsCoinsOnWithinSixThousandAheadOfTheCamera) {
    startRun();
    const float cam = camera()->worldPosition().x;
    auto group = [&](float x) {
        eng::GameObject* g = rt().world.create("hCoins");
        g->setWorldPosition({x, 0, 0});
        g->add<game::CoinHeader>();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* c = rt().world.instantiate(*rt().resources.prefab("items/coin"), g);
            c->setLocalPosition({80.0f * i, 60, 0});
            // The coins start switched off, so an active coin later can only be the group's doing.
            c->setActive(false);
        }
        return g;
    };
    // The group's own position decides, not that of each coin: the last coin here stands 160
    // further, beyond 6000, and is still switched on with the others.
    eng::GameObject* near = group(cam + 5990);
    eng::GameObject* far = group(cam + 6100);
    eng::GameObject* behind = group(cam - 10);
    step(1);
    for (eng::GameObject* c : near->children()) EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(near->get<game::CoinHeader>()->state, 1);
    for (eng::GameObject* c : far->children()) EXPECT_FALSE(c->activeSelf());
    // After 13 steps in all the camera has gained 143 units, which brings the far group from 6100
    // to 5957 ahead, inside the limit. The group behind only falls further back and stays off.
    step(12);  // the camera is 132 further on
    for (eng::GameObject* c : far->children()) EXPECT_TRUE(c->activeSelf());
    for (eng::GameObject* c : behind->children()) EXPECT_FALSE(c->activeSelf());
}

// Steps the whole run and returns the height above the starting point after each frame, so ys[i]
// is the height after i + 1 steps. The object starts at 10 rather than 0 to show that the bobbing
// is added to its own height.
template <class Bob>
std::vector<float> bobHeights(eng::Runtime& rt, int frames) {
    eng::GameObject* o = rt.world.create("bob");
    o->setLocalPosition({0, 10, 0});
    o->add<Bob>();
    std::vector<float> ys;
    for (int i = 0; i < frames; ++i) {
        rt.step();
        ys.push_back(o->localPosition().y - 10);
    }
    return ys;
}

TEST_F(CoinsTest, PickupsBobUpAndBackEvery32Frames) {
    startRun();
    // Both kinds share one rhythm of 15 + 1 + 15 + 1 = 32 frames and differ only in height: 4.5 is
    // 0.3 a frame, 15 is 1 a frame. One frame down from the top they stand at 4.2 and 14.
    for (const auto& [ys, top] : {std::pair{bobHeights<game::MagnetController>(rt(), 64), 4.5f},
                                  std::pair{bobHeights<game::PlanorController>(rt(), 64), 15.0f}}) {
        EXPECT_NEAR(ys[14], top, 1e-3) << "15 frames up";
        EXPECT_NEAR(ys[15], top, 1e-3) << "one frame at the top";
        EXPECT_NEAR(ys[16], top * 14 / 15, 1e-3);
        EXPECT_NEAR(ys[30], 0, 1e-3) << "15 frames down";
        EXPECT_NEAR(ys[31], 0, 1e-3) << "one frame at the bottom";
        EXPECT_NEAR(ys[32], ys[0], 1e-3) << "and again";
        EXPECT_NEAR(ys[46], top, 1e-3);
    }
}

TEST_F(CoinsTest, TheConfettiDeletesItselfAfter40Frames) {
    startRun();
    const eng::ObjRef confetti(rt().world.instantiate(*rt().resources.prefab("objects/confet"), camera()));
    // Checked on both sides of the limit: still there after 39 steps, gone with the 40th.
    step(39);
    EXPECT_TRUE(confetti);
    step(1);
    EXPECT_FALSE(confetti);
}

}  // namespace
}  // namespace ridertest
