/*
 * Turns the parsed items of one .anim file into a filled AnimatorController, or stops at the first
 * fault with an error. loadController hands the work to ControllerReader, which goes in passes:
 * closing line, root item, states, next links, default state, triggers, and last the search for
 * chains that take no time. The order matters because links are pointers into the controller's
 * state list, so they are set only once that list has stopped growing; until then a StateDraft
 * keeps the next state's name. After a failure the controller still holds whatever was read before
 * it.
 */
#include "engine/anim/controller_loader.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace eng {
namespace {

// One row ties a property word to the channel a track drives and the component inside it; channels
// with a single value use axis 0.
struct PropertyName {
    std::string_view name;
    AnimChannel channel;
    int axis;
};

constexpr PropertyName kProperties[] = {
    {"position.x", AnimChannel::Position, 0}, {"position.y", AnimChannel::Position, 1},
    {"position.z", AnimChannel::Position, 2}, {"rotation.x", AnimChannel::Rotation, 0},
    {"rotation.y", AnimChannel::Rotation, 1}, {"rotation.z", AnimChannel::Rotation, 2},
    {"scale.x", AnimChannel::Scale, 0},       {"scale.y", AnimChannel::Scale, 1},
    {"scale.z", AnimChannel::Scale, 2},       {"active", AnimChannel::Active, 0},
    {"color.r", AnimChannel::Color, 0},       {"color.g", AnimChannel::Color, 1},
    {"color.b", AnimChannel::Color, 2},       {"color.a", AnimChannel::Color, 3},
    {"fill", AnimChannel::Fill, 0},
};

// Built from the table, so the error text follows when a row is added there.
std::string propertyList() {
    std::string out;
    for (const PropertyName& p : kProperties) out += (out.empty() ? "" : ", ") + std::string(p.name);
    return out;
}

// "" and "." are the animator's own object; "./a/b" is "a/b". Empty when the
// path is written wrong.
bool normalizePath(std::string_view path, std::string& out) {
    // Both spellings give an empty path, which targetIndex() turns into -1.
    if (path == "." || path.empty()) {
        out.clear();
        return true;
    }
    // Only one leading "./" is dropped: "././a" becomes "./a", and its first part "." is then
    // refused.
    if (path.rfind("./", 0) == 0) path.remove_prefix(2);
    std::string_view rest = path;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // An empty part catches "/a", "a//b" and "a/" alike; ".." would lead out of the object.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    // Written only on success, so a refused path leaves the caller's string as it was.
    out = std::string(path);
    return true;
}

// TIME:VALUE, or TIME:current for the value the property has when the
// state is entered.
bool parseKey(std::string_view word, AnimKey& key) {
    // "0.5:2" gives time 0.5 and value 2; "0.5:current" gives time 0.5 and sets the flag, leaving
    // the key's value untouched.
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos || !parseFloatValue(word.substr(0, colon), key.time)) return false;
    const std::string_view value = word.substr(colon + 1);
    key.current = value == "current";
    return key.current || parseFloatValue(value, key.value);
}

// What a state item says before the states it names are known.
struct StateDraft {
    // Points into the caller's items, so that errors found while linking can still name the right
    // item.
    const DataNode* node = nullptr;
    std::string next;
    // Needed because length=0 is valid: the length alone can't tell whether it was written or has
    // to be worked out.
    bool hasLength = false;
};

// Each check that fails fills err_ and returns false, and its callers pass that false straight up,
// so the first fault is the one reported. The controller must come in without states, since drafts
// and states are matched by index.
class ControllerReader {
public:
    ControllerReader(AnimatorController& out, DataError& err) : out_(out), err_(err) {}

