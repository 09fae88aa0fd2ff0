/*
 * Writes a session to a stream as it is played. beforeFrame() and afterFrame() enclose a frame,
 * and inFrame_ tells on which side of them a call falls: that decides an event's frame number and
 * whether a profile write is recorded. ObservedStore forwards writes to the real store and then
 * reports them here, while RunWatch follows the frames and supplies the outcome that finish()
 * writes.
 */
#include "app/playtest/input_recorder.h"

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "game/core/profile_keys.h"

namespace app::playtest {
namespace {

// Stays level while the calendar and real time run together. The two may tick over at different
// moments: local 1000 with real 12.7 gives 988, half a second later 1000 with 13.2 gives 987, so a
// difference of one means nothing.
std::int64_t calendarOffset(const eng::Runtime& rt) {
    return rt.clock.localNow().toSeconds() - static_cast<std::int64_t>(std::floor(rt.clock.realTime()));
}

}  // namespace

std::vector<ProfileValue> snapshotProfile(const eng::KeyValueStore& store) {
    std::vector<ProfileValue> out;
    for (const game::ProfileKey& k : game::profileKeys()) {
        ProfileValue v;
        v.key = std::string(k.name);
        v.isText = k.kind == game::ProfileKind::Text;
        if (v.isText) v.text = store.getString(k.name);
        else v.number = store.getInt(k.name);
        out.push_back(std::move(v));
    }
    return out;
}

// Sets only the keys listed in `values`; other keys in the store keep what they hold.
void loadProfile(eng::KeyValueStore& store, const std::vector<ProfileValue>& values) {
    for (const ProfileValue& v : values) {
        if (v.isText) store.setString(v.key, v.text);
        else store.setInt(v.key, v.number);
    }
}

InputRecorder::InputRecorder(std::ostream& out, const RecordingHeader& header)
    : out_(out), width_(header.width), height_(header.height) {
    touches_.reserve(16);
    writeHeader(out_, header);
}

// Between the seventh and the eighth frame frame_ is 7, and an event gets frame 8.
RecordedEvent InputRecorder::event(EventKind k) const {
    RecordedEvent e;
    // Between frames an event belongs to the frame that comes next.
    e.frame = inFrame_ ? frame_ : frame_ + 1;
    e.kind = k;
    return e;
}

void InputRecorder::emit(RecordedEvent e) {
    if (!finished_) writeEvent(out_, e);
}

void InputRecorder::onFocus(eng::Runtime&, bool focused) {
    RecordedEvent e = event(EventKind::Focus);
    e.focused = focused;
    emit(e);
}

// Keys the game does not list are dropped, since the reader refuses a recording that names one.
void InputRecorder::onProfileWrite(const ProfileValue& v) {
    // Writes during a frame are the game's own: the replay makes them again.
    if (inFrame_ || !game::findProfileKey(v.key)) return;
    RecordedEvent e = event(EventKind::Profile);
    e.profile = v;
    emit(e);
}

// Runs before beforeFrame() counts the new frame, so the event carries the number of the frame
// about to begin. The first call only stores the offset, having nothing to compare it with.
void InputRecorder::recordClock(eng::Runtime& rt) {
    // The calendar runs on with real time; a jump of two seconds or more was set from outside.
    const std::int64_t offset = calendarOffset(rt);
    if (calendarKnown_ && std::llabs(offset - calendarOffset_) >= 2) {
        RecordedEvent e = event(EventKind::Clock);
        e.clock = rt.clock.localNow().toSeconds();
        emit(e);
    }
    calendarOffset_ = offset;
    calendarKnown_ = true;
}

// Each touch is told so that feeding the events again gives the same touch
// list: a touch new this frame begins first, even when it already ended.
void InputRecorder::recordTouches(const eng::InputState& in) {
    // A touch that is new and already over gives a begin and an end in the same frame; one that
    // has just begun gives the begin alone; one that has not moved gives nothing.
    for (const eng::Touch& t : in.touches()) {
        const Seen* before = nullptr;
        for (const Seen& s : touches_)
            if (s.id == t.id) before = &s;
        RecordedEvent e = event(EventKind::TouchBegin);
        e.touchId = t.id;
        e.at = t.position;
        if (!before || t.phase == eng::TouchPhase::Began) {
            emit(e);
            if (t.phase == eng::TouchPhase::Began) continue;
        } else if (t.phase == eng::TouchPhase::Moved ||
                   (t.phase == eng::TouchPhase::Canceled && !(before->at == t.position))) {
            // A cancel line holds no position, so a touch that moved before it was cancelled needs
            // a move first. An end line carries its own.
            e.kind = EventKind::TouchMove;
            emit(e);
        }
        if (t.phase == eng::TouchPhase::Ended) {
            e.kind = EventKind::TouchEnd;
            emit(e);
        } else if (t.phase == eng::TouchPhase::Canceled) {
            e.kind = EventKind::TouchCancel;
            emit(e);
        }
    }
    // What stays for the next frame.
    touches_.clear();
    // Ended and cancelled touches are left out, so the same id counts as new when it comes back.
    for (const eng::Touch& t : in.touches())
        if (t.phase != eng::TouchPhase::Ended && t.phase != eng::TouchPhase::Canceled) touches_.push_back({t.id, t.position});
}

// The clock comes first, while inFrame_ is still false; the events after it rely on frame_ and
// inFrame_ being set.
void InputRecorder::beforeFrame(eng::Runtime& rt) {
    recordClock(rt);
    ++frame_;
    inFrame_ = true;
    const eng::InputState& in = rt.input;
    // Compared with the last size written, which starts as the header's, so a size goes out only
    // when it changes.
    if (in.screenWidth() != width_ || in.screenHeight() != height_) {
        width_ = in.screenWidth();
        height_ = in.screenHeight();
        RecordedEvent e = event(EventKind::Screen);
        e.width = width_;
        e.height = height_;
        emit(e);
    }
    if (rt.pendingScene() >= 0) {
        RecordedEvent e = event(EventKind::Load);
        e.scene = rt.pendingScene();
        emit(e);
    }
    for (int i = 0; i < static_cast<int>(eng::Key::Count); ++i) {
        const auto k = static_cast<eng::Key>(i);
        if (!in.keyDown(k)) continue;
        RecordedEvent e = event(EventKind::Key);
        e.key = k;
        emit(e);
    }
    if (in.wheel() != 0) {
        RecordedEvent e = event(EventKind::Wheel);
        e.notches = in.wheel();
        emit(e);
    }
    recordTouches(in);
}

void InputRecorder::afterFrame(eng::Runtime& rt) {
    watch_.afterFrame(rt);
    inFrame_ = false;
}

// May be called again: the outcome is worked out anew, but the end line is written once. After
// that emit() drops what comes.
RunOutcome InputRecorder::finish(const eng::Runtime& rt) {
    const RunOutcome o = watch_.outcome(rt);
    if (!finished_) {
        writeEnd(out_, o);
        out_.flush();
    }
    finished_ = true;
    return o;
}

// The store is written first, so it already holds the value when the recorder hears of it. Without
// a recorder this is a plain pass-through.
void ObservedStore::setInt(std::string_view key, int value) {
    inner_.setInt(key, value);
    if (!recorder_) return;
    ProfileValue v;
    v.key = std::string(key);
    v.number = value;
    recorder_->onProfileWrite(v);
}

void ObservedStore::setString(std::string_view key, std::string_view value) {
    inner_.setString(key, value);
    if (!recorder_) return;
    ProfileValue v;
    v.key = std::string(key);
    v.isText = true;
    v.text = std::string(value);
    recorder_->onProfileWrite(v);
}

}  // namespace app::playtest
