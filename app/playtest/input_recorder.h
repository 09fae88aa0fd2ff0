#pragma once
// Records a session as it is played: a frame observer that writes, before
// each frame, what the frame's input holds (keys pressed, touches that
// began, moved, ended or were cancelled, a new screen size, a scene asked
// for from outside the game), and between frames the focus notices, profile
// writes from outside the game (a script's `profile set`) and calendar
// changes. The header goes out at once, the events as they come and the
// session's outcome at finish().
//
// Observers run in the order they were added: add the recorder after
// anything that presses keys itself (the autopilot), so it sees them.
#include <iosfwd>
#include <vector>

#include "app/playtest/recording.h"
#include "app/playtest/run_watch.h"
#include "engine/store/key_value_store.h"

namespace app::playtest {

// The profile values of every key the game keeps.
std::vector<ProfileValue> snapshotProfile(const eng::KeyValueStore& store);
void loadProfile(eng::KeyValueStore& store, const std::vector<ProfileValue>& values);

class InputRecorder : public eng::FrameObserver {
public:
    InputRecorder(std::ostream& out, const RecordingHeader& header);

    void beforeFrame(eng::Runtime& rt) override;
    void afterFrame(eng::Runtime& rt) override;
    void onFocus(eng::Runtime& rt, bool focused) override;
    // A profile write; those made between frames are recorded.
    void onProfileWrite(const ProfileValue& v);

    // Writes the end line; nothing is recorded after it.
    RunOutcome finish(const eng::Runtime& rt);
    const RunWatch& watch() const { return watch_; }

private:
    struct Seen {
        int id;
        eng::Vec2 at;
    };
    void emit(RecordedEvent e);
    RecordedEvent event(EventKind k) const;
    void recordTouches(const eng::InputState& in);
    void recordClock(eng::Runtime& rt);

    std::ostream& out_;
    RunWatch watch_;
    long long frame_ = 0;  // frames begun
    bool inFrame_ = false;
    bool finished_ = false;
    int width_, height_;
    std::vector<Seen> touches_;  // as they stand after the last frame
    std::int64_t calendarOffset_ = 0;  // local seconds less real seconds, to notice a calendar set
    bool calendarKnown_ = false;
};

// A profile store that tells the recorder of every write.
class ObservedStore final : public eng::KeyValueStore {
public:
    explicit ObservedStore(eng::KeyValueStore& inner) : inner_(inner) {}
    void setRecorder(InputRecorder* r) { recorder_ = r; }

    int getInt(std::string_view key) const override { return inner_.getInt(key); }
    std::string getString(std::string_view key) const override { return inner_.getString(key); }
    bool stringIs(std::string_view key, std::string_view value) const override { return inner_.stringIs(key, value); }
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    void beginBatch() override { inner_.beginBatch(); }
    void endBatch() override { inner_.endBatch(); }

private:
    eng::KeyValueStore& inner_;
    InputRecorder* recorder_ = nullptr;
};

}  // namespace app::playtest
