/*
 * Keeps the showcase rider, the icon bar and the page's texts and buttons in step with one browsed
 * index, characterid. Opening loads the owned states and draws the page once; after that icon
 * presses call stepTo directly, while arrows, keys and swipes first play a slide clip whose end
 * event makes the step. A purchase writes the profile before anything is redrawn, because active()
 * and the coin bar read from it. Each frame on this page takes input and then moves the bar by
 * part of diffx, the distance it still has to go.
 */
#include "game/menus/carrier_manager.h"

#include <array>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"
#include "game/core/grouped_number.h"
#include "game/core/semicolon_list.h"
#include "game/core/text_catalogue.h"
#include "game/menus/chars_texts.h"
#include "game/menus/menu_scooter.h"
#include "game/menus/menu_sound.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr int kRidersPage = 5;
constexpr int kLast = CarrierManager::kCount - 1;
// Indexed by rider. An entry left out would be zero-filled by the array, and a price of 0 lets the
// rider be taken for nothing, so keep one entry per rider.
constexpr std::array<int, CarrierManager::kCount> kRiderPrices = {0,     12000, 17000, 25000, 35000, 40000,
                                                             50000, 60000, 75000, 85000, 95000, 125000};
// The price text sits further left as the number grows.
constexpr float priceTextX(int c) { return c <= 3 ? 150.f : c <= 10 ? 130.f : 110.f; }
// The riders with a second outfit, in the order of their pictures in `outfits`.
constexpr std::array<int, 4> kOutfitted = {0, 2, 4, 11};
constexpr int kHighName = 6;  // this rider's name sits higher on the page

}  // namespace

void CarrierManager::describe(eng::ClassBuilder<CarrierManager>& b) {
    b.field("arrws", &CarrierManager::arrws);
    b.field("price", &CarrierManager::price);
    b.field("upper", &CarrierManager::upper);
    b.field("wrnng", &CarrierManager::wrnng);
    b.field("charbar", &CarrierManager::charbar);
    b.field("sfx", &CarrierManager::sfx);
    b.field("clp", &CarrierManager::clp);
    b.field("dbtns", &CarrierManager::dbtns);
    b.field("outfits", &CarrierManager::outfits);
    b.field("movies", &CarrierManager::movies);
    b.field("cnft", &CarrierManager::cnft);
    b.field("showcase", &CarrierManager::showcase);
    b.field("characterid", &CarrierManager::characterid);
    b.field("swipLmtx", &CarrierManager::swipLmtx);
    b.field("swipex", &CarrierManager::swipex);
    b.message<&CarrierManager::EnableCarrier>("EnableCarrier");
    b.message<&CarrierManager::DisableCarrier>("DisableCarrier");
    b.message<&CarrierManager::PressedButton>("PressedButton");
    b.message<&CarrierManager::ChangeContent>("ChangeContent");
    b.message<&CarrierManager::SetDefaultArrows>("SetDefaultArrows");
    b.message<&CarrierManager::GoneLeft>("GoneLeft");
    b.message<&CarrierManager::GoneRight>("GoneRight");
    b.message<&CarrierManager::UnlockCharacter>("UnlockCharacter");
}

// ---- rules ------------------------------------------------------------------

int CarrierManager::priceOf(int c) { return c >= 1 && c <= kLast ? kRiderPrices[static_cast<std::size_t>(c)] : 0; }

// An empty profile text falls back to kDefaultStates, so a new player owns rider 0 and no other.
std::vector<int> CarrierManager::readStates(std::string_view saved) {
    return parseIntList(saved.empty() ? kDefaultStates : saved, kCount);
}