    bool read(const std::vector<DataNode>& items) {
        if (items.empty()) {
            // There is no item to take a position from, so the error is put together from the
            // controller's own file name.
            err_ = {out_.file, 0, "an .anim file holds one 'controller' item"};
            return false;
        }
        // The closing line first: what a cut file says about its states is
        // not worth reading.
        if (!closed(items)) return false;
        // closed() has shown that 'end' is the last item, so a good file has exactly two; with
        // more, items[1] is the first one too many.
        if (items.size() > 2) return fail(items[1], "an .anim file holds one 'controller' item, not more");
        // In a file with nothing but 'end', this is the 'end' item itself, and the keyword check
        // refuses it.
        const DataNode& root = items[0];
        if (root.keyword != "controller") return fail(root, "expected 'controller', not '" + root.keyword + "'");
        if (!root.args.empty()) return fail(root, "'controller' takes no words ('" + root.args[0] + "'); write default=STATE");
        for (const auto& [k, v] : root.attrs)
            if (k != "default") return fail(root, "'controller' takes default=STATE, not '" + k + "'");

        std::vector<StateDraft> drafts;
        // Triggers are passed over in this walk and read in a later one, so a trigger may stand
        // above the states it names.
        for (const DataNode& n : root.children) {
            if (n.keyword == "state") {
                // Both lists grow together so that drafts[i] belongs to states[i]. state() gets
                // references to the new last elements, so nothing it calls may add to either list.
                drafts.emplace_back();
                out_.states.emplace_back();
                if (!state(n, out_.states.back(), drafts.back())) return false;
            } else if (n.keyword != "trigger") {
                return fail(n, "a controller holds 'state' and 'trigger' items, not '" + n.keyword + "'");
            }
        }
        if (out_.states.empty()) return fail(root, "the controller has no states");
        // The state list is complete: pointers into it stay valid from here on.
        for (std::size_t i = 0; i < drafts.size(); ++i)
            if (!linkNext(out_.states[i], drafts[i])) return false;
        if (!defaultState(root)) return false;
        for (const DataNode& n : root.children)
            if (n.keyword == "trigger" && !trigger(n)) return false;
        // Has to come after linkNext(), as it follows the next pointers.
        return noInstantCycle(drafts);
    }

private:
    // Returns false so that a caller can report and leave in one statement.
    bool fail(const DataNode& n, std::string message) {
        err_ = n.error(std::move(message));
        return false;
    }

    // A file ends with the line `end`, at the top level with nothing after
    // it, so a file cut at a line between two states is not read as a
    // shorter controller.
    bool closed(const std::vector<DataNode>& items) {
        // Finds the first 'end'; a second one is refused below as something that follows it.
        const auto end = std::find_if(items.begin(), items.end(), [](const DataNode& n) { return n.keyword == "end"; });
        if (end == items.end()) {
            // Goes down through the last children to the item written last, for example
            // controller, state, track, so the error points at the place where the text stops. The
            // list is not empty here: read() has checked.
            const DataNode* last = &items.back();
            while (!last->children.empty()) last = &last->children.back();
            // An indented 'end' has become a child of an item above it, so it is found here and
            // not among the top items.
            if (last->keyword == "end") return fail(*last, "'end' closes the file: write it at the start of the line");
            return fail(*last, "the file stops after this line without its closing line 'end': it was cut short");
        }
        if (!end->args.empty() || !end->attrs.empty()) return fail(*end, "'end' stands alone on its line");
        if (!end->children.empty()) return fail(end->children.front(), "nothing follows 'end', the file's last line");
        if (end + 1 != items.end()) return fail(*(end + 1), "nothing follows 'end', the file's last line");
        return true;
    }

    // Zero passes, so an event may sit at the very start of a state and a state may take no time.
    bool seconds(const DataNode& n, std::string_view text, const char* what, float& out) {
        if (!parseFloatValue(text, out) || out < 0)
            return fail(n, std::string(what) + " expects seconds (0 or more), got '" + std::string(text) + "'");
        return true;
    }

    bool state(const DataNode& n, AnimState& s, StateDraft& draft) {
        draft.node = &n;
        s.line = n.line;
        if (n.args.empty()) return fail(n, "'state' takes a name");
        s.name = Name(n.args[0]);
        // The state is already in the list and counts itself once, so only a count above 1 is a
        // duplicate. This works only after s.name is set.
        if (std::count_if(out_.states.begin(), out_.states.end(), [&](const AnimState& o) { return o.name == s.name; }) > 1)
            return fail(n, "state '" + n.args[0] + "' is described twice");
        for (std::size_t i = 1; i < n.args.size(); ++i) {
            if (n.args[i] != "loop") return fail(n, "state '" + n.args[0] + "': unknown word '" + n.args[i] + "' (only 'loop')");
            s.loop = true;
        }
        for (const auto& [k, v] : n.attrs) {
            if (k == "length") {
                if (!seconds(n, v, "length", s.length)) return false;
                draft.hasLength = true;
            } else if (k == "next") {
                // Kept as text because the state it names may be described further down the file.
                draft.next = v;
            } else {
                return fail(n, "state '" + n.args[0] + "' takes loop, length= and next=, not '" + k + "'");
            }
        }
        for (const DataNode& c : n.children) {
            if (c.keyword == "track") {
                if (!track(c, s)) return false;
            } else if (c.keyword == "event") {
                if (!event(c, s)) return false;
            } else {
                return fail(c, "a state holds 'track' and 'event' items, not '" + c.keyword + "'");
            }
        }
        return finishState(n, s, draft);
    }

