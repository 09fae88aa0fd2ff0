// The scooter model's character codes: what each code plays on the model and
// the character depends on the state the model is in; jumps and ducks tell
// the rider's trigger volume. Also the character seat for each id, and
// stopping and starting the scooter's animation; the jointed riders' grip,
// bends and crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/scene3d/shape.h"
#include "game/rider/character_anim_manager.h"
#include "game/rider/scooter_controller.h"
#include "tests/rider/run_fixture.h"

namespace ridertest {
namespace {

struct CodeCase {
    const char* before;  // the state both animators are in
    int code;
    const char* model;      // state of the model afterwards
    const char* character;  // state of the character afterwards
    int jumps, ducks;       // SetJump and SetDown reaching the trigger volume
};

std::ostream& operator<<(std::ostream& os, const CodeCase& c) { return os << c.code << " in " << c.before; }

class CodeTable : public RunFixture, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeTable, PlaysByTheModelsState) {
    const CodeCase& c = GetParam();
    startRun();
    model()->get<eng::Animator>()->play(c.before);
    character()->get<eng::Animator>()->play(c.before);
    ASSERT_EQ(stateOf(model()), c.before);
    MessageSpy& volume = spyOn(collider());

    eng::send(model(), eng::Name("SetChAnim"), c.code);

