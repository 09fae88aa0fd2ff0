#include "engine/anim/animator.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/messages.h"
#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"

namespace eng {
namespace {

// More passes than this in one frame means a chain of near-empty clips; the
// rest of the frame's time is dropped rather than spinning.
constexpr int kMaxPassesPerStep = 256;

float& channelOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float& channelOf(Color& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : axis == 2 ? c.b : c.a; }

void writeColor(GameObject& o, int axis, float value) {
    if (Image* image = o.get<Image>()) channelOf(image->color, axis) = value;
    else if (Text* text = o.get<Text>()) channelOf(text->color, axis) = value;
}

void writeProperty(GameObject& o, const AnimTrack& t, float value) {
    Vec3 v;
    switch (t.channel) {
        case AnimChannel::Position:
            v = o.localPosition();
            channelOf(v, t.axis) = value;
            o.setLocalPosition(v);
            break;
        case AnimChannel::Rotation:
            v = o.localEuler();
            channelOf(v, t.axis) = value;
            o.setLocalEuler(v);
            break;
        case AnimChannel::Scale:
            v = o.localScale();
            channelOf(v, t.axis) = value;
            o.setLocalScale(v);
            break;
        case AnimChannel::Active:
            o.setActive(value >= 0.5f);
            break;
        case AnimChannel::Color:
            writeColor(o, t.axis, value);
            break;
        case AnimChannel::Fill:
            if (Image* image = o.get<Image>()) image->fill = value;
            break;
    }
}

float readColor(const GameObject& o, int axis) {
    Color c;
    if (const Image* image = o.get<Image>()) c = image->color;
    else if (const Text* text = o.get<Text>()) c = text->color;
    else return 0;
    return channelOf(c, axis);
}

// The value a track would overwrite, for the keys written TIME:current.
float readProperty(const GameObject& o, const AnimTrack& t) {
    Vec3 v;
    switch (t.channel) {
        case AnimChannel::Position: v = o.localPosition(); return channelOf(v, t.axis);
        case AnimChannel::Rotation: v = o.localEuler(); return channelOf(v, t.axis);
        case AnimChannel::Scale: v = o.localScale(); return channelOf(v, t.axis);
        case AnimChannel::Active: return o.activeSelf() ? 1.0f : 0.0f;
        case AnimChannel::Color: return readColor(o, t.axis);
        case AnimChannel::Fill: {
            const Image* image = o.get<Image>();
            return image ? image->fill : 0.0f;
        }
    }
    return 0;
}

void noteMissingController(const GameObject& o, const std::string& path) {
    static std::set<std::string> told;
    static std::mutex lock;  // runtimes on several threads share it
    std::lock_guard hold(lock);
    if (told.insert(path).second)
        std::fprintf(stderr, "lanerider: animator on %s: no controller '%s' in data/anims\n", o.path().c_str(),
                     path.c_str());
}

}  // namespace

void Animator::describe(ClassBuilder<Animator>& b) {
    b.field("controller", &Animator::controller);
    b.field("speed", &Animator::speed);
    b.field("restartOnEnable", &Animator::restartOnEnable);
    b.validate<&Animator::validateData>();
}

Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other), controller(other.controller), speed(other.speed) {}

Animator::~Animator() {
    if (system_) system_->remove(*this);
}

void Animator::onDestroy() { object().rt().animation.keepLists(targets_, entryValues_); }

// ---- playing ----------------------------------------------------------------

void Animator::bind() {
    if (data_) return;
    data_ = object().rt().animation.controller(controller);
    if (!data_) {
        if (!controller.empty()) noteMissingController(object(), controller);
        return;
    }
    if (targets_.capacity() == 0 && entryValues_.capacity() == 0)
        object().rt().animation.reuseLists(targets_, entryValues_);
    targets_.clear();
    for (const std::string& path : data_->targets) targets_.emplace_back(object().find(path));
    entryValues_.assign(static_cast<std::size_t>(data_->entrySlots), 0.0f);
}