// Returns a distance to add to x, not a position, and 0 when the bar may stay. For rider 9 at x =
// -300 it gives 300 - 360 = -60, so the bar lands on -360; for rider 5 at x = -400 it gives 400 -
// 280 = 120 and lands on -280.
float CarrierManager::barScroll(int c, float x) {
    const float a = std::fabs(x);
    switch (c) {
        case 0: return x < 700 ? 800 - a : 0;
        case 1: return x < 560 ? 580 - a : 0;
        case 2: return x < 340 ? 360 - a : 0;
        case 3: return x < 120 ? 160 - a : 0;
        case 4: return x > 760 ? 720 - x : x < -80 ? a : 0;
        case 5: return x > 540 ? 520 - x : x < -300 ? a - 280 : 0;
        case 6: return x > 320 ? 280 - x : x < -520 ? a - 480 : 0;
        case 7: return x > 100 ? 60 - x : x < -740 ? a - 720 : 0;
        case 8: return x > -120 ? -180 - a : 0;
        case 9: return x > -340 ? a - 360 : 0;
        case 10: return x > -560 ? a - 580 : 0;
        case 11: return x > -760 ? a - 760 : 0;
        default: return 0;
    }
}

// A stored id outside 0..11 counts as rider 0, so callers can index the rider tables with the
// result unchecked.
int CarrierManager::active() const {
    const int id = rt().store().getInt("actcharid");
    return id >= 0 && id <= kLast ? id : 0;
}

bool CarrierManager::owned(int c) const {
    return c >= 0 && static_cast<std::size_t>(c) < stateofchars.size() && stateofchars[static_cast<std::size_t>(c)] == 1;
}

eng::GameObject* CarrierManager::icon(int c) const {
    eng::GameObject* bar = charbar.get();
    return bar ? bar->child("ch" + std::to_string(c)) : nullptr;
}

// ---- opening and closing ----------------------------------------------------

void CarrierManager::EnableCarrier() {
    const int h = rt().input.screenHeight();
    // Integer division: 720 pixels give 45. An unknown height of 0 falls back to the same 45, so
    // the swipe band never collapses to nothing.
    verLimit = h > 0 ? h / 16 : 720 / 16;
    characterid = active();
    // Must be set before ChangeContent below, which skips the wave and keeps the outfit buttons
    // hidden on this first drawing.
    firstchar = 1;
    m_isHoldActive = 0;
    open_ = true;
    // Loaded before ChangeContent, since owned() decides from this list whether the page shows a
    // price or the select caption.
    stateofchars = readStates(rt().store().getString("statechars"));
    // Clears ticks left from an earlier visit; ChangeContent then sets the one for the player's
    // rider.
    for (int c = 0; c < kCount; ++c) setTick(c, false);
    if (eng::GameObject* bar = charbar.get()) {
        eng::Vec3 p = bar->localPosition();
        // On opening the bar jumps the whole distance at once, and diffx is zeroed below so that
        // no leftover glide moves it again.
        p.x = barScrolls() ? p.x + barScroll(characterid, p.x) : 0;
        bar->setLocalPosition(p);
    }
    diffx = 0;
    if (MenuScooter* show = stand()) eng::send(&show->object(), "OpenSelectScene"_n);
    showRider(characterid);
    ChangeContent();
    SetDefaultArrows();
}

// The player's own rider goes back on the showcase, whichever was browsed.
void CarrierManager::DisableCarrier() {
    // Closing twice does nothing the second time, so the showcase is put back once per opening.
    if (!open_) return;
    open_ = false;
    if (object().root()->pendingDestroy()) return;  // the scene is going away
    characterid = active();
    // The showcase seats the player's own rider again, in its first outfit.
    rt().context<ClassValues>().characterId = characterid;
    MenuScooter* show = stand();
    if (show) {
        // ChangeChar runs before rider() is asked, so the outfit message goes to the model the
        // stand reports after the change.
        show->ChangeChar();
        eng::send(show->rider(), "WearFirstClothe"_n);
        show->PutActors();
    }
    panels::hide(wrnng.get());
    for (const eng::ObjRef& a : arrws) panels::hide(a.get());
}

void CarrierManager::SetDefaultArrows() {
    for (const eng::ObjRef& a : arrws) panels::show(a.get());
}

// ---- drawing ----------------------------------------------------------------

