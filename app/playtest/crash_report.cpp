/*
 * Explains a crash from the state of the world just after it. CrashExplainer first looks for
 * obstacle volumes that overlap the rider's trigger volume, then falls back to a ray from the
 * forward probe, and reads the block, rows, template and lane from where the hit object sits in
 * the tree under "road". BlockNames matches a placed block to a prefab by a signature of its
 * obstacles; its table is filled on the first lookup and kept, so one explainer should serve many
 * crashes.
 */
#include "app/playtest/crash_report.h"

#include <cmath>
#include <vector>

#include "app/playtest/course_view.h"
#include "engine/physics/volume.h"
#include "engine/runtime.h"
#include "game/world/block_grid.h"

namespace app::playtest {
namespace {

// These tags mark what crashes the rider; a volume with another tag is passed over by the overlap
// search.
bool obstacleTag(const eng::GameObject& o) { return o.hasTag("engel") || o.hasTag("busy") || o.hasTag("side"); }

bool startsWith(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

// Everything enabled under `o` whose volume overlaps the box and crashes the rider.
void overlapping(const eng::GameObject& o, const eng::Aabb& box, std::vector<const eng::GameObject*>& out) {
    // An inactive object ends the descent, so nothing below it is tested either.
    if (!o.activeInHierarchy()) return;
    if (const auto* v = o.get<eng::Volume>(); v && v->enabled() && obstacleTag(o) && v->worldBox().overlaps(box))
        out.push_back(&o);
    for (const eng::GameObject* c : o.children()) overlapping(*c, box, out);
}

// The ancestor of `o` that is a direct child of `top`.
const eng::GameObject* childOf(const eng::GameObject* top, const eng::GameObject* o) {
    while (o && o->parent() != top) o = o->parent();
    // Null when `o` does not lie below `top`, and also when `o` is `top` itself; callers must
    // allow for it.
    return o;
}

std::string riderText(const RiderView& r) {
    const RiderState& s = r.state;
    std::string t = std::string(laneName(s.strip)) + " lane";
    if (!s.settled()) t += " (changing lane, at z " + std::to_string(static_cast<int>(std::lround(s.z))) + ")";
    // Lift is tested before y, so a high jump is not reported as a plain jump.
    if (s.lift > 0) t += ", in a high jump";
    else if (s.y > RiderModel::kRideY) t += ", jumping";
    else if (s.y < RiderModel::kRideY) t += ", ducking";
    else t += ", riding";
    return t;
}

}  // namespace

const char* laneName(int lane) { return lane < 0 ? "left" : lane > 0 ? "right" : "middle"; }

std::string laneAt(float z) {
    const float lane = z / RiderModel::kLaneWidth;
    const int nearest = static_cast<int>(std::lround(lane));
    if (std::fabs(lane - static_cast<float>(nearest)) < 0.34f) return laneName(nearest);
    // Floor, not a cast: -0.4 widths must go down to -1 for "between left and middle", where a
    // cast would give 0 and the wrong pair.
    const int below = static_cast<int>(std::floor(lane));
    return std::string("between ") + laneName(below) + " and " + laneName(below + 1);
}

std::string CrashInfo::text() const {
    std::string t = obstacle + " in " + block;
    if (!blockTemplate.empty()) t += " (" + blockTemplate + ")";
    // Rows 3 to 5 read "row 3..5", a single row "row 3"; a row of -1 is left out.
    if (row >= 0) t += ", row " + std::to_string(row) + (lastRow > row ? ".." + std::to_string(lastRow) : "");
    t += ", " + lane + " lane; rider: " + rider;
    return t;
}

// Built from local positions, so a block has the same signature wherever it is placed. Rounding to
// whole units hides small float differences: "low" at (400.2, -0.3) gives "low@400,0;". The order
// of the children counts too.
std::string BlockNames::signature(const eng::GameObject& block) {
    std::string s;
    for (const eng::GameObject* c : block.children()) {
        if (!(c->hasTag("engel") || c->hasTag("rampa") || c->hasTag("b") || c->name() == "bus")) continue;
        const eng::Vec3 p = c->localPosition();
        s += c->name() + "@" + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.z)) + ";";
    }
    return s;
}