void Animator::play(Name state) {
    bind();
    if (!data_) return;
    if (const AnimState* s = data_->state(state)) enter(s);
}

void Animator::setTrigger(Name trigger) {
    bind();
    if (!data_ || !data_->hasTrigger(trigger)) return;
    if (state_) {
        if (const AnimTransition* t = data_->transition(trigger, state_)) {
            enter(t->to);
            return;
        }
    }
    pendingTrigger_ = trigger;
}

Name Animator::currentState() const { return state_ ? state_->name : Name{}; }

bool Animator::hasState(Name state) const { return data_ && data_->state(state); }

void Animator::enter(const AnimState* state) {
    ++entries_;
    state_ = state;
    time_ = 0;
    freshPass_ = true;
    finished_ = false;
    if (!pendingTrigger_.empty()) {
        if (const AnimTransition* t = data_->transition(pendingTrigger_, state)) {
            pendingTrigger_ = Name{};
            enter(t->to);
            return;
        }
    }
    readEntryValues();
    apply(0, true);
}

void Animator::readEntryValues() {
    if (state_->entrySlots == 0) return;
    for (const AnimTrack& track : state_->tracks) {
        if (track.entrySlot < 0) continue;
        const GameObject* o = target(track);
        entryValues_[static_cast<std::size_t>(track.entrySlot)] = o ? readProperty(*o, track) : 0.0f;
    }
}

GameObject* Animator::target(const AnimTrack& track) {
    if (track.target < 0) return &object();
    ObjRef& ref = targets_[static_cast<std::size_t>(track.target)];
    GameObject* o = ref.get();
    if (!o) {
        // Not there when bound, or deleted since: a child made later may carry the name.
        o = object().find(data_->targets[static_cast<std::size_t>(track.target)]);
        ref = ObjRef(o);
    }
    return o;
}

// Writes the state's tracks at time t; with switches, active tracks too.
// False when switching an object on or off ran hooks that moved this
// animator to another state or deleted it.
bool Animator::apply(double t, bool switches) {
    const std::uint32_t entry = entries_;
    const ObjRef self(&object());
    for (const AnimTrack& track : state_->tracks) {
        if (!switches && track.channel == AnimChannel::Active) continue;
        GameObject* o = target(track);
        if (!o) continue;
        const float atEntry = track.entrySlot < 0 ? 0.0f : entryValues_[static_cast<std::size_t>(track.entrySlot)];
        writeProperty(*o, track, track.sample(t, atEntry));
        if (track.channel == AnimChannel::Active && !(self.get() && entries_ == entry)) return false;
    }
    return true;
}

bool Animator::movedOn(std::uint32_t entry) const { return entries_ != entry || !isActiveAndEnabled(); }

// Fires the events of the current pass between from (exclusive, or 0
// inclusive on a fresh pass) and to; false when a handler moved the animator
// on, switched it off or deleted it.
bool Animator::fireEvents(double from, double to) {
    const AnimState& s = *state_;
    const bool fresh = freshPass_;
    freshPass_ = false;
    const std::uint32_t entry = entries_;
    const ObjRef self(&object());
    for (const AnimEvent& e : s.events) {
        if (!fresh && e.time <= from + kAnimTimeSlack) continue;
        if (e.time > to + kAnimTimeSlack) break;
        // The handler sees the pose of the event's moment (objects switch on
        // and off only after the frame's events, so a clip that ends by
        // hiding its own object still sends its last event), and an animator
        // it switches off resumes after this event, not before it.
        time_ = e.time;
        apply(e.time, false);
        send(&object(), e.op, e.arg);
        // Deleted with its object: no member of this may be touched, so the
        // object is checked first.
        if (!self.get() || movedOn(entry)) return false;
    }
    return true;
}

