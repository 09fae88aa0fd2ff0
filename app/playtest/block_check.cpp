/*
 * Finds out by playing in a real session whether the rider can get through a block of the course.
 * allBlockCases lists the cases from the data folder; check lays one of them ahead of the rider
 * and searches depth first for keys that bring the rider to goalX_. A play cannot be wound back,
 * so to try another key at an earlier decision the scene is set up anew and the keys so far are
 * pressed again. This relies on start restoring the same state each time. result_, furthest_ and
 * dead_ gather what the plays of one check found.
 */
#include "app/playtest/block_check.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/playtest/course_view.h"
#include "app/playtest/route_planner.h"
#include "app/session.h"
#include "engine/core/messages.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "game/core/class_values.h"
#include "game/core/scene_ids.h"
#include "game/world/block_grid.h"
#include "game/world/block_templates.h"
#include "game/world/track_manager.h"

namespace app::playtest {
namespace {

using game::kRunScene;

using namespace eng::literals;

// Room before the block to reach any lane; blocks with parts that drive lie
// further on, so those have come to rest when the rider arrives, as they
// have in a run, where blocks are laid two segments ahead.
constexpr float kNearBlockX = 4500;
constexpr float kFarBlockX = 6100;
constexpr float kBlockLength = game::kBlockRows * game::kRowStep;
constexpr float kBlockZ = -25;
constexpr float kZoneOffset = 150;          // a segment's block spot "zp" lies this far into it
constexpr float kTunnelEndColumns = 3411.3f;  // segment-local x of a tunnel's far columns
// The runtype at which runFrames takes the play as ended.
constexpr int kRideOver = -9;
constexpr std::array<const char*, 4> kColumns = {"track/pillf", "track/pills", "track/pillt", "track/pillz"};

// Looks at direct children only; a tagged part deeper in the block does not move it to the far
// position.
bool hasMovingParts(const eng::GameObject& block) {
    for (const eng::GameObject* c : block.children())
        if (c->hasTag("b")) return true;
    return false;
}

// Folds two numbers into one key in which their order counts. The arithmetic is unsigned, so
// overflow simply wraps.
std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t k = a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
    k ^= k >> 31;
    k *= 0xBF58476D1CE4E5B9ull;
    return k ^ (k >> 29);
}

}  // namespace

// An ordinary grid gives one case, a High grid two, and all the tutorial grids together one. When
// the folder cannot be loaded the list is empty and error says why.
std::vector<BlockCase> allBlockCases(const std::string& dataDir, std::string& error) {
    game::CellLegend legend;
    std::vector<game::BlockGrid> grids;
    eng::DataError err;
    if (!game::loadBlockFolder(dataDir + "/blocks", legend, grids, err)) {
        error = err.str();
        return {};
    }
    // Grids with an index of 0 or more come first in rising order, then the negative ones: 2, -1,
    // 0 becomes 0, 2, -1. Grids of equal index go by name.
    std::sort(grids.begin(), grids.end(), [](const game::BlockGrid& a, const game::BlockGrid& b) {
        if (a.index != b.index) return a.index >= 0 && (b.index < 0 || a.index < b.index);
        return a.name < b.name;
    });
    std::vector<BlockCase> out;
    BlockCase tutorial{"tut0+tut1", {}, 0, false, "", 0, true};
    for (const game::BlockGrid& g : grids) {
        if (g.kind == game::BlockKind::Tutorial) {
            // The first tutorial grid lends its file and line to the joint case.
            if (tutorial.file.empty()) tutorial.file = g.file, tutorial.line = g.line;
            tutorial.templates.push_back(g.path());
            continue;
        }
        BlockCase c{g.name, {g.path()}, 0, g.kind == game::BlockKind::TunnelExit, g.file, g.line};
        // The start case is pushed here as a copy; c is then turned into the end case, which the
        // common push below adds.
        if (g.kind == game::BlockKind::High) {
            c.name = g.name + " as a rocket ride's start";
            c.highType = 1;
            out.push_back(c);
            c.name = g.name + " as a rocket ride's end";
            c.highType = 2;
        }
        out.push_back(c);
    }
    // tut0 before tut1, end to end as they are laid.
    std::sort(tutorial.templates.begin(), tutorial.templates.end());
    if (!tutorial.templates.empty()) out.push_back(tutorial);
    return out;
}