void CarrierManager::ChangeContent() {
    const int c = characterid;
    eng::GameObject* button = price.get();
    eng::GameObject* cnt = button ? button->child("cnt") : nullptr;
    eng::GameObject* sec = button ? button->child("sec") : nullptr;
    if (owned(c)) {
        panels::hide(cnt);
        panels::show(sec);
        showSelected(c == active());
        if (c == active()) setTick(c, true);
    } else {
        panels::hide(sec);
        // The normal picture is set only when the price was hidden, that is on the way from an
        // owned rider to a locked one. Between two locked riders just the number and its place
        // change.
        if (!panels::shown(cnt)) {
            panels::show(cnt);
            if (!dbtns.empty()) panels::setPicture(rt(), button, dbtns[0].path);
        }
        panels::setText(cnt, groupedNumber(priceOf(c)));
        if (cnt) cnt->setLocalPosition({priceTextX(c), 8, 0});
    }
    placeName(c);
    // Has to come before firstchar is cleared below, because setOutfits reads it to tell the first
    // drawing from later ones.
    setOutfits(c);
    // The browsed rider waves, except the first one the page opens on.
    if (firstchar == 1) firstchar = 0;
    else eng::send(shownModel(), "HandleForSelect"_n);
    panels::hide(wrnng.get());
}

MenuScooter* CarrierManager::stand() const {
    eng::GameObject* o = rt().world.find(showcase);
    return o ? o->get<MenuScooter>() : nullptr;
}

eng::GameObject* CarrierManager::shownModel() const {
    const MenuScooter* show = stand();
    return show ? show->rider() : nullptr;
}

// The outfit worn is not stored: the page shows it until the rider changes.
void CarrierManager::wearOutfit(int outfit) {
    pressclth = outfit;
    eng::send(shownModel(), outfit == 0 ? "WearFirstClothe"_n : "WearSecondClothe"_n);
}

void CarrierManager::showSelected(bool selected) {
    eng::GameObject* button = price.get();
    const std::size_t pic = selected ? 1 : 0;
    // With fewer pictures than needed the button keeps its present one, while the caption still
    // changes.
    if (pic < dbtns.size()) panels::setPicture(rt(), button, dbtns[pic].path);
    panels::setText(button ? button->child("sec") : nullptr, gameText(rt(), selected ? texts::kCharSelected : texts::kCharSelect));
}

void CarrierManager::setTick(int c, bool on) {
    eng::GameObject* i = icon(c);
    eng::GameObject* tick = i ? i->child("tick") : nullptr;
    if (on) panels::show(tick);
    else panels::hide(tick);
}

void CarrierManager::placeName(int c) {
    eng::GameObject* page = upper.get() ? upper.get()->parent() : nullptr;
    eng::GameObject* on = page ? page->child("on") : nullptr;
    // The name table is indexed without a check, so c must be 0..11; active() and the range test
    // in stepTo see to that.
    panels::setText(on ? on->child("name") : nullptr, gameText(rt(), *texts::kCharacterNames[static_cast<std::size_t>(c)]));
    if (!on) return;
    if (c == kHighName) {
        on->setLocalPosition({0, 30, 0});
        // nmtype remembers that the block was raised, so it is lowered once on leaving this rider.
        // Going from 6 to 7 moves y from 30 to -50; going from 7 to 8 moves nothing.
        nmtype = 1;
    } else if (nmtype == 1) {
        on->setLocalPosition({0, -50, 0});
        nmtype = 0;
    }
}

void CarrierManager::setOutfits(int c) {
    eng::GameObject* page = upper.get() ? upper.get()->parent() : nullptr;
    eng::GameObject* clothes = page ? page->child("clothes") : nullptr;
    for (std::size_t k = 0; k < kOutfitted.size(); ++k) {
        if (kOutfitted[k] != c) continue;
        // On the page's first drawing the buttons wait for the page to come
        // in (its clip's OpenClothes).
        if (firstchar == 1) panels::hide(clothes);
        else panels::show(clothes);
        // Pictures come in pairs by position in kOutfitted, not by rider number: rider 4 is entry
        // 2, so it uses outfits[4] and outfits[5]. If the pair is incomplete, the old pictures
        // stay.
        if (2 * k + 1 < outfits.size() && clothes) {
            panels::setPicture(rt(), clothes->find("0/head"), outfits[2 * k].path);
            panels::setPicture(rt(), clothes->find("1/head"), outfits[2 * k + 1].path);
        }
        return;
    }
    panels::hide(clothes);
}