    EXPECT_EQ(stateOf(model()), c.model);
    EXPECT_EQ(stateOf(character()), c.character);
    EXPECT_EQ(volume.count("SetJump"), c.jumps);
    EXPECT_EQ(volume.count("SetDown"), c.ducks);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeTable,
    ::testing::Values(
        // Riding straight.
        CodeCase{"run", 1, "left", "left", 0, 0},
        CodeCase{"run", -1, "right", "right", 0, 0},
        CodeCase{"run", 2, "jump", "jump", 1, 0},
        CodeCase{"run", -2, "down", "down", 0, 1},
        CodeCase{"run", 70, "ball", "ball", 0, 0},  // the trigger Ball, not busfall
        CodeCase{"win", 1, "left", "left", 0, 0},   // a state not in the list rides straight
        // Leaning: a lean into the same side only tilts the scooter again.
        CodeCase{"right", 1, "left", "left", 0, 0},
        CodeCase{"right", -1, "tright", "right", 0, 0},
        CodeCase{"right", -2, "right", "right", 0, 1},  // ducks without a pose
        CodeCase{"right", 70, "right", "right", 0, 0},
        CodeCase{"rghtp", -2, "rghtp", "down", 0, 1},
        CodeCase{"rghtp", 70, "busfall", "busfall", 0, 0},
        CodeCase{"tright", -1, "tright", "tright", 0, 0},
        CodeCase{"left", 1, "tleft", "left", 0, 0},
        CodeCase{"left", -1, "right", "right", 0, 0},
        CodeCase{"left", 2, "jump", "jump", 1, 0},
        CodeCase{"lftp", 1, "tleft", "tleft", 0, 0},
        CodeCase{"lftp", 70, "busfall", "busfall", 0, 0},
        CodeCase{"tleft", -2, "tleft", "down", 0, 1},
        CodeCase{"tleft", 70, "tleft", "tleft", 0, 0},
        // Ducking: no second duck, a lean only tilts the scooter, a jump works.
        CodeCase{"down", -2, "down", "down", 0, 0},
        CodeCase{"down", 1, "left", "down", 0, 0},
        CodeCase{"down", 2, "jump", "jump", 1, 0},
        CodeCase{"dwnp", 2, "jump", "jump", 1, 0},
        CodeCase{"dwnp", -2, "dwnp", "dwnp", 0, 1},
        CodeCase{"dwnp", -1, "right", "dwnp", 0, 0},
        CodeCase{"dwnp", 70, "busfall", "busfall", 0, 0},
        // In the air nothing is taken, not even a jump.
        CodeCase{"hghp", 2, "hghp", "hghp", 0, 0},
        CodeCase{"jump", 2, "jump", "jump", 0, 0},
        CodeCase{"jmpo", 1, "jmpo", "jmpo", 0, 0},
        CodeCase{"high", -2, "high", "high", 0, 0},
        CodeCase{"hall", 70, "hall", "hall", 0, 0},
        // Landing and falling off a roof.
        CodeCase{"jmpp", 2, "jump", "jump", 1, 0},
        CodeCase{"jmpp", -2, "jmpp", "down", 0, 1},
        CodeCase{"jmpp", 70, "busfall", "busfall", 0, 0},
        CodeCase{"busfall", -1, "right", "right", 0, 0},
        CodeCase{"busfall", 70, "busfall", "busfall", 0, 0},
        // Codes that do not look at the state.
        CodeCase{"jump", 3, "high", "high", 0, 0},
        CodeCase{"run", 20, "high", "high", 0, 0},
        CodeCase{"run", 21, "hall", "hall", 0, 0},
        CodeCase{"run", 9, "jumpnor", "run", 0, 0},
        CodeCase{"run", 10, "fjump", "run", 0, 0},
        CodeCase{"run", 8, "run", "run", 0, 0}));

// Where each character sits on the model, by id; ids without an entry of
// their own (6, 8, 10, 12 and above) sit at the standard place.
eng::Vec3 expectedOffset(int id) {
    switch (id) {
        case 1: return {0, -3.9f, -3.0f};
        case 2: return {0, -4.6f, -3.4f};
        case 3: return {0, -3.84f, -3.2f};
        case 4: return {0, -4.4f, -2.8f};
        case 5: return {0, -4.0f, -3.4f};
        case 7: return {0, -4.5f, -3.4f};
        case 9: return {0, -4.4f, -3.3f};
        case 11: return {0, -4.0f, -3.4f};
        default: return {0, -4.8f, -3.4f};
    }
}

TEST(CharacterOffsets, ByIdWithAStandardPlace) {
    for (int id = -1; id <= 14; ++id)
        EXPECT_EQ(game::CharacterAnimManager::characterOffset(id), expectedOffset(id)) << id;
}

class CharacterTest : public RunFixture {};

namespace jointed {

// A part's place in the model's own frame, so the model's lean and the
// rider's lift cancel out.
eng::Vec3 inModel(eng::GameObject* model, eng::GameObject* part) {
    return model->worldMatrix().inverse().point(part->worldPosition());
}

float distance(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    return std::sqrt(eng::dot(d, d));
}

const char* const kHands[] = {"seat/pose/body/torso/shoulderl/elbowl/handl",
                              "seat/pose/body/torso/shoulderr/elbowr/handr"};
const char* const kLimbEnds[] = {kHands[0], kHands[1], "seat/pose/body/hipl/kneel/footl",
                                 "seat/pose/body/hipr/kneer/footr", "seat/pose/body/torso/neck/head"};

}  // namespace jointed

TEST_F(CharacterTest, EachIdSitsOnTheSeatWithItsHandsOnTheGrips) {
    std::set<std::string> torsoColours;
    for (int id = 0; id <= 13; ++id) {
        store.setInt("actcharid", id);
        startRun();
        eng::GameObject* c = character();
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->parent(), model());
        EXPECT_EQ(c->localPosition(), expectedOffset(id)) << id;
        EXPECT_EQ(c->localScale(), (eng::Vec3{1.376f, 1.652f, 1.652f}));
        // Whatever the id's offset, the model puts the hip on the seat.
        const eng::Vec3 hip = c->find("seat/pose/body")->worldPosition() - model()->worldPosition();
        EXPECT_NEAR(hip.x, -2, 0.01) << id;
        EXPECT_NEAR(hip.y, 11, 0.5) << id;
        EXPECT_NEAR(hip.z, 0, 0.01) << id;
        if (id <= 11) {
            const eng::Color col = c->find("seat/pose/body/torso/chest")->get<eng::Shape>()->color;
            torsoColours.insert(std::to_string(col.r) + "," + std::to_string(col.g) + "," + std::to_string(col.b));
            // Riding, whatever its build, the rider holds the grips.
            const char* grips[] = {"frame/steer/gripl", "frame/steer/gripr"};
            for (int side = 0; side < 2; ++side) {
                const eng::Vec3 h = jointed::inModel(model(), c->find(jointed::kHands[side]));
                const eng::Vec3 g = jointed::inModel(model(), model()->find(grips[side]));
                EXPECT_LT(jointed::distance(h, g), 1.5f) << "rider " << id << " hand " << side << " at " << h.x << ","
                                                         << h.y << "," << h.z << ", grip at " << g.x << "," << g.y
                                                         << "," << g.z;
            }
        }
    }
    EXPECT_EQ(torsoColours.size(), 12u) << "every character wears its own colour";
}

TEST_F(CharacterTest, WinEndsInTheScooterAndCameraCelebration) {
    startRun();
    eng::send(model(), eng::Name("SetChAnim"), 7);
    EXPECT_EQ(stateOf(model()), "win");
    EXPECT_EQ(model()->get<game::CharacterAnimManager>()->state, 7);
    // Through the holder vhr to the scooter object, then to the camera.
    EXPECT_EQ(stateOf(scooter()), "missuc");
    EXPECT_EQ(stateOf(camera()), "missuc");
}

