/*
 * Builds the course ahead of the rider from pooled segments and copied obstacle blocks. awake()
 * draws the template permutations, picks the order table and lays three segments; after that each
 * JoinTrack retires one segment and AddTrack lays the next. tid walks the order and decides both
 * the segment and the kind of block, while bid numbers the blocks. The crash and freeze code
 * relies on that numbering, since it finds the blocks near the rider by name from bid alone.
 */
#include "game/world/track_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/runtime.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr const char* kColumns[] = {"track/pillf", "track/pills", "track/pillt", "track/pillz"};

bool isTunnel(const eng::GameObject& s) { return s.hasTag("tunel"); }
bool hasLine(const eng::GameObject& s) { return s.hasTag("enwall") || s.hasTag("tunel"); }
// These are pool indices as held in tra, used to look at a segment's kind before it is placed;
// isTunnel() reads the tag of the object itself.
bool isTunnelSeg(int seg) { return seg == 8 || seg == 9; }

// A segment or block without the named child is left as it is, so callers need not know which
// parts a model has.
void switchChild(eng::GameObject& s, const char* path, bool on) {
    eng::GameObject* c = s.find(path);
    if (c && c->activeSelf() != on) c->setActive(on);
}

void setColumns(eng::GameObject& s, bool on) {
    for (const char* path : kColumns) switchChild(s, path, on);
}

}  // namespace

void TrackManager::describe(eng::ClassBuilder<TrackManager>& b) {
    b.field("pists", &TrackManager::pists);
    b.field("blcks", &TrackManager::blcks);
    b.field("hfx", &TrackManager::hfx);
    b.field("clps", &TrackManager::clps);
    b.field("bcnt", &TrackManager::bcnt);
    b.field("tuts", &TrackManager::tuts);
    b.message<&TrackManager::JoinTrack>("JoinTrack");
    b.message<&TrackManager::ClearRoad>("ClearRoad");
    b.message<&TrackManager::CheckMovable>("CheckMovable");
    b.message<&TrackManager::PlayMovable>("PlayMovable");
    b.message<&TrackManager::PlayBusHorn>("PlayBusHorn");
    b.message<&TrackManager::CreaTuts>("CreaTuts");
}

// ---- start of a run ----------------------------------------------------------

void TrackManager::GenerateArray(int low, int high, std::span<int> out) {
    std::fill(out.begin(), out.end(), -1);
    // More slots than values could never be filled: those stay -1.
    const std::size_t n = std::min(out.size(), static_cast<std::size_t>(std::max(high - low, 0)));
    // Draws again until the value is not among the i slots already filled. This ends because n
    // never exceeds the number of values: for 32 to 37 and five slots, the last slot still has one
    // value free.
    for (std::size_t i = 0; i < n; ++i) {
        int v = rt().random.range(low, high);
        while (std::find(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(i), v) !=
               out.begin() + static_cast<std::ptrdiff_t>(i))
            v = rt().random.range(low, high);
        out[i] = v;
    }
}

void TrackManager::StarterArray() { GenerateArray(0, bcnt, starter); }

// Flips the stored flag at each run, so the next run gets the other table. trackArrayId must be
// set before the copy below, because order() reads it.
void TrackManager::chooseOrder() {
    eng::KeyValueStore& store = rt().store();
    if (store.getInt("trckordr") == 1) {
        trackArrayId = 1;
        store.setInt("trckordr", 0);
    } else {
        trackArrayId = 0;
        store.setInt("trckordr", 1);
    }
    for (int i = 0; i < kTrackOrderLength; ++i) tra[static_cast<std::size_t>(i)] = order()[static_cast<std::size_t>(i)].seg;
}

