/*
 * Carries out a parsed script against a running game, line by line. run() sends each action to the
 * operator() for its type, which acts on the runtime's input, clock, profile store or services.
 * Actions that need the game to respond then go through frame(), while those that change a setting
 * or print leave the game where it stands. Each handler returns a code, and the first that is not
 * kRunOk ends the script. Print, ProfileGet, Expect and Until all read their values through the
 * same query object.
 */
#include "app/script/script_executor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <utility>
#include <variant>

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"
#include "game/services/video_service.h"
#include "game/services/social_ids.h"
#include "game/services/social_reports.h"
#include "platform/local_social_service.h"
#include "platform/network_social_service.h"
#include "game/services/store_service.h"
#include "platform/sandbox_store.h"
#include "platform/sandbox_video_ads.h"

namespace app::script {
namespace {

// Touch events, swipes and taps share this one id, so a script plays with a single finger.
constexpr int kTouchId = 0;
constexpr int kSwipeMoveFrames = 4;
// `seconds` gives up when game time crawls: ten times the frames the span
// takes at normal speed, plus a minute.
constexpr long long kSecondsSlack = 10;
constexpr long long kSecondsExtraFrames = 3600;
// Game time sums 1/60 steps; this hides their rounding.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

ScriptExecutor::ScriptExecutor(eng::Runtime& rt, std::ostream& out, std::ostream& err, std::string scriptName)
    : rt_(rt), query_(rt), out_(out), err_(err), name_(std::move(scriptName)) {}

int ScriptExecutor::run(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& l : lines) {
        // Set before the dispatch, because bad() and failed() put this number in their messages.
        line_ = l.line;
        // The test relies on kRunOk being 0: any other code skips the remaining lines and becomes
        // the script's result.
        if (const int rc = std::visit(*this, l.action)) return rc;
    }
    return kRunOk;
}

// For a line that cannot be carried out as it stands, such as an unknown path or an absent
// service. failed() is for a game that stopped or a condition that did not come true.
int ScriptExecutor::bad(const std::string& what) {
    err_ << name_ << ":" << line_ << ": " << what << std::endl;
    return kBadLine;
}

int ScriptExecutor::failed(const std::string& what) {
    err_ << name_ << ":" << line_ << ": " << what << std::endl;
    return kRunFailed;
}

// Flushed line by line: whoever reads the output (a test waiting for an
// acknowledgement) sees each line as soon as it is printed.
void ScriptExecutor::print(const std::string& line) { out_ << line << std::endl; }

// The one place here that steps the game, so a stop or a quit is noticed on the very frame it
// happens, whichever action was running.
int ScriptExecutor::frame() {
    rt_.step();
    if (rt_.failed()) return failed("the game stopped: " + rt_.failure());
    if (rt_.quitRequested()) return failed("the game quit (Yes on the quit dialog)");
    return kRunOk;
}

int ScriptExecutor::frames(long long n) {
    for (long long i = 0; i < n; ++i)
        if (const int rc = frame()) return rc;
    return kRunOk;
}

int ScriptExecutor::operator()(const RunFrames& a) { return frames(a.frames); }

int ScriptExecutor::operator()(const RunSeconds& a) {
    const double start = rt_.clock.time();
    // The limit counts frames, since game time may hardly move. For 2 seconds it is 10 * 120 +
    // 3600 = 4800 frames.
    const long long cap = kSecondsSlack * static_cast<long long>(std::ceil(a.seconds * 60)) + kSecondsExtraFrames;
    // Waits on the game clock, not on a frame count, so a slowed game runs more frames. Without
    // the epsilon, sixty steps summing to just under 1 would cost a 61st frame.
    for (long long n = 0; rt_.clock.time() - start < a.seconds - kTimeEpsilon; ++n) {
        if (n == cap)
            return failed("seconds " + formatNumber(static_cast<float>(a.seconds)) + ": only " +
                          formatNumber(static_cast<float>(rt_.clock.time() - start)) + " seconds of game time passed in " +
                          std::to_string(cap) + " frames (time scale " + formatNumber(rt_.clock.timeScale()) + ")");
        if (const int rc = frame()) return rc;
    }
    return kRunOk;
}

int ScriptExecutor::operator()(const PressKey& a) {
    // Input is handed over before the step, so that the frame run next is the one to see it.
    rt_.input.pressKey(a.key);
    return frame();
}

int ScriptExecutor::operator()(const TurnWheel& a) {
    rt_.input.turnWheel(a.notches);
    return frame();
}

int ScriptExecutor::operator()(const TouchEvent& a) {
    switch (a.kind) {
        case TouchKind::Begin: rt_.input.touchBegin(kTouchId, a.at); break;
        case TouchKind::Move: rt_.input.touchMove(kTouchId, a.at); break;
        case TouchKind::End: rt_.input.touchEnd(kTouchId, a.at); break;
        case TouchKind::Cancel: rt_.input.touchCancel(kTouchId); break;
    }
    return frame();
}

// Down at the centre, four moves to a third of the screen away, lifted there:
// well past the game's swipe thresholds (width/12 moving, width/20 lifting).
int ScriptExecutor::operator()(const Swipe& a) {
    const float w = static_cast<float>(rt_.input.screenWidth());
    const float h = static_cast<float>(rt_.input.screenHeight());
    const eng::Vec2 centre{w / 2, h / 2};
    // On a very wide screen a third of the height would not reach the
    // width-based threshold.
    const float vertical = std::max(h / 3, w / 6);
    // Positive y is up. On a 2000 by 900 screen a sideways swipe covers about 667 and a vertical
    // one the larger of 300 and 333.
    eng::Vec2 offset;
    switch (a.direction) {
        case SwipeDirection::Left: offset = {-w / 3, 0}; break;
        case SwipeDirection::Right: offset = {w / 3, 0}; break;
        case SwipeDirection::Up: offset = {0, vertical}; break;
        case SwipeDirection::Down: offset = {0, -vertical}; break;
    }
    rt_.input.touchBegin(kTouchId, centre);
    if (const int rc = frame()) return rc;
    for (int i = 1; i <= kSwipeMoveFrames; ++i) {
        // Goes a quarter, a half, three quarters and then the whole way, so the lift below happens
        // where the last move ended. With the touch down and the lift, a swipe takes six frames.
        rt_.input.touchMove(kTouchId, centre + offset * (static_cast<float>(i) / kSwipeMoveFrames));
        if (const int rc = frame()) return rc;
    }
    rt_.input.touchEnd(kTouchId, centre + offset);
    return frame();
}

int ScriptExecutor::operator()(const Tap& a) {
    std::string error;
    // The checks run from the object to its button to its state, so the message names the first
    // thing in the way and no input is sent for a refused tap.
    eng::GameObject* o = query_.findOne(a.path, error);
    if (!o) return bad(error);
    eng::Button* b = o->get<eng::Button>();
    if (!b) return bad("cannot tap " + a.path + ": it has no Button");
    if (!o->activeInHierarchy()) return bad("cannot tap " + a.path + ": it is inactive");
    if (!b->interactable) return bad("cannot tap " + a.path + ": its Button is not interactable");
    // A finger down and up on the button's middle within one frame, as a
    // player's tap (and so a recording sees it): whatever lies on top there
    // is what gets pressed, so a covered button is refused.
    const int w = rt_.input.screenWidth();
    const int h = rt_.input.screenHeight();
    const eng::Rect r = rt_.ui.rectOf(*o, w, h);
    const eng::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    // The centre decides: a button partly off the screen can be tapped while its middle is still
    // on it, but one with no area cannot.
    if (r.w <= 0 || r.h <= 0 || centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(w) ||
        centre.y > static_cast<float>(h))
        return bad("cannot tap " + a.path + ": it is not on the screen");
    // Tested at the same point the touch will use. A null result means nothing was hit there,
    // which the message reports as "nothing".
    const eng::Button* top = rt_.ui.hitTest(rt_.world, centre, w, h);
    if (top != b) return bad("cannot tap " + a.path + ": " + (top ? top->object().path() : std::string("nothing")) + " lies over it");
    rt_.input.touchBegin(kTouchId, centre);
    rt_.input.touchEnd(kTouchId, centre);
    return frame();
}

int ScriptExecutor::operator()(const LoadScene& a) {
    // Checked before the request, so a wrong index is reported against its script line and never
    // asked of the runtime.
    if (!rt_.resources.scene(a.index)) return bad("there is no scene " + std::to_string(a.index));
    rt_.requestScene(a.index);
    return frame();
}

int ScriptExecutor::operator()(const SetScreen& a) {
    // Runs no frame. Later swipes and taps read the size afresh, so they follow the new one.
    rt_.input.setScreenSize(a.width, a.height);
    return kRunOk;
}

int ScriptExecutor::operator()(const SetFocus& a) {
    rt_.notifyFocus(a.focused);
    return frame();
}

int ScriptExecutor::operator()(const SetVideoEnding& a) {
    plat::SandboxVideoAds* sandbox = game::sandboxVideoAds(rt_);
    if (!sandbox) return bad("video: the game's video service is not the sandbox");
    sandbox->settings.ending = a.watch ? plat::SandboxVideoAds::Ending::Watch : plat::SandboxVideoAds::Ending::Skip;
    return kRunOk;
}

int ScriptExecutor::operator()(const SocialCommand& a) {
    plat::LocalSocialService* local = game::localSocialService(rt_);
    // Casting a null pointer gives null, so this is null both without a social service and with
    // one that is purely local.
    auto* network = dynamic_cast<plat::NetworkSocialService*>(local);
    if (a.kind == SocialCommand::Sync) {
        if (!network) return bad("social sync: the game has no shared leaderboard (--social http://...)");
        // Blocks in real time without stepping the game, for as long as 10 seconds.
        if (!network->waitIdle(std::chrono::seconds(10))) return bad("social sync: the board did not answer within 10 s");
        return kRunOk;
    }
    if (a.kind == SocialCommand::State) {
        // Asking for the state is valid with no service and succeeds; changing a setting without
        // one is refused further down.
        if (!local) {
            out_ << "social off" << std::endl;
            return kRunOk;
        }
        out_ << "social signedin=" << local->signedIn() << " signin=" << (local->settings.signInOk ? "ok" : "fail")
             << " reports=" << (local->settings.reportsOk ? "ok" : "fail") << " asked=" << local->reports.size() << '\n';
        if (network) {
            const auto st = network->status();
            out_ << "social network registered=" << st.registered << " submitted=" << st.submitted
                 << " refused=" << st.refused << " pending=" << st.pending << " board=" << (st.sharedBoard ? "shared" : "local")
                 << '\n';
        }
        const std::string& board = game::socialIds(rt_).boardShort;
        int place = 0;
        for (const auto& e : local->leaderboard(board))
            out_ << "social board " << ++place << ' ' << e.score << ' ' << e.date << " \"" << e.name << "\"\n";
        for (const auto& p : local->achievements())
            out_ << "social achievement " << p.id << ' ' << p.percent << (p.completed ? " completed" : "") << '\n';
        if (const auto& described = rt_.context<game::ClassValues>().achievementDescriptions)
            for (const auto& d : *described)
                out_ << "social description " << d.id << " \"" << d.title << "\" \"" << d.description << "\"\n";
        // The lines above end in a plain newline, so this one flush sends the whole report out
        // together.
        out_ << std::flush;
        return kRunOk;
    }
    // Sync and State have returned by now, which leaves SignIn and Reports. The choice below picks
    // the setting itself, and the assignment writes to it.
    if (!local) return bad("social: the game's social service is not the local one (--social off)");
    (a.kind == SocialCommand::SignIn ? local->settings.signInOk : local->settings.reportsOk) = a.ok;
    return kRunOk;
}

int ScriptExecutor::operator()(const AnswerStore& a) {
    plat::SandboxStore* store = game::sandboxStore(rt_);
    if (!store) return bad("store: the game's store service is not the sandbox");
    // An answer needs an open dialog, so a script has to bring the purchase up before this line.
    if (!store->dialog()) return bad("store: no purchase is waiting for an answer");
    switch (a.answer) {
        case StoreAnswer::Approve: store->approve(); break;
        case StoreAnswer::Cancel: store->cancel(); break;
        case StoreAnswer::Fail: store->fail(); break;
    }
    return kRunOk;
}

int ScriptExecutor::operator()(const SetClock& a) {
    rt_.clock.setLocalNow(a.when);
    return kRunOk;
}

int ScriptExecutor::operator()(const ProfileSet& a) {
    // The parser has already settled the type; only the member that matches isInt is read.
    if (a.isInt)
        rt_.store().setInt(a.key, a.intValue);
    else
        rt_.store().setString(a.key, a.textValue);
    return kRunOk;
}

int ScriptExecutor::operator()(const ProfileGet& a) {
    // Wrapped as a Subject so that a profile key is read by the same query as in a print or a
    // condition.
    Subject s;
    s.kind = Subject::Kind::Profile;
    s.name = a.key;
    std::string value, error;
    if (!query_.read(s, value, error)) return bad(error);
    print(a.key + "=" + value);
    return kRunOk;
}

int ScriptExecutor::operator()(const Print& a) {
    std::string value, error;
    if (!query_.read(a.subject, value, error)) return bad(error);
    // An object's output also names the field, as in "a/b position.x=2"; a variable or profile key
    // prints as "name=2".
    if (a.subject.kind == Subject::Kind::Object)
        print(a.subject.name + " " + a.subject.fieldName + "=" + value);
    else
        print(a.subject.name + "=" + value);
    return kRunOk;
}

// The return code says whether the condition could be evaluated, and `holds` whether it is true. A
// false condition therefore still returns kRunOk, and the callers must look at both. `value` comes
// back for their messages.
int ScriptExecutor::check(const Condition& c, bool& holds, std::string& value) {
    std::string error;
    if (!query_.read(c.subject, value, error)) return bad(error);
    if (!compareValues(value, c.op, c.expected, holds, error)) return bad(error);
    return kRunOk;
}

int ScriptExecutor::operator()(const Expect& a) {
    bool holds = false;
    std::string value;
    if (const int rc = check(a.condition, holds, value)) return rc;
    if (!holds) return failed("expect failed: " + a.condition.text + " (value was " + value + ")");
    return kRunOk;
}

// Checked before each frame: a condition that already holds runs none.
int ScriptExecutor::operator()(const Until& a) {
    for (long long n = 0;; ++n) {
        bool holds = false;
        std::string value;
        if (const int rc = check(a.condition, holds, value)) return rc;
        if (holds) return kRunOk;
        // Tested after the condition, so `within` frames give one check more than frames: with 3
        // there are four checks, with 0 a single one. The value reported is the one from the last
        // check.
        if (n == a.within)
            return failed("until failed after " + std::to_string(a.within) + " frames: " + a.condition.text +
                          " (value was " + value + ")");
        if (const int rc = frame()) return rc;
    }
}

int ScriptExecutor::operator()(const Echo& a) {
    print(a.text);
    return kRunOk;
}

}  // namespace app::script
