#include "game/menus/up_menu_manager.h"

#include <cmath>

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/scene_ids.h"
#include "game/menus/blurly_manager.h"
#include "game/menus/home_video_button.h"
#include "game/runflow/panels.h"
#include "game/services/video_service.h"

namespace game {

using namespace eng::literals;

namespace {

// The right-hand column moves this far down on a very tall screen, once.
constexpr float kTallDrop = 150;
constexpr float kTallDropDone = -99;
// The home video's gift effect, and when the counters show the gift.
constexpr eng::Vec3 kGiftEffectAt{400, 600, 0};
constexpr float kGiftDelay = 0.5f;

}  // namespace

void UpMenuManager::describe(eng::ClassBuilder<UpMenuManager>& b) {
    b.field("downCnvs", &UpMenuManager::downCnvs);
    b.field("mainCam", &UpMenuManager::mainCam);
    b.field("passes", &UpMenuManager::passes);
    b.field("arcbg", &UpMenuManager::arcbg);
    b.field("carrier", &UpMenuManager::carrier);
    b.field("appad", &UpMenuManager::appad);
    b.field("typeogft", &UpMenuManager::typeogft);
    b.message<&UpMenuManager::PressedButton>("PressedButton");
    b.message<&UpMenuManager::OpenMainMenu>("OpenMainMenu");
    b.message<&UpMenuManager::UpdateAssets>("UpdateAssets");
    b.message<&UpMenuManager::SetHaven>("SetHaven");
    b.message<&UpMenuManager::UpdateGolds>("UpdateGolds");
    b.message<&UpMenuManager::CloseWrnng>("CloseWrnng");
    b.message<&UpMenuManager::SetUiForRatio>("SetUiForRatio");
    b.message<&UpMenuManager::OpenSelectScene>("OpenSelectScene");
    b.message<&UpMenuManager::ReturnedMain>("ReturnedMain");
}

ClassValues& UpMenuManager::values() const { return rt().context<ClassValues>(); }

eng::GameObject* UpMenuManager::part(const char* path) const { return object().find(path); }

int UpMenuManager::classifyScreen(float aspect, int current) {
    if (aspect < 0.49f) return 1;
    if (aspect < 0.51f) return 2;
    if (aspect > 0.59f) return 3;
    return current;
}

// ---- opening ----------------------------------------------------------------

void UpMenuManager::awake() {
    ClassValues& v = values();
    if (v.splashState == 0) {
        // The first opening of the process: the title card, and the video
        // controller that lives from now on.
        panels::show(part("splash"));
        v.splashState = 1;
        if (appad) rt().world.instantiate(*appad.proto.get());
    } else {
        panels::show(part("mainmenu"));
        panels::hide(part("splash"));
    }
    const int w = rt().input.screenWidth();
    const int h = rt().input.screenHeight();
    if (w > 0 && h > 0) v.screenType = classifyScreen(static_cast<float>(w) / static_cast<float>(h), v.screenType);
}

void UpMenuManager::OpenMainMenu() {
    panels::show(part("mainmenu"));
    values().splashState = 1;
    panels::hide(part("splash"));
}

void UpMenuManager::update() {
    if (values().videoAdState == 2) grantVideoGift();
    // A keyboard player starts a run the way the play button does.
    const eng::InputState& in = rt().input;
    if (!in.keyDown(eng::Key::Enter) && !in.keyDown(eng::Key::Space)) return;
    if (values().pageState == kNoPage && panels::shown(part("mainmenu")) && !panels::shown(part("quit")))
        PressedButton("go");
}

// ---- counters ---------------------------------------------------------------

void UpMenuManager::SetHaven() {
    const eng::KeyValueStore& store = rt().store();
    panels::setGroupedNumber(part("mainmenu/upper/score/txt"), store.getInt("record"));
    panels::setGroupedNumber(part("mainmenu/upper/uppi/gold/txt"), store.getInt("gold"));
    panels::setGroupedNumber(part("mainmenu/upper/uppi/gem/txt"), store.getInt("pizza"));
    panels::setGroupedNumber(part("mainmenu/upper/uppi/ticket/txt"), store.getInt("kvtckt"));
}

void UpMenuManager::UpdateGolds() {
    panels::setGroupedNumber(part("mainmenu/upper/uppi/gold/txt"), rt().store().getInt("gold"));
}

// ---- buttons ----------------------------------------------------------------

void UpMenuManager::PressedButton(const std::string& name) {
    if (name == "go") freePlay();
    else if (name == "rh") moveCarousel(1, "right"_n);
    else if (name == "lf") moveCarousel(-1, "left"_n);
    else if (name == "gift") openDaily();
    else if (name == "dwex") closeDaily();
    else if (name == "arch") openPage("anchiements", kAchievementsPage);
    else if (name == "awex") closePage("anchiements");
    else if (name == "daily" || name == "plus") openPage("shop", kShopPage);
    else if (name == "swex") closePage("shop");
    else if (name == "video") watchVideo();
    else if (name == "lb") eng::send(&object(), "GetMyGameCenter"_n);
    else if (name == "ops") openPage("options", kOptionsPage);
    else if (name == "owex") closePage("options");
    else if (name == "celect") openRiders();
    else if (name == "cswex") closeRiders();
    else if (name == "mssn") rt().requestScene(kMissionMapScene);
    else if (name == "quit") askToQuit();
    else if (name == "quitno") panels::hide(part("quit"));
    else if (name == "quityes") rt().requestQuit();
}

// Escape on the free home screen asks before the game ends.
void UpMenuManager::askToQuit() {
    if (values().pageState == kNoPage && panels::shown(part("mainmenu"))) panels::show(part("quit"));
}

void UpMenuManager::openPage(const char* page, int state) {
    ClassValues& v = values();
    if (v.pageState != kNoPage) return;  // close the open page first
    panels::hide(part("mainmenu"));
    panels::show(part(page));
    v.pageState = state;
}

void UpMenuManager::closePage(const char* page) {
    panels::hide(part(page));
    panels::show(part("mainmenu"));
    values().pageState = kNoPage;
}

void UpMenuManager::openDaily() {
    ClassValues& v = values();
    if (v.pageState != kNoPage) return;
    panels::hide(part("mainmenu"));
    eng::GameObject* page = part("dailyreward");
    panels::show(page);
    eng::send(page, "DailyFirstPage"_n);
    eng::send(downCnvs, "OpenDailyPage"_n);
    v.pageState = kDailyPage;
}

void UpMenuManager::closeDaily() {
    panels::play(mainCam.get(), "none"_n);
    panels::hide(part("dailyreward"));
    if (eng::GameObject* lower = downCnvs.get()) panels::hide(lower->child("dailyreward"));
    panels::show(part("mainmenu"));
    values().pageState = kNoPage;
}

// The riders page opens from any state: the camera's selector asks for it too.
void UpMenuManager::openRiders() {
    panels::hide(part("mainmenu"));
    panels::show(part("charselect"));
    eng::send(downCnvs, "OpenSelectPage"_n);
    values().pageState = kRidersPage;
}

// The main menu comes back when the camera has turned back (its clip ends
// with ReturnedMain).
void UpMenuManager::closeRiders() {
    values().pageState = kNoPage;
    panels::hide(part("charselect"));
    eng::send(downCnvs, "CloseSelectPage"_n);
}

void UpMenuManager::ReturnedMain() {
    if (eng::GameObject* lower = downCnvs.get()) panels::hide(lower->child("charselect"));
    panels::show(part("mainmenu"));
    values().pageState = kNoPage;
    // The carrier stops taking frames until the riders page opens again.
    if (eng::GameObject* c = carrier.get())
        for (const auto& comp : c->components())
            if (comp->info().name == "CarrierManager") comp->setEnabled(false);
}

// ---- carousel ---------------------------------------------------------------

// The pass index has no bounds here: the carousel's arrows keep the player
// inside the passes, and an index past them changes no picture.
void UpMenuManager::moveCarousel(int step, eng::Name state) {
    values().partState += step;
    setPasses();
    eng::GameObject* blurly = part("blurly");
    panels::show(blurly);
    panels::play(blurly, state);
}

void UpMenuManager::setPasses() {
    const int pass = values().partState;
    if (pass < 0 || pass > 2 || static_cast<std::size_t>(pass) >= passes.size()) return;
    eng::GameObject* images = part("blurly/blurly");
    if (!images) return;
    static constexpr const char* kImages[] = {"0", "1", "2", "3"};
    for (const char* n : kImages) panels::setPicture(rt(), images->child(n), passes[static_cast<std::size_t>(pass)].path);
}

// ---- layout -----------------------------------------------------------------

void UpMenuManager::SetUiForRatio() {
    if (values().screenType != 1) return;
    panels::play(part("mainmenu/upper"), "max"_n);
    if (eng::GameObject* right = part("mainmenu/right")) {
        eng::Vec3 p = right->localPosition();
        if (std::trunc(p.y) >= kTallDropDone) {
            p.y -= kTallDrop;
            right->setLocalPosition(p);
        }
    }
    if (!arcbg.empty()) panels::setPicture(rt(), part("anchiements/bg"), arcbg.path);
}

// ---- leaving ----------------------------------------------------------------

// A free run: no mission. There is no content cache to clear before the run
// on our platforms, so the run scene simply loads.
// A run starts only on an open pass: on a locked one Play shows its price
// again (with its sound) instead of starting the open pass's run.
void UpMenuManager::freePlay() {
    if (const eng::GameObject* carousel = part("blurly")) {
        const BlurlyManager* b = carousel->get<BlurlyManager>();
        if (b && b->passLocked()) {
            eng::GameObject* price = part("mainmenu/pricetag");
            panels::show(price);
            panels::play(price, eng::Name(panels::kAppear));
            return;
        }
    }
    rt().store().setInt("missid", -1);
    rt().requestScene(kRunScene);
}

void UpMenuManager::watchVideo() { requestRewardedVideo(rt(), kHomeRewarded); }

// The home video's gift, by the day's count: the count and the gift land
// together at once, so a gift is never lost to a crash or a scene change;
// the effect flies and the counters catch up half a second later.
void UpMenuManager::grantVideoGift() {
    values().videoAdState = 0;
    eng::KeyValueStore& store = rt().store();
    const int count = store.getInt("hgftvdyc");
    const bool pizza = HomeVideoButton::paysPizza(count);
    typeogft = pizza ? 1 : 0;
    {
        eng::StoreBatch gift(store);
        if (pizza) store.setInt("pizza", store.getInt("pizza") + HomeVideoButton::kPizzaGift);
        else store.setInt("gold", store.getInt("gold") + HomeVideoButton::kCoinGift);
        store.setInt("hgftvdyc", count + 1);
    }
    if (eng::GameObject* effect = part(pizza ? "anchiements/dmovie" : "anchiements/gmovie")) {
        eng::GameObject* fx = rt().world.instantiate(*effect, &object());
        fx->setLocalPosition(kGiftEffectAt);
        fx->setLocalScale({1, 1, 1});
        fx->setActive(true);
    }
    eng::send(part("mainmenu/right/video"), "SetAdContent"_n);
    rt().routines.start(*this, showGift());
}

eng::Routine UpMenuManager::showGift() {
    co_await eng::WaitSeconds{kGiftDelay};
    SetHaven();
}

}  // namespace game
