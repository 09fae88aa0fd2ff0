#pragma once
// When the game knows a shared leaderboard (--social http://..., or the
// address the profile kept), the session is recorded in memory from its
// first frame, and each time the record rises the recording so far, ended at
// that frame, goes to the network provider, which submits it in the
// background for the board to replay; while the options page's switch has
// the board off, the record is the local provider's alone. Add it to the
// runtime after anything that presses keys itself (the autopilot), as the
// recorder must see them; its store takes the place of the profile's.
#include <memory>
#include <sstream>

#include "app/playtest/input_recorder.h"

namespace app {

class BoardSubmitter : public eng::FrameObserver {
public:
    // `store`: the profile; header: the seed, scene and profile before the session (as for --record).
    BoardSubmitter(eng::KeyValueStore& store, const playtest::RecordingHeader& header);
    // Once the session is made, before its first frame: the screen, calendar and record it starts with.
    void start(const eng::Runtime& rt);
    ~BoardSubmitter() override;

    // The store the session must write through, so writes between frames are recorded.
    eng::KeyValueStore& store() { return observed_; }

    void beforeFrame(eng::Runtime& rt) override;
    void afterFrame(eng::Runtime& rt) override;
    void onFocus(eng::Runtime& rt, bool focused) override;

    // The recording as it would end after the frame that just ran.
    std::string recordingSoFar(const eng::Runtime& rt) const;

private:
    playtest::ObservedStore observed_;
    playtest::RecordingHeader header_;
    std::ostringstream text_;
    std::unique_ptr<playtest::InputRecorder> recorder_;
    int record_ = 0;
};

}  // namespace app