void TrackManager::awake() {
    rt().store().setInt("bonpiz", 0);
    StarterArray();
    GenerateArray(8, 32, barray);
    GenerateArray(32, 37, tnaryf);
    GenerateArray(37, 41, tnarys);
    GenerateArray(41, 45, nonetunnel);
    GenerateArray(45, 51, highary);
    chooseOrder();
    xpos = kFirstSegmentX;
    // A player's first free run teaches the swipes: the two tutorial blocks
    // stand in for the course's first two (on the first and the third
    // segment), so the block being ridden is still "broo" + (bid - 2) or the
    // next, where clearing the road after a crash looks.
    const eng::KeyValueStore& store = rt().store();
    tutorialRun_ = tuts == 1 && store.getInt("tuto") != 1 && store.getInt("missid") == -1;
    // CreaTuts() names its blocks "broo0" and "broo1" and leaves bid at 2 when both load, so the
    // first course block after them becomes "broo2".
    blocksTaken_ = tutorialRun_ ? kTutorialBlocks : 0;
    if (tutorialRun_) CreaTuts();
    for (int i = 0; i < 3; ++i) AddTrack();
}

// ---- streaming ---------------------------------------------------------------

void TrackManager::AddTrack() {
    // If the pool has no object for this position, the segment and its block are left out, but
    // xpos and tid still move on, so later segments keep their places.
    const TrackEntry& entry = order()[static_cast<std::size_t>(tid)];
    const std::size_t pool = static_cast<std::size_t>(tra[static_cast<std::size_t>(tid)]);
    eng::GameObject* s = pool < pists.size() ? pists[pool].get() : nullptr;
    if (s) {
        s->setName("track" + std::to_string(tid));
        s->setLocalPosition({xpos, 0, 0});
        // The second order opens with a tunnel; early in a run it has no columns.
        if (trackArrayId == 1) {
            // Only positions 0 to 5 lose their columns. typeColoumn then holds back the line
            // further down that would switch them on again.
            if (tid <= 5 && isTunnel(*s)) {
                setColumns(*s, false);
                typeColoumn = 1;
            } else {
                typeColoumn = 0;
            }
        }
    }
    xpos += entry.step;
    if (s) {
        if (entry.line && hasLine(*s)) switchChild(*s, "track/line", true);
        // Pool segments are reused, so a tunnel that was stripped earlier must get its columns
        // back here.
        if (isTunnel(*s) && typeColoumn == 0) setColumns(*s, true);
        s->setActive(true);
        // Blocks go to even positions only. While tutorial blocks stand in, this uses up one of
        // the two skips instead.
        if (tid % 2 == 0) {
            if (blocksTaken_ > 0) --blocksTaken_;
            else placeBlockFor(*s);
        }
    }
    // Moves on last, because placeBlockFor() and AddBlock() still read tid as the position being
    // laid.
    tid = (tid + 1) % kTrackOrderLength;
}

// Picks the block kind from this segment and the one after it, wrapping at the end of the order.
// Tunnel 8 followed by 9 takes a null tunnel block, 8 followed by an open segment takes tunnel
// type 2, and an open segment before 8 takes type 1. Segments 13 to 16 are tested before the next
// segment is looked at, so they get a high block even ahead of a tunnel.
void TrackManager::placeBlockFor(eng::GameObject& segment) {
    const eng::GameObject* zp = segment.child("zp");
    if (!zp) return;
    const int x = static_cast<int>(zp->worldPosition().x);
    const int b = tra[static_cast<std::size_t>(tid)];
    const int n = tra[static_cast<std::size_t>((tid + 1) % kTrackOrderLength)];
    if (isTunnelSeg(b)) {
        if (isTunnelSeg(n)) AddNullTunnel(x);
        else AddTunnelBlock(x, 2);
    } else if (b == 13 || b == 14) {
        AddHighBlock(x, 1);
    } else if (b == 15 || b == 16) {
        AddHighBlock(x, 2);
    } else if (isTunnelSeg(n)) {
        AddTunnelBlock(x, 1);
    } else {
        AddBlock(x);
    }
}

void TrackManager::JoinTrack(const std::string& name) {
    // The sweeper reports entering and leaving the same trigger; the first report counts.
    if (name == trackName) return;
    trackName = name;
    if (eng::GameObject* s = object().child(name)) {
        s->setActive(false);
        // Leaves the segment without its line for its next use; AddTrack() switches it on again
        // only where the order entry asks for it.
        if (hasLine(*s)) switchChild(*s, "track/line", false);
    }
    AddTrack();
}

// ---- blocks ------------------------------------------------------------------