// The way has one mark for each decision, not for each frame: a dot for riding on without a key,
// else the action's name.
std::string BlockCheckResult::text() const {
    std::string t = block + ": ";
    if (passable) {
        t += "a way through (" + std::to_string(trials) + " plays, " + std::to_string(frames) + " frames):";
        for (Action a : way)
            if (a != Action::None) t += std::string(" ") + actionName(a);
            else t += " .";
        return t;
    }
    t += gaveUp ? "the search gave up after " + std::to_string(trials) + " plays" : "NO WAY THROUGH";
    t += "; the furthest play reached row " + std::to_string(furthestRow);
    if (!lastCrash.empty()) t += " and crashed into " + lastCrash;
    return t;
}

BlockCheck::BlockCheck(const std::string& dataDir, BlockCheckSettings settings)
    : settings_(settings), store_(std::make_unique<eng::MemoryStore>()) {
    // With a step of 0 the search would go deeper without playing a frame. The clamp comes before
    // the planner is made, as the planner gets the same step.
    settings_.step = std::max(settings_.step, 1);
    if (settings_.guided) planner_ = std::make_unique<RoutePlanner>(PlannerSettings{140, settings_.step, 3, 0});
    SessionConfig sc;
    sc.dataDir = dataDir;
    sc.seed = settings_.seed;
    sc.store = store_.get();
    sc.firstScene = kRunScene;
    session_ = Session::create(sc, error_);
}

BlockCheck::~BlockCheck() = default;

// Needs a session: if creating it failed there is none to refer to, and error_ holds the reason.
eng::Runtime& BlockCheck::runtime() { return session_->rt(); }

// A fresh run scene, as a new run on a fresh profile would have it, with the
// course's own blocks taken away and the block under test laid ahead.
bool BlockCheck::start(const BlockCase& c) {
    // Store, game values, clock and random source all go back to their beginning before the scene
    // loads. If one kept something from the last play, replay could arrive at a different state
    // from the one the search left. The store is overwritten in place because the session holds a
    // pointer to it.
    eng::Runtime& rt = session_->rt();
    *store_ = eng::MemoryStore{};
    rt.context<game::ClassValues>() = game::ClassValues{};
    rt.clock = eng::Clock{};
    rt.random.reseed(settings_.seed);
    eng::DataError err;
    if (!rt.loadSceneNow(kRunScene, err)) {
        error_ = err.str();
        return false;
    }
    eng::GameObject* road = rt.world.findRoot("road");
    if (!road) {
        error_ = "the run scene has no course \"road\"";
        return false;
    }
    for (eng::GameObject* b : road->children())
        if (b->name().rfind("broo", 0) == 0) {
            // The new name frees "broo1" and those after it for the blocks laid below.
            b->setName("taken away");
            rt.world.destroy(b);
        }
    // All templates are looked up before any is laid, because moving parts in a single one put the
    // whole row at the far position.
    std::vector<const eng::GameObject*> protos;
    bool moving = false;
    for (const std::string& path : c.templates) {
        const eng::GameObject* p = rt.resources.prefab(path);
        if (!p) {
            error_ = "no template " + path;
            return false;
        }
        moving = moving || hasMovingParts(*p);
        protos.push_back(p);
    }
    blockX_ = moving ? kFarBlockX : kNearBlockX;
    // The goal lies two half-widths of the rider beyond the last block, so that the rider is
    // wholly clear of it.
    goalX_ = blockX_ + kBlockLength * static_cast<float>(protos.size()) + 2 * RiderModel::kHalfX;
    for (std::size_t i = 0; i < protos.size(); ++i) {
        eng::GameObject* b = rt.world.instantiate(*protos[i], road);
        b->setLocalEuler({0, 0, 0});
        b->setName("broo" + std::to_string(i + 1));
        b->setWorldPosition({blockX_ + kBlockLength * static_cast<float>(i), 0, kBlockZ});
        // The world position above settles x; this keeps the local x that came of it and sets y
        // and z relative to the road.
        b->setLocalPosition({b->localPosition().x, 0, kBlockZ});
        // A tutorial block's objects lie offset from its root, as CreaTuts lays it.
        if (c.tutorial)
            b->setLocalPosition({b->localPosition().x - game::kTutorialOriginX, 0, game::TrackManager::kTutorialZ});
        if (c.highType == 2)
            if (eng::GameObject* g = b->child("norocky")) g->setActive(true);
        // Type 1 is the start of a rocket ride and type 2 its end. Each switches on its own child
        // of the block, and at the start the coins are moved from the block to the road as well.
        if (c.highType == 1) {
            if (eng::GameObject* g = b->child("rocky")) g->setActive(true);
            if (eng::GameObject* coins = b->child("hCoins")) {
                coins->setParent(road, true);
                coins->setActive(true);
            }
        }
        b->setActive(true);
    }
    // The end of a rocket ride is met on the rocket.
    if (c.highType == 2)
        if (eng::GameObject* rider = rt.world.findRoot("rider")) eng::send(rider->find("h/v"), "SetHigherRocket"_n);
    if (c.tunnel) {
        // A tunnel exit block lies on a tunnel: its columns stand between
        // the lanes at both ends, the far ones just past the block.
        eng::GameObject* tunnel = road->child("seg8");
        if (!tunnel) {
            error_ = "the course has no tunnel segment seg8";
            return false;
        }
        // The segment begins kZoneOffset before the block, and the road's own x is taken off since
        // the position is local to it. A block at 4500 puts the segment at world x 4350.
        tunnel->setLocalPosition({blockX_ - road->worldPosition().x - kZoneOffset, 0, 0});
        for (const char* path : kColumns)
            if (eng::GameObject* col = tunnel->find(path); col && !col->activeSelf()) col->setActive(true);
        tunnel->setActive(true);
        // The far columns have to be passed too: for a block at 4500 that is 4350 + 3411.3 + 10 =
        // 7771.3, plus two half-widths of the rider. The larger of the two goals holds.
        goalX_ = std::max(goalX_, blockX_ - kZoneOffset + kTunnelEndColumns + 2 * RiderModel::kHalfX + 10);
    }
    // frame_ counts within this play, while the trials and frames in result_ add up over the whole
    // check.
    frame_ = 0;
    ++result_.trials;
    return true;
}