// The browsed rider takes the showcase scooter's seat.
void CarrierManager::showRider(int c) {
    if (MenuScooter* show = stand()) show->seat(c);
}

// ---- browsing ---------------------------------------------------------------

void CarrierManager::SendRight() {
    // Only starts the slide; characterid changes later, when GoneLeft calls stepTo with the next
    // index. At the last rider no clip starts.
    if (characterid < kLast) panels::play(&object(), "mlft"_n);
}

void CarrierManager::SendLeft() {
    if (characterid > 0) panels::play(&object(), "mrght"_n);
}

void CarrierManager::stepTo(int c, bool slide, eng::Name arrive) {
    // An index past either end, or the rider already browsed, leaves the page untouched, so
    // pressing the current icon replays nothing.
    if (c < 0 || c > kLast || c == characterid) return;
    // The old icon is put to rest and unticked while characterid still names it; after the
    // assignment below its index is gone.
    panels::play(icon(characterid), "noa"_n);
    setTick(characterid, false);
    characterid = c;
    showRider(c);
    panels::play(icon(c), "enab"_n);
    if (slide) panels::play(&object(), arrive);
    eng::GameObject* button = price.get();
    eng::GameObject* box = button ? button->parent() : nullptr;
    auto* boxAnim = box ? box->get<eng::Animator>() : nullptr;
    // With an animator on the button's parent this only plays "chng" and draws nothing here;
    // without one the contents are redrawn directly.
    if (boxAnim) boxAnim->play("chng"_n);
    else ChangeContent();
    // Replaces any unfinished glide instead of adding to it, measured from where the bar is now. A
    // press on an icon passes slide as false and sets no new distance.
    if (slide && barScrolls()) diffx = barScroll(c, charbar ? charbar.get()->localPosition().x : 0);
}

void CarrierManager::PressedButton(const std::string& name) {
    if (name == "rh") SendRight();
    else if (name == "lf") SendLeft();
    else if (name == "price") UnlockCharacter();
    else if (name == "x2") wearOutfit(0);
    else if (name == "x3") wearOutfit(1);
    else if (name.size() > 2 && name.size() <= 4 && name.compare(0, 2, "ch") == 0) {
        const int k = parseListInt(std::string_view(name).substr(2));
        // Turning the number back into text rejects other spellings: "ch07" parses to 7, but "7"
        // differs from "07", so it is ignored. "ch12" fails the range test.
        if (k >= 0 && k <= kLast && std::to_string(k) == name.substr(2)) stepTo(k, false, eng::Name());
    }
}

// ---- buying and choosing ----------------------------------------------------

void CarrierManager::makeActive(int c) {
    // The old tick must go before the store is written, because active() reads "actcharid" and
    // would then already return the new rider.
    setTick(active(), false);
    rt().context<ClassValues>().characterId = c;
    rt().store().setInt("actcharid", c);
    showSelected(true);
    setTick(c, true);
}

void CarrierManager::UnlockCharacter() {
    const int c = characterid;
    if (owned(c)) {
        if (c != active()) makeActive(c);
        return;
    }
    eng::KeyValueStore& store = rt().store();
    const int cost = priceOf(c);
    const int gold = store.getInt("gold");
    // Having exactly the price is enough: 12000 coins buy rider 1 and leave 0.
    if (gold < cost) {
        playClip(1);
        panels::show(wrnng.get());
        return;
    }
    // Marked in memory first, since the text saved below is joined from this list. The write is
    // unchecked, so the list must already reach index c.
    stateofchars[static_cast<std::size_t>(c)] = 1;
    {
        eng::StoreBatch purchase(store);  // the coins and the rider together
        store.setInt("gold", gold - cost);
        store.setString("statechars", joinList(stateofchars));
    }
    // Sent after the batch has closed, as the coin bar draws its number from the stored "gold".
    eng::send(upper, "UpdateGolds"_n);
    playClip(0);
    makeActive(c);
    // makeActive changes only the picture, caption and ticks; this redraw also swaps the price for
    // the select text, now that owned(c) is true.
    ChangeContent();
    if (movies) {
        eng::GameObject* fx = rt().world.instantiate(*movies.proto.get(), price.get());
        fx->setLocalPosition({-130, 10, 0});
        fx->setLocalScale({1, 1, 1});
    }
    // A second purchase within the 2.5 seconds stops the running routine; otherwise its late hide
    // would cut the new confetti short.
    if (confettiRoutine_) rt().routines.stop(confettiRoutine_);
    confettiRoutine_ = rt().routines.start(*this, confetti());
}