void Animator::advance(float dt) {
    if (!state_ || !isActiveAndEnabled()) return;
    double remaining = static_cast<double>(dt) * std::max(0.0f, speed);
    const ObjRef self(&object());
    for (int pass = 0; pass < kMaxPassesPerStep && !finished_; ++pass) {
        const AnimState& s = *state_;
        const double end = time_ + remaining;
        const bool ends = end + kAnimTimeSlack >= s.length;
        if (!fireEvents(time_, ends ? s.length : end)) return;
        if (!ends) {
            time_ = end;
            apply(time_, true);
            return;
        }
        remaining = std::max(0.0, end - s.length);
        if (s.loop) {
            time_ = 0;
            freshPass_ = true;
            continue;
        }
        // The clip is over before its last frame is written: if that frame
        // switches the animator's own object off, it is already done (or on
        // to its next state) and does not play the end again when switched on.
        time_ = s.length;
        finished_ = !s.next;
        // The last frame is written in full, so a next state that leaves a
        // property alone finds it where this clip put it.
        if (!apply(s.length, true) || !s.next) return;
        enter(s.next);
        if (!self.get() || !isActiveAndEnabled()) return;
    }
}

// ---- life ------------------------------------------------------------------

void Animator::awake() {
    bind();
    if (data_ && !state_) enter(data_->defaultState);
}

void Animator::onEnable() {
    // Coming back after a pause carries on where it was, unless asked to start over.
    bind();
    if (data_ && (!state_ || restartOnEnable)) enter(data_->defaultState);
    object().rt().animation.add(*this);
}

void Animator::onDisable() {
    if (system_) system_->remove(*this);
}

// ---- data checks -------------------------------------------------------------

namespace {

std::string componentList(const GameObject& o) {
    std::string out;
    for (const auto& c : o.components()) out += (out.empty() ? "" : ", ") + c->info().name;
    return out;
}

// The first step of a path that is missing below an object.
std::string missingStep(const GameObject& from, const std::string& path) {
    const GameObject* at = &from;
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view head = rest.substr(0, slash);
        const GameObject* next = at->child(head);
        if (!next) return "'" + at->path() + "' has no child '" + std::string(head) + "'";
        at = next;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return {};
}

}  // namespace

bool Animator::validateData(Runtime& rt, std::string& error) const {
    const GameObject& o = object();
    if (controller.empty()) {
        error = "animator on '" + o.name() + "' names no controller";
        return false;
    }
    const AnimatorController* c = rt.animation.controller(controller);
    if (!c) {
        error = "animator on '" + o.name() + "': no controller '" + controller + "' (data/anims/" + controller + ".anim)";
        return false;
    }
    const std::string head = "animator controller '" + controller + "': ";
    for (const AnimState& s : c->states) {
        const std::string where = " of state '" + s.name.str() + "'";
        for (const AnimEvent& e : s.events) {
            const std::string what = "event '" + e.op.str() + "' at " + animTimeText(e.time) + " s" + where;
            if (!answers(o, e.op)) {
                error = head + what + " is not answered by any component on '" + o.name() + "' (components: " +
                        componentList(o) + ")";
                return false;
            }
            const ArgKind passed = argKindOf(e.arg);
            for (const auto& comp : o.components()) {
                const MessageInfo* m = comp->info().message(e.op);
                if (m && m->arg != ArgKind::None && m->arg != passed) {
                    error = head + what + " passes " + argKindName(passed) + ", but " + comp->info().name +
                            " takes " + argKindName(m->arg);
                    return false;
                }
            }
        }
        for (const AnimTrack& t : s.tracks) {
            const std::string path = t.target < 0 ? "." : c->targets[static_cast<std::size_t>(t.target)];
            const std::string what = "track '" + path + "' " + t.property + where;
            const GameObject* target = t.target < 0 ? &o : o.find(path);
            if (!target) {
                error = head + what + " leads nowhere: " + missingStep(o, path);
                return false;
            }
            const bool image = target->get<Image>() != nullptr;
            if ((t.channel == AnimChannel::Fill && !image) ||
                (t.channel == AnimChannel::Color && !image && !target->get<Text>())) {
                error = head + what + " needs " + (t.channel == AnimChannel::Fill ? "an Image" : "an Image or a Text") +
                        " on '" + target->path() + "'";
                return false;
            }
        }
    }
    return true;
}

}  // namespace eng