// Without a rider the answer is 0, which counts as no progress.
float BlockCheck::riderX() {
    const eng::GameObject* r = session_->rt().world.findRoot("rider");
    return r ? r->worldPosition().x : 0;
}

// Keeps the crash of the play that got furthest; one that only equals it changes nothing. The
// explanation must be taken now, while the world still shows the crash.
void BlockCheck::noteFurthest() {
    const float x = riderX();
    if (x <= furthest_) return;
    furthest_ = x;
    // Rounding down gives row 2 for a rider two and a half rows in, and -1 for one still before
    // the block.
    result_.furthestRow = std::clamp(static_cast<int>(std::floor((x - blockX_) / game::kRowStep)), -1, 79);
    result_.lastCrash = explainer_.explain(session_->rt()).text();
}

// Stops at the frame that ends the ride and returns false; true means that all n frames were
// played.
bool BlockCheck::runFrames(int n) {
    eng::Runtime& rt = session_->rt();
    for (int i = 0; i < n; ++i) {
        rt.step();
        ++frame_;
        ++result_.frames;
        // A shield taken on the way would let the rider through anything.
        endShield(rt);
        if (rt.context<game::ClassValues>().runtype == kRideOver) {
            noteFurthest();
            return false;
        }
    }
    return true;
}

bool BlockCheck::press(Action a) {
    eng::Runtime& rt = session_->rt();
    switch (a) {
        case Action::None: return true;
        case Action::Left: rt.input.pressKey(eng::Key::A); return true;
        case Action::Right: rt.input.pressKey(eng::Key::D); return true;
        case Action::Jump: rt.input.pressKey(eng::Key::W); return true;
        case Action::Duck: rt.input.pressKey(eng::Key::S); return true;
    }
    return false;
}