void BlockNames::build(eng::Runtime& rt) {
    built_ = true;
    std::vector<std::string> names;
    for (int i = 0; i <= 50; ++i) names.push_back("b" + std::to_string(i));
    names.push_back("tut0");
    names.push_back("tut1");
    for (const std::string& n : names) {
        const eng::GameObject* proto = rt.resources.prefab("blocks/" + n);
        if (!proto) continue;
        // Templates with equal signatures share one entry, joined as "b12|b13"; the signature
        // alone cannot tell them apart.
        std::string& entry = bySignature_[signature(*proto)];
        entry += (entry.empty() ? "" : "|") + n;
    }
}

std::string BlockNames::templateOf(eng::Runtime& rt, const eng::GameObject& block) {
    if (!built_) build(rt);
    auto it = bySignature_.find(signature(block));
    return it == bySignature_.end() ? "?" : it->second;
}

CrashInfo CrashExplainer::explain(eng::Runtime& rt) {
    CrashInfo info;
    CourseView view;
    // Only the rider is wanted here, so the look ahead is zero.
    view.look(rt, 0);
    info.rider = riderText(view.rider());
    RiderParts parts;
    eng::GameObject* road = rt.world.findRoot("road");
    if (!parts.find(rt) || !road) {
        info.obstacle = "nothing found";
        return info;
    }
    const auto* vol = parts.col->get<eng::Volume>();
    std::vector<const eng::GameObject*> hits;
    if (vol) overlapping(*road, vol->worldBox(), hits);
    // Solid obstacles before the flanks of trains and buses.
    const eng::GameObject* hit = nullptr;
    // The first hit in tree order that is not a flank wins; a "side" hit is named only when there
    // is nothing else.
    for (const eng::GameObject* h : hits)
        if (!h->hasTag("side")) {
            hit = h;
            break;
        }
    if (!hit && !hits.empty()) hit = hits.front();
    if (!hit && parts.probe) {
        // Caught by the forward probe, a little ahead of the volume; the
        // throw-back has already begun (up to 24 units in the crash's frame).
        constexpr float kThrowBack = 24;
        // The probe has moved back with the rider, so the ray is longer by the throw-back to reach
        // what the probe had touched.
        const auto ray = rt.physics.raycast(parts.probe->worldPosition(), {1, 0, 0}, RiderModel::kProbeLength + kThrowBack);
        if (ray && (ray->object->hasTag("engel") || ray->object->hasTag("busy"))) hit = ray->object;
    }
    if (!hit) {
        info.obstacle = "nothing found";
        return info;
    }
    info.obstacle = hit->name() + " (" + (hit->tag().empty() ? "untagged" : hit->tag()) + ")";
    const eng::GameObject* top = childOf(road, hit);
    const eng::Aabb box = hit->get<eng::Volume>()->worldBox();
    const float midX = (box.min.x + box.max.x) / 2;
    if (top && !startsWith(top->name(), "broo")) {
        // A tunnel column of a segment: name the block it stands in, if any.
        info.block = top->name();
        for (const eng::GameObject* c : road->children()) {
            if (!startsWith(c->name(), "broo")) continue;
            const float bx = c->worldPosition().x;
            // The far end is excluded, so a column on the seam of two blocks belongs to the later
            // one alone.
            if (midX >= bx && midX < bx + game::kBlockRows * game::kRowStep) {
                info.block = c->name() + " (at the column of " + top->name() + ")";
                // From here on the block stands in for the segment, so its template and rows are
                // filled in below.
                top = c;
                break;
            }
        }
    }
    if (top && startsWith(top->name(), "broo")) {
        if (info.block.empty()) info.block = top->name();
        info.blockTemplate = names_.templateOf(rt, *top);
        const float bx = top->worldPosition().x;
        // The obstacle's extent is cut to the block: one that starts 50 units before bx counts
        // from row 0, and one that runs on past the block ends at bx + 3199.
        info.row = static_cast<int>(std::floor((std::max(box.min.x, bx) - bx) / game::kRowStep));
        info.lastRow = static_cast<int>(std::floor((std::min(box.max.x, bx + 3199.0f) - bx) / game::kRowStep));
    }
    // The cell's place tells the lane; a train's flank lies beside it.
    const eng::GameObject* cell = top && startsWith(top->name(), "broo") ? childOf(top, hit) : hit;
    // A tunnel column is not below the block, so childOf() gave null and the middle of its box
    // tells the lane.
    info.lane = laneAt(cell ? cell->worldPosition().z : (box.min.z + box.max.z) / 2);
    return info;
}

}  // namespace app::playtest