eng::Routine CarrierManager::confetti() {
    co_await eng::WaitSeconds{0.5f};
    panels::show(cnft.get());
    playClip(2);
    co_await eng::WaitSeconds{2.0f};
    panels::hide(cnft.get());
    // Zero marks that nothing is running, so the next purchase does not stop a finished routine.
    confettiRoutine_ = 0;
}

void CarrierManager::playClip(std::size_t i) {
    if (i < clp.size()) menusound::play(sfx, clp[i]);
}

// ---- every frame ------------------------------------------------------------

void CarrierManager::update() {
    if (rt().context<ClassValues>().pageState != kRidersPage) return;
    readKeys();
    readSwipe();
    scrollBar();
}

void CarrierManager::readKeys() {
    const eng::InputState& in = rt().input;
    // One step per frame at most: if both keys go down together, D wins.
    if (in.keyDown(eng::Key::D)) SendRight();
    else if (in.keyDown(eng::Key::A)) SendLeft();
}

// Only the middle band of the screen takes swipes: the icon bar below and
// the coin bar above keep their own touches.
void CarrierManager::readSwipe() {
    const eng::InputState& in = rt().input;
    if (in.touchCount() == 0) {
        m_isHoldActive = 0;
        return;
    }
    const eng::Touch& t = in.touches().front();
    const float y = t.position.y;
    // Both limits are exclusive. On a screen 720 high, verLimit is 45 and a touch must begin
    // between y = 180 and y = 495 to be held.
    if (t.phase == eng::TouchPhase::Began && !m_isHoldActive && y > 4.f * static_cast<float>(verLimit) &&
        y < 11.f * static_cast<float>(verLimit)) {
        m_isHoldActive = 1;
        m_firstPressPos = {t.position.x, t.position.y, 0};
        return;
    }
    const float dx = t.position.x - m_firstPressPos.x;
    bool swipe = false;
    // With the default limit of 48, a held touch that began at x = 300 becomes a swipe at 349 but
    // not at 348.
    if (m_isHoldActive && t.phase == eng::TouchPhase::Moved && std::fabs(dx) > static_cast<float>(swipLmtx)) swipe = true;
    const bool lifted = t.phase == eng::TouchPhase::Ended && m_isHoldActive;
    if ((lifted || t.phase == eng::TouchPhase::Canceled) && std::fabs(dx) > static_cast<float>(swipex)) swipe = true;
    if (lifted || t.phase == eng::TouchPhase::Canceled) m_isHoldActive = 0;
    if (!swipe) return;
    // Dropping the hold here makes one drag count once; moving on does nothing until a new touch
    // begins in the band.
    m_isHoldActive = 0;
    if (dx > 0) SendLeft();
    else SendRight();
    // Heard at the first and last rider too, where SendLeft or SendRight starts no slide.
    playClip(3);
}

// The icon bar glides an eighth of the way on each frame until it is within
// ten units of where it should be.
bool CarrierManager::barScrolls() const { return rt().input.screenHeight() <= rt().input.screenWidth(); }

void CarrierManager::scrollBar() {
    eng::GameObject* bar = charbar.get();
    if (bar && !barScrolls()) {
        // Turned upright while scrolled: the whole bar shows from its place.
        if (bar->localPosition().x != 0) bar->setLocalPosition({0, bar->localPosition().y, bar->localPosition().z});
        diffx = 0;
        return;
    }
    if (!bar || std::fabs(diffx) <= 10) return;
    const float stepX = diffx / 8;
    eng::Vec3 p = bar->localPosition();
    p.x += stepX;
    bar->setLocalPosition(p);
    // diffx loses what x gained, so their sum stays the target: from x = 0 with diffx = -360 the
    // first step is -45, leaving -315.
    diffx -= stepX;
}

}  // namespace game