// Plays the block again up to the decision after `prefix`.
bool BlockCheck::replay(const BlockCase& c, const std::vector<Action>& prefix) {
    // One frame less than a step is played first, so that with a step of 4 the keys go before
    // frames 4, 8, 12, the same beat as the autopilot's.
    if (!start(c) || !runFrames(settings_.step - 1)) return false;
    for (Action a : prefix)
        if (!press(a) || !runFrames(settings_.step)) return false;
    return true;
}

// On entry the play must stand at the decision after prefix. On success prefix holds the whole
// way; on failure it is as it was at the call, but the play has usually moved on.
bool BlockCheck::search(const BlockCase& c, std::vector<Action>& prefix) {
    // Tested before the limit on trials, so a play that has arrived counts even if it was the last
    // one allowed.
    if (riderX() >= goalX_) return true;
    if (result_.trials >= settings_.maxTrials) {
        result_.gaveUp = true;
        return false;
    }
    eng::Runtime& rt = session_->rt();
    CourseView view;
    // Without a planner only the rider's own state is wanted, so the view need not reach ahead.
    const float ahead = planner_ ? static_cast<float>(planner_->settings().horizon) * RiderModel::kSpeed + 80 : 0;
    view.look(rt, ahead);
    const RiderState s = view.rider().state;
    // The depth belongs to the key because it fixes the frame: the same rider state at another
    // time can meet moving parts elsewhere.
    const std::uint64_t key = mix(s.key(), prefix.size());
    if (dead_.count(key)) return false;

    // The autopilot's choice first, then the others.
    std::array<Action, kActionCount> order = {Action::None, Action::Left, Action::Right, Action::Jump, Action::Duck};
    if (planner_ && view.rider().controllable) {
        planner_->setFlight(view.flight());
        planner_->setVehicle(view.vehicle());
        const Action first = planner_->plan(s, view.things(), frame_ + 1).now;
        // Brings the planner's choice to the front and keeps the rest in order: with Jump chosen,
        // the order is Jump, None, Left, Right, Duck.
        std::rotate(order.begin(), std::find(order.begin(), order.end(), first), std::find(order.begin(), order.end(), first) + 1);
    }
    bool atNode = true;  // the play stands at this decision
    for (Action a : order) {
        // The key is tried on a copy of the rider's state, so one without effect costs no replay.
        RiderState probe = s;
        if (!probe.press(a)) continue;  // the key would do nothing here
        // The first key goes on from where the play stands. After it the play has moved on, so
        // each further key needs a replay, which counts as a trial.
        if (!atNode && !replay(c, prefix)) return false;
        atNode = false;
        press(a);
        prefix.push_back(a);
        if (runFrames(settings_.step) && search(c, prefix)) return true;
        prefix.pop_back();
        // Leaves before the state is marked dead, since keys may still be untried here.
        if (result_.gaveUp) return false;
    }
    // Every usable key failed from here, so another path to the same state and depth can turn back
    // at once.
    dead_.insert(key);
    return false;
}

// dead_ must be emptied for each block, as its keys say nothing about which block was being
// played.
BlockCheckResult BlockCheck::check(const BlockCase& c) {
    result_ = BlockCheckResult{};
    result_.block = c.name;
    furthest_ = 0;
    dead_.clear();
    std::vector<Action> prefix;
    if (!ready() || !start(c) || !runFrames(settings_.step - 1)) {
        // An empty error_ means that the setup worked and the ride ended in the frames before the
        // first decision.
        result_.lastCrash = error_.empty() ? "the rider crashed before the block" : error_;
        return result_;
    }
    result_.passable = search(c, prefix);
    if (result_.passable) result_.way = prefix;
    // A block that fails is named with its file and line, so that the message leads to the
    // template; one that passes keeps its bare name.
    if (!c.file.empty() && !result_.passable) result_.block = c.file + ":" + std::to_string(c.line) + ": " + c.name;
    return result_;
}

// way must come from a check with the same step, or its keys fall on other frames. The goal may
// lie beyond the last key, so the ride goes on frame by frame until it is reached or the ride
// ends.
bool BlockCheck::replayWay(const BlockCase& c, const std::vector<Action>& way) {
    result_ = BlockCheckResult{};
    if (!ready() || !replay(c, way)) return false;
    // Ride on with no more keys until the goal.
    while (riderX() < goalX_)
        if (!runFrames(1)) return false;
    return true;
}

}  // namespace app::playtest