TEST_F(CharacterTest, StoppingTheScooterStopsWheelsAtOnceAndTheModelLater) {
    startRun();
    auto* anim = model()->get<eng::Animator>();
    auto wheelsOn = [&] {
        return model()->child("wheelf")->get<eng::Animator>()->enabled() &&
               model()->child("wheelb")->get<eng::Animator>()->enabled();
    };
    ASSERT_TRUE(wheelsOn());
    eng::send(rider(), eng::Name("DisableMotoAnim"));
    EXPECT_FALSE(model()->child("wheelf")->get<eng::Animator>()->enabled());
    EXPECT_FALSE(model()->child("wheelb")->get<eng::Animator>()->enabled());
    step(83);
    EXPECT_TRUE(anim->enabled());
    step(2);
    EXPECT_FALSE(anim->enabled());

    eng::send(rider(), eng::Name("EnableMotoAnim"));
    EXPECT_TRUE(anim->enabled());
    EXPECT_TRUE(wheelsOn());
    EXPECT_EQ(stateOf(model()), "run");

    // Started again before the stop came due: it stays on.
    eng::send(rider(), eng::Name("DisableMotoAnim"));
    step(30);
    eng::send(rider(), eng::Name("EnableMotoAnim"));
    step(90);
    EXPECT_TRUE(anim->enabled());
}

TEST_F(CharacterTest, CheckPownBringsBackShadowAndVolume) {
    startRun();
    model()->child("sha")->get<eng::Shape>()->setEnabled(false);
    collider()->get<eng::Volume>()->setEnabled(false);
    eng::send(scooter(), eng::Name("SetStrip"), 3);
    ASSERT_EQ(stateOf(scooter()), "high");
    eng::send(model(), eng::Name("CheckPown"));
    EXPECT_TRUE(model()->child("sha")->get<eng::Shape>()->enabled());
    EXPECT_TRUE(collider()->get<eng::Volume>()->enabled());
    EXPECT_EQ(stateOf(scooter()), "highdown");
}

TEST_F(CharacterTest, RunTyreesRestartsTheWheels) {
    startRun();
    for (const char* w : {"wheelf", "wheelb"}) model()->child(w)->get<eng::Animator>()->play("bone");
    step(9);
    const float turned = model()->child("wheelf")->localEuler().z;
    EXPECT_NE(turned, 0.0f);
    eng::send(model(), eng::Name("RunTyrees"));
    EXPECT_EQ(model()->child("wheelf")->localEuler().z, 0.0f);
    EXPECT_EQ(stateOf(model()->child("wheelb")), "bone");
}



// Each move bends the rider's joints: some hand, foot or the head is well
// away from where it rides straight (in the model's frame).
TEST_F(CharacterTest, EachMoveBendsTheLimbs) {
    startRun();
    step(20);
    std::vector<eng::Vec3> riding;
    for (const char* part : jointed::kLimbEnds) riding.push_back(jointed::inModel(model(), character()->find(part)));
    struct Move {
        const char* state;
        int frames;  // into the clip, where the pose is held
    };
    for (const Move m : {Move{"left", 12}, Move{"down", 20}, Move{"jump", 12}, Move{"high", 30}, Move{"win", 28},
                         Move{"crash", 30}, Move{"hand", 14}}) {
        character()->get<eng::Animator>()->play(m.state);
        step(m.frames);
        ASSERT_EQ(stateOf(character()), m.state);
        float most = 0;
        for (std::size_t i = 0; i < riding.size(); ++i)
            most = std::max(most, jointed::distance(riding[i], jointed::inModel(model(), character()->find(jointed::kLimbEnds[i]))));
        EXPECT_GT(most, 2.0f) << m.state << ": no limb moved";
        character()->get<eng::Animator>()->play("run");
        step(2);
    }
}

TEST_F(CharacterTest, ACrashThrowsTheRiderOffAndAContinueRidesOn) {
    startRun();
    step(10);
    eng::send(model(), eng::Name("Crash"));
    EXPECT_EQ(stateOf(model()), "crash");
    EXPECT_EQ(stateOf(character()), "crash");
    step(30);
    // Half a second in: the rider is up off the seat and the scooter tips over.
    EXPECT_GT(character()->find("seat/pose")->localPosition().y, 2.0f);
    EXPECT_LT(model()->localEuler().x, -20.0f);
    eng::send(model(), eng::Name("EnableMotoAnim"));
    EXPECT_EQ(stateOf(model()), "run");
    EXPECT_EQ(stateOf(character()), "run");
}

}  // namespace
}  // namespace ridertest