eng::GameObject* TrackManager::block(int k) const { return object().child("broo" + std::to_string(k)); }

// Returns null for a bad index, such as a slot left at -1, or an unset template. The copy takes
// its name from bid, but the caller must raise bid.
eng::GameObject* TrackManager::copyBlock(int templateIndex, int x) {
    if (templateIndex < 0 || static_cast<std::size_t>(templateIndex) >= blcks.size()) return nullptr;
    const eng::GameObject* proto = blcks[static_cast<std::size_t>(templateIndex)].proto.get();
    if (!proto) return nullptr;
    eng::GameObject* b = rt().world.instantiate(*proto, &object());
    b->setLocalEuler({0, 0, 0});
    b->setName("broo" + std::to_string(bid));
    b->setWorldPosition({static_cast<float>(x), 0, kBlockZ});
    // x comes in as a world position. Setting that first lets the engine work out the local x,
    // which is kept while y and z are replaced by local values.
    b->setLocalPosition({b->localPosition().x, 0, kBlockZ});
    return b;
}

// Shared by all block kinds. The optional parts are switched before the block is made active, and
// the bonus message goes out once it is named and in place.
void TrackManager::placeFrom(std::span<int> perm, int& cursor, int low, int x, int highType) {
    eng::GameObject* b = copyBlock(perm[static_cast<std::size_t>(cursor)], x);
    if (b) {
        if (highType == 2) switchChild(*b, "norocky", true);
        if (highType == 1) {
            switchChild(*b, "rocky", true);
            // The coins of the rocket ride reach past the block, so they must outlive it.
            if (eng::GameObject* coins = b->child("hCoins")) {
                coins->setParent(&object(), true);
                coins->setActive(true);
            }
        }
        b->setActive(true);
        eng::send(&object(), "CheckBonusObject"_n, b);
        // Counts only blocks really laid, so the "broo" names have no gaps, while the cursor below
        // moves on even when the copy failed.
        ++bid;
    }
    // low must be the same bound the permutation was first drawn with. For barray, the 24th draw
    // resets the cursor and shuffles 8 to 31 again, so no template repeats within a round.
    if (++cursor == static_cast<int>(perm.size())) {
        cursor = 0;
        GenerateArray(low, low + static_cast<int>(perm.size()), perm);
    }
}

// Position 0 of the order takes a beginner template, each time the order comes round; other plain
// positions use templates 8 to 31.
void TrackManager::AddBlock(int x) {
    if (tid == 0) {
        AddBeginnerBlock(x);
        return;
    }
    placeFrom(barray, blockId, 8, x, 0);
}

void TrackManager::AddBeginnerBlock(int x) {
    // The beginner permutation has bcnt entries (all of starter when bcnt is 8).
    const std::size_t n = static_cast<std::size_t>(std::clamp(bcnt, 1, static_cast<int>(starter.size())));
    placeFrom(std::span<int>(starter.data(), n), beginId, 0, x, 0);
}

void TrackManager::AddTunnelBlock(int x, int type) {
    if (type == 1) placeFrom(tnaryf, tnnidf, 32, x, 0);
    else placeFrom(tnarys, tnnids, 37, x, 0);
}

void TrackManager::AddNullTunnel(int x) { placeFrom(nonetunnel, nonetnnid, 41, x, 0); }

void TrackManager::AddHighBlock(int x, int type) { placeFrom(highary, highbid, 45, x, type); }

// Restarts the block numbering, so it has to run before course blocks are laid. With bpos at 0 the
// blocks lie at 0 and 3200; a missing prefab leaves its stretch empty and takes no number.
void TrackManager::CreaTuts() {
    bid = 0;
    for (const char* path : {"blocks/tut0", "blocks/tut1"}) {
        if (const eng::GameObject* proto = rt().resources.prefab(path)) {
            eng::GameObject* b = rt().world.instantiate(*proto, &object());
            b->setName("broo" + std::to_string(bid));
            b->setLocalEuler({0, 0, 0});
            b->setLocalPosition({bpos, 0, kTutorialZ});
            b->setActive(true);
            ++bid;
        }
        bpos += kTutorialStep;
    }
}

