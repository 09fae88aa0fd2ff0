// The gift offer (pizza first, gold after, paid once per watched video) and
// the chest filler (32 items dropped one by one, starting over when the
// chest is switched on again), on objects made in a running game.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/ui_elements.h"
#include "game/progression/gifts/add_manager.h"
#include "game/progression/gifts/chest_generator.h"
#include "game/progression/gifts/gift_page_controller.h"
#include "tests/support/session_fixture.h"

namespace {

// Drives the gift components inside a running game, on small object trees built by hand instead of
// the scene's own. The offer and the chest are wired while their root is switched off, then
// switched on and stepped, so they begin with their references in place. From there the tests act
// through the shared values, messages and passing frames, and read the result from the stored
// totals and the objects' state.
class Gifts : public lrtest::SessionFixture {
protected:
    void SetUp() override {
        startSession(4);
    }
    eng::GameObject* make(const std::string& name, eng::GameObject* parent = nullptr) {
        return rt().world.create(name, parent);
    }
    eng::SpriteRef sprite(const std::string& path) {
        eng::SpriteRef s;
        s.path = path;
        return s;
    }
};

TEST_F(Gifts, TheOfferIsPizzaFirstThenGoldAndEachVideoPaysOnce) {
    eng::GameObject* root = make("offer");
    root->setActive(false);
    eng::GameObject* panel = make("getp", root);
    make("g0", make("maske", panel))->add<eng::Image>();
    eng::GameObject* gift = make("gifto", root);
    gift->add<game::Gifto>();
    make("getto", gift)->add<eng::Image>();
    // Hidden beforehand, so finding it shown later proves that the payment brought it up.
    gift->setActive(false);
    auto* offer = root->add<game::AddManager>();
    offer->getp = eng::ObjRef(panel);
    offer->gifto = eng::ObjRef(gift);
    offer->rvis = {sprite("textures/mmo/pizza"), sprite("textures/mmo/coin")};
    root->setActive(true);
    step();
    EXPECT_EQ(offer->giftType, game::AddManager::kPizzaGift);
    EXPECT_EQ(root->find("getp/maske/g0")->get<eng::Image>()->sprite.path, "textures/mmo/pizza");

    values().giftVideoWatched = 4;
    // Three frames run with one watched video: a payment made per frame would leave 3 pizzas
    // instead of 1.
    step(3);
    EXPECT_EQ(store.getInt("pizza"), 1) << "paid once, however many frames follow";
    EXPECT_TRUE(shown(gift));
    EXPECT_EQ(values().giftVideoWatched, 0);

    // The gift's clip asks for the next offer: gold from now on.
    eng::send(gift, eng::Name("SetGet"));
    // The message went to the gift object, yet the type changes on the offer at the root.
    EXPECT_EQ(offer->giftType, game::AddManager::kGoldGift);
    EXPECT_EQ(root->find("gifto/getto")->get<eng::Image>()->sprite.path, "textures/mmo/coin");
    eng::send(gift, eng::Name("DisableOwn"));
    EXPECT_FALSE(shown(gift));
    values().giftVideoWatched = 4;
    step();
    EXPECT_EQ(store.getInt("gold"), 500);
    // Still 1: the second video pays in gold alone.
    EXPECT_EQ(store.getInt("pizza"), 1);
}

TEST_F(Gifts, TheChestDropsItsItemsOneByOneAndStartsOverWhenShownAgain) {
    eng::GameObject* chest = make("chest");
    chest->setActive(false);
    eng::GameObject* box = make("newer", chest);
    // A leftover child, without which the check for an emptied box would pass on a box that never
    // held anything.
    make("old", box);
    auto* filler = chest->add<game::ChestGenerator>();
    filler->newer = eng::ObjRef(box);
    // The item falls by its own animator (running from the start).
    eng::GameObject* slice = make("slice");
    slice->add<eng::Animator>()->controller = "mission/hand";
    slice->setActive(false);
    filler->item.path = "slice";
    filler->item.proto = eng::ObjRef(slice);
    chest->setActive(true);
    step();
    EXPECT_EQ(box->children().size(), 0u) << "emptied first";
    // At 60 frames a second this is just over one second, enough for the first item and too soon
    // for a second.
    step(61);
    ASSERT_EQ(box->children().size(), 1u);
    const eng::GameObject* first = box->children().front();
    EXPECT_TRUE(first->get<eng::Animator>()->enabled()) << "falling";
    EXPECT_EQ(first->localPosition().y, 0);  // dropped at the container's middle (its clip scales it)
    EXPECT_GE(first->localEuler().z, 0);
    EXPECT_LT(first->localEuler().z, 180);
    step(3 * 60);
    EXPECT_EQ(box->children().size(), 2u);
    EXPECT_FALSE(box->children().front()->get<eng::Animator>()->enabled()) << "the first came to rest";

    chest->setActive(false);
    // No frame runs between off and on, so the restart has to come from the switching itself.
    chest->setActive(true);
    step();
    EXPECT_EQ(box->children().size(), 0u) << "starts over empty";
    // The first item needs about 61 frames and the other 31 follow 180 frames apart: 61 + 5580,
    // with 5 to spare.
    step(61 + 31 * 3 * 60 + 5);
    EXPECT_EQ(box->children().size(), static_cast<std::size_t>(game::ChestGenerator::kItems));
    // Longer than the 180 frames between two items, so a 33rd would have dropped by now.
    step(4 * 60);
    EXPECT_EQ(box->children().size(), static_cast<std::size_t>(game::ChestGenerator::kItems)) << "no more";
}

TEST_F(Gifts, TheGiftPageStartsItsItem) {
    eng::GameObject* page = make("page");
    eng::GameObject* item = make("gift", page);
    auto* a = item->add<eng::Animator>();
    // Animator and sound both start disabled, so only the page's message can account for their
    // being enabled below.
    a->setEnabled(false);
    auto* s = item->add<eng::AudioSource>();
    s->setEnabled(false);
    page->add<game::GiftPageController>()->gftItem = eng::ObjRef(item);
    eng::send(page, eng::Name("SetPage"));
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(s->enabled());
}

}  // namespace
