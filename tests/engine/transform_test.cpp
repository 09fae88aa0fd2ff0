// Kept world transforms: whatever changes an object or one above it (its
// position, turn, scale, parent, a copy placed under it), the world
// transform read afterwards is the one its locals give now.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

// The world transform from the locals, top-down, as nothing were kept.
eng::Affine fromLocals(const eng::GameObject& o) {
    // Built from the local values alone, so a stale world transform kept by the object or its
    // parents can't leak into the expected result.
    const eng::Affine local = eng::Affine::trs(o.localPosition(), o.localEuler(), o.localScale());
    // The parent's world transform goes on the left: a point is taken through the object's own
    // local transform first, then through those above it.
    return o.parent() ? fromLocals(*o.parent()) * local : local;
}

void expectSame(const eng::Affine& a, const eng::Affine& b, const std::string& what) {
    // The first pair is spelled out so that the type of the braced ones after it can be deduced
    // from it. The comparison allows 4 units in the last place, which leaves almost no slack
    // around zero.
    for (auto [x, y] : {std::pair{a.cx, b.cx}, {a.cy, b.cy}, {a.cz, b.cz}, {a.t, b.t}}) {
        EXPECT_FLOAT_EQ(x.x, y.x) << what;
        EXPECT_FLOAT_EQ(x.y, y.y) << what;
        EXPECT_FLOAT_EQ(x.z, y.z) << what;
    }
}

TEST_F(EngineTest, WorldTransformsFollowEveryChangeAboveThem) {
    eng::GameObject* top = rt_.world.create("top");
    eng::GameObject* mid = rt_.world.create("mid", top);
    eng::GameObject* leaf = rt_.world.create("leaf", mid);
    eng::GameObject* other = rt_.world.create("other");
    mid->setLocalPosition({5, 0, 0});
    leaf->setLocalPosition({0, 2, 0});
    other->setLocalPosition({0, 0, 7});

    // The changes build on one another and their order matters: the middle can only go back under
    // the top after it has left it, and the later parents still carry the earlier turns and
    // scales.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the top moves", [&] { top->setLocalPosition({10, 1, -3}); }},
        {"the top turns", [&] { top->setLocalEuler({0, 90, 0}); }},
        {"the middle turns again", [&] { mid->setLocalEuler({30, 0, 45}); }},
        {"the middle is scaled", [&] { mid->setLocalScale({2, 1, 0.5f}); }},
        {"the top moves while the middle is unread", [&] { top->setLocalPosition({-4, 0, 0}); }},
        {"the middle goes under another", [&] { mid->setParent(other); }},
        {"the other turns", [&] { other->setLocalEuler({0, -45, 10}); }},
        {"the middle goes to the top level keeping its world place", [&] { mid->setParent(nullptr, true); }},
        {"the leaf is placed in the world", [&] { leaf->setWorldPosition({1, 2, 3}); }},
        {"the middle goes back under the top", [&] { mid->setParent(top); }},
    };
    for (const auto& [what, change] : changes) {
        // Read everything first, so that every transform is kept when the change comes.
        for (const eng::GameObject* o : {top, mid, leaf, other}) o->worldMatrix();
        // From here the transforms read above are out of date for the changed object and those
        // below it, while the others must still be right.
        change();
        for (const eng::GameObject* o : {top, mid, leaf, other})
            expectSame(o->worldMatrix(), fromLocals(*o), std::string(what) + ": " + o->name());
    }
}

TEST_F(EngineTest, ACopyPlacedUnderAMovedParentIsWhereItsParentIsNow) {
    eng::GameObject* prototype = rt_.world.createPrototype("proto");
    eng::GameObject* part = rt_.world.createPrototype("part", prototype);
    part->setLocalPosition({0, 1, 0});
    eng::GameObject* holder = rt_.world.create("holder");
    // Read for its side effect: the holder now has a kept transform at the origin, which the move
    // on the next line makes stale. A copy placed by the stale one would show up at x = 0.
    holder->worldMatrix();
    holder->setLocalPosition({100, 0, 0});
    eng::GameObject* copy = rt_.world.instantiate(*prototype, holder);
    ASSERT_NE(copy, nullptr);
    const eng::GameObject* copiedPart = copy->child("part");
    ASSERT_NE(copiedPart, nullptr);
    // Holder at 100 plus the part's own 0 across; the height of 1 comes from the part's local
    // position alone.
    EXPECT_FLOAT_EQ(copiedPart->worldPosition().x, 100);
    EXPECT_FLOAT_EQ(copiedPart->worldPosition().y, 1);
    // The part's world position was read just above, so this checks that a copied object also
    // follows a move made after its transform was kept.
    holder->setLocalPosition({200, 0, 0});
    EXPECT_FLOAT_EQ(copiedPart->worldPosition().x, 200);
}

// Whole degrees are looked up rather than worked out: a replay must see the
// same bits either way, -0 included, and a turn outside the table still works.
TEST(Rotation, LooksUpTheSameBitsAsItWorksOut) {
    constexpr float kRad = 3.14159265358979323846f / 180.0f;
    // The reference calculation. ry * rx * rz turns a vector about z first, then x, then y, and
    // since floats round at each step, the order of the products matters for the bits as well.
    const auto workedOut = [&](eng::Vec3 e) {
        const float cx = std::cos(e.x * kRad), sx = std::sin(e.x * kRad);
        const float cy = std::cos(e.y * kRad), sy = std::sin(e.y * kRad);
        const float cz = std::cos(e.z * kRad), sz = std::sin(e.z * kRad);
        const eng::Affine rx{{1, 0, 0}, {0, cx, sx}, {0, -sx, cx}, {}};
        const eng::Affine ry{{cy, 0, -sy}, {0, 1, 0}, {sy, 0, cy}, {}};
        const eng::Affine rz{{cz, sz, 0}, {-sz, cz, 0}, {0, 0, 1}, {}};
        return ry * rx * rz;
    };
    // Compares bit patterns because == takes -0 and 0 for equal and would miss a lost sign.
    const auto bits = [](eng::Vec3 v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                          std::bit_cast<std::uint32_t>(v.z)};
    };
    // 360 and 0 are different cases here: the float sine of 360 degrees comes out tiny but not
    // zero, so folding whole turns together would be noticed.
    const float degrees[] = {-360, -271, -180, -90, -1, -0.0f, 0, 1, 7, 45, 90, 123, 180, 270, 359, 360, 361, 720, 12.5f, -0.25f};
    // 20 angles in 4 arrangements, alone on each axis and then mixed with a fixed turn, make 80
    // rotations.
    for (float a : degrees)
        for (eng::Vec3 e : {eng::Vec3{a, 0, 0}, eng::Vec3{0, a, 0}, eng::Vec3{0, 0, a}, eng::Vec3{a, 90, -a}}) {
            const eng::Affine got = eng::rotation(e), want = workedOut(e);
            EXPECT_EQ(bits(got.cx), bits(want.cx)) << e.x << "," << e.y << "," << e.z;
            EXPECT_EQ(bits(got.cy), bits(want.cy)) << e.x << "," << e.y << "," << e.z;
            EXPECT_EQ(bits(got.cz), bits(want.cz)) << e.x << "," << e.y << "," << e.z;
        }
}
}  // namespace
}  // namespace enginetest