// ---- moving parts --------------------------------------------------------------

void TrackManager::setMovable(bool on) {
    // The block being passed and the one ahead; those behind are gone, those further on not reached.
    const int n = std::max(bid - 2, 0);
    // With seven blocks laid, bid is 7 and this visits "broo5" and "broo6". Blocks that are not
    // there are skipped.
    for (int k = n; k <= n + 1; ++k) {
        const eng::GameObject* b = block(k);
        if (!b) continue;
        for (eng::GameObject* c : b->children()) {
            if (!c->hasTag("b")) continue;
            eng::Animator* a = c->get<eng::Animator>();
            if (a && a->enabled() != on) a->setEnabled(on);
        }
    }
}

// Freezes the moving parts, for example when Cechic reports a crash. PlayMovable() is the
// counterpart that sets them going again.
void TrackManager::CheckMovable() { setMovable(false); }

void TrackManager::PlayMovable() { setMovable(true); }

// ---- after a crash -------------------------------------------------------------

void TrackManager::ClearRoad() {
    // Clears first and restarts after, so the obstacles that are left move again once the near
    // ones have been taken away.
    FindNearObjects(kClearRadius);
    PlayMovable();
}

void TrackManager::FindNearObjects(float radius) {
    const eng::GameObject* cam = rt().mainCamera();
    const eng::GameObject* ref = cam ? cam->parent() : nullptr;
    if (!ref) return;
    const eng::Vec3 rider = ref->worldPosition();
    const int n = std::max(bid - 2, 0);
    std::string q;  // tag of the last near object taken away, outside coin groups
    float a = 0;    // and its x along the course
    // q and a carry over from the first block to the second. If the last thing taken was a coin,
    // its line is followed into the next block even when nothing there is within the radius.
    for (int k = n; k <= n + 1; ++k) {
        eng::GameObject* b = block(k);
        if (!b) continue;
        clearNear(*b, rider, radius, q, a);
        if (q == "gold") followCoinLine(*b, a);
    }
}

// Takes away the direct children of the block within the radius, except "tra". Once one child of a
// "cnnc" group is near, later children of the same name go too, however far off, so a group is not
// left cut in half.
void TrackManager::clearNear(eng::GameObject& b, eng::Vec3 rider, float radius, std::string& q, float& a) {
    std::string group;
    for (eng::GameObject* c : b.children()) {
        if (c->name() == "tra") continue;
        if (!group.empty() && c->name() == group) {
            rt().world.destroy(c);
            continue;
        }
        if (eng::distance(c->worldPosition(), rider) >= radius) continue;
        rt().world.destroy(c);
        if (c->name().rfind("cnnc", 0) == 0) {
            group = c->name();
        } else {
            q = c->tag();
            // Adds the block's own x, so that the value can be compared with coins of another
            // block.
            a = b.localPosition().x + c->localPosition().x;
        }
    }
}

// Takes the rest of a straight coin line, coin by coin, while each next coin
// lies within kCoinLineGap of the last one taken. Positions are compared
// along the course, so a line that runs on into the next block is followed there.
void TrackManager::followCoinLine(eng::GameObject& b, float& a) {
    // One pass in child order, with a moving along as coins go. From 1000, coins listed at 1200
    // and 1400 are taken, but one at 1700 stays, being 300 from the last.
    for (eng::GameObject* c : b.children()) {
        const float x = b.localPosition().x + c->localPosition().x;
        if (std::fabs(x - a) >= kCoinLineGap) continue;
        // Something other than a coin within the gap ends the line in this block.
        if (!c->hasTag("gold")) return;
        rt().world.destroy(c);
        a = x;
    }
}

// ---- horn ----------------------------------------------------------------------

void TrackManager::PlayBusHorn() {
    // Steps before playing, so from 0 the horns run 1, 2, 3, 0. A turn whose clip is not in the
    // list stays silent.
    hornid = hornid < kClipCount - 1 ? hornid + 1 : 0;
    eng::AudioSource* source = hfx.get();
    if (source && static_cast<std::size_t>(hornid) < clps.size()) source->playOneShot(clps[static_cast<std::size_t>(hornid)]);
}

}  // namespace game