    // Length, time limits and event order, once all of a state's items are read.
    bool finishState(const DataNode& n, AnimState& s, const StateDraft& draft) {
        const std::string& name = s.name.str();
        // Without length= the state lasts until its latest key or event: tracks ending at 1.0 and
        // 1.5 with an event at 2.0 give 2.0. keys.back() is the latest key, since track() refuses
        // empty tracks and keys out of time order.
        if (!draft.hasLength) {
            for (const AnimTrack& t : s.tracks) s.length = std::max(s.length, t.keys.back().time);
            for (const AnimEvent& e : s.events) s.length = std::max(s.length, e.time);
        }
        if (s.loop && s.length <= kAnimTimeSlack) return fail(n, "state '" + name + "' loops, so it needs a length above 0");
        if (s.loop && !draft.next.empty()) return fail(n, "state '" + name + "' loops and never ends, so it takes no next=");
        // A time may pass the length by the slack, so a tiny rounding difference is no error. A
        // length worked out above can't be exceeded; the test matters for a written length=.
        const double limit = s.length + kAnimTimeSlack;
        for (const AnimTrack& t : s.tracks)
            if (t.keys.back().time > limit)
                return fail(*draft.node, "state '" + name + "': a key of track " + t.property + " (line " +
                                             std::to_string(t.line) + ") is at " + animTimeText(t.keys.back().time) +
                                             " s, past the length " + animTimeText(s.length) + " s");
        for (const AnimEvent& e : s.events)
            if (e.time > limit)
                return fail(*draft.node, "state '" + name + "': event '" + e.op.str() + "' (line " +
                                             std::to_string(e.line) + ") is at " + animTimeText(e.time) +
                                             " s, past the length " + animTimeText(s.length) + " s");
        // Events, unlike keys, may be written in any order. The stable sort keeps file order for
        // equal times: A at 0.5, B at 0.2, C at 0.5 become B, A, C.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
        return true;
    }

    // The track is built in a local and moved into the state only when complete, so finishState()
    // can rely on each track having keys.
    bool track(const DataNode& n, AnimState& s) {
        if (n.args.size() < 3) return fail(n, "'track' takes a path, a property and keys TIME:VALUE");
        AnimTrack t;
        t.line = n.line;
        std::string path;
        if (!normalizePath(n.args[0], path))
            return fail(n, "track path '" + n.args[0] + "' is not a path below the object (\".\", \"v\", \"v/s\")");
        t.target = targetIndex(path);
        t.property = n.args[1];
        const auto* p = std::find_if(std::begin(kProperties), std::end(kProperties),
                                     [&](const PropertyName& q) { return q.name == t.property; });
        if (p == std::end(kProperties))
            return fail(n, "unknown property '" + t.property + "' (properties: " + propertyList() + ")");
        t.channel = p->channel;
        t.axis = p->axis;
        t.step = t.channel == AnimChannel::Active;  // on or off, never half-way
        if (!n.attrs.empty()) return fail(n, "'track' takes no " + n.attrs[0].first + "=");
        // The word 'step' may stand anywhere among the keys and holds for the whole track.
        for (std::size_t i = 2; i < n.args.size(); ++i) {
            const std::string& word = n.args[i];
            if (word == "step") {
                t.step = true;
                continue;
            }
            AnimKey key;
            if (!parseKey(word, key))
                return fail(n, "a key is written TIME:VALUE or TIME:current, got '" + word + "'");
            if (key.time < 0) return fail(n, "key '" + word + "' is before the start of the clip");
            // Equal times pass, so "1:0 1:5" is accepted as two keys at the same moment.
            if (!t.keys.empty() && key.time < t.keys.back().time)
                return fail(n, "key '" + word + "' comes before the key ahead of it; write keys in time order");
            t.keys.push_back(key);
        }
        // Reached by a track such as "track . fill step", which has enough words but no key.
        if (t.keys.empty()) return fail(n, "track " + t.property + " has no keys TIME:VALUE");
        if (std::any_of(t.keys.begin(), t.keys.end(), [](const AnimKey& k) { return k.current; })) {
            // All 'current' keys of a track share one slot. The controller keeps the largest count
            // of any state, not the sum: states with 2 and 3 slots give 3.
            t.entrySlot = s.entrySlots++;
            out_.entrySlots = std::max(out_.entrySlots, s.entrySlots);
        }
        s.tracks.push_back(std::move(t));
        return true;
    }

    // Tracks with the same path share one entry, across states too. The list only grows, so an
    // index handed out earlier stays right.
    int targetIndex(const std::string& path) {
        if (path.empty()) return -1;
        auto it = std::find(out_.targets.begin(), out_.targets.end(), path);
        if (it != out_.targets.end()) return static_cast<int>(it - out_.targets.begin());
        out_.targets.push_back(path);
        return static_cast<int>(out_.targets.size() - 1);
    }

    bool event(const DataNode& n, AnimState& s) {
        if (n.args.size() != 2) return fail(n, "'event' takes a time and an operation: event 0.5 DoIt [int=N | text=T]");
        AnimEvent e;
        e.line = n.line;
        if (!seconds(n, n.args[0], "event", e.time)) return false;
        e.op = Name(n.args[1]);
        if (n.attrs.size() > 1) return fail(n, "an event passes one argument at most (int= or text=)");
        // Runs once at most after the size check; with no attribute the event's argument keeps its
        // initial value.
        for (const auto& [k, v] : n.attrs) {
            if (k == "int") {
                int value = 0;
                if (!parseIntValue(v, value)) return fail(n, "int= expects an integer, got '" + v + "'");
                e.arg = value;
            } else if (k == "text") {
                e.arg = v;
            } else {
                return fail(n, "an event argument is int= or text=, not '" + k + "'");
            }
        }
        s.events.push_back(std::move(e));
        return true;
    }

    // Gives null for an unknown name, which each caller turns into its own error. Call it only
    // once the state list is complete, as the pointer is kept.
    const AnimState* stateNamed(const std::string& name) const { return out_.state(Name(name)); }

    bool linkNext(AnimState& s, const StateDraft& draft) {
        if (draft.next.empty()) return true;
        s.next = stateNamed(draft.next);
        if (!s.next) return fail(*draft.node, "state '" + s.name.str() + "': no state '" + draft.next + "' to go on to");
        return true;
    }

    bool defaultState(const DataNode& root) {
        const std::string* name = root.attr("default");
        if (!name) {
            // Without default= the first state in the file is used; read() has already refused an
            // empty list.
            out_.defaultState = &out_.states.front();
            return true;
        }
        out_.defaultState = stateNamed(*name);
        if (!out_.defaultState) return fail(root, "the default state '" + *name + "' does not exist");
        return true;
    }

    bool trigger(const DataNode& n) {
        if (n.args.size() != 1) return fail(n, "'trigger' takes a name: trigger Ball to=ball [from=[run, left]]");
        AnimTransition t;
        t.trigger = Name(n.args[0]);
        t.line = n.line;
        for (const auto& [k, v] : n.attrs) {
            if (k == "to") {
                t.to = stateNamed(v);
                if (!t.to) return fail(n, "trigger '" + n.args[0] + "': no state '" + v + "' to go to");
            } else if (k == "from") {
                std::vector<std::string> names;
                // An empty list is refused, while leaving out from= is allowed and leaves t.from
                // empty.
                if (!parseListValue(v, names) || names.empty())
                    return fail(n, "from= expects a list of states, got '" + v + "'");
                for (const std::string& f : names) {
                    const AnimState* s = stateNamed(f);
                    if (!s) return fail(n, "trigger '" + n.args[0] + "': no state '" + f + "' to come from");
                    t.from.push_back(s);
                }
            } else {
                return fail(n, "'trigger' takes to= and from=, not '" + k + "'");
            }
        }
        // Checked after the loop because to= and from= may come in either order.
        if (!t.to) return fail(n, "trigger '" + n.args[0] + "' needs to=STATE");
        out_.transitions.push_back(std::move(t));
        return true;
    }

    // States that end at once and go on to each other would spin forever.
    bool noInstantCycle(const std::vector<StateDraft>& drafts) {
        // A null state counts as not instant, and so does one that loops.
        const auto instant = [](const AnimState* s) { return s && !s->loop && s->length <= kAnimTimeSlack; };
        for (std::size_t i = 0; i < out_.states.size(); ++i) {
            const AnimState* start = &out_.states[i];
            const AnimState* s = start;
            std::string chain = "'" + start->name.str() + "'";
            // Each state is tried as the start. With a -> b -> c -> b, the walk from a never
            // returns to a and stops after as many hops as there are states; the walk from b finds
            // the cycle. A state that takes time ends the walk, since the chain can't spin through
            // it.
            for (std::size_t hops = 0; instant(s) && s->next && hops < out_.states.size(); ++hops) {
                s = s->next;
                chain += " -> '" + s->name.str() + "'";
                if (s == start)
                    return fail(*drafts[i].node, "states " + chain + " take no time and would go round forever");
            }
        }
        return true;
    }

    AnimatorController& out_;
    DataError& err_;
};

}  // namespace

bool loadController(const std::vector<DataNode>& items, const std::string& path, AnimatorController& out,
                    DataError& err) {
    out.path = path;
    // Set before reading, since the error for an empty file uses it. A name the caller has already
    // given is kept.
    if (out.file.empty() && !items.empty()) out.file = items.front().file;
    return ControllerReader(out, err).read(items);
}

}  // namespace eng
