#include "app/board_submitter.h"

#include "app/playtest/recording.h"
#include "game/services/social_reports.h"
#include "platform/network_social_service.h"

namespace app {

BoardSubmitter::BoardSubmitter(eng::KeyValueStore& store, const playtest::RecordingHeader& header)
    : observed_(store), header_(header) {}

BoardSubmitter::~BoardSubmitter() { observed_.setRecorder(nullptr); }

void BoardSubmitter::start(const eng::Runtime& rt) {
    header_.width = rt.input.screenWidth();
    header_.height = rt.input.screenHeight();
    header_.clock = rt.clock.localNow().toSeconds();
    recorder_ = std::make_unique<playtest::InputRecorder>(text_, header_);
    observed_.setRecorder(recorder_.get());
    record_ = observed_.getInt("record");
}

void BoardSubmitter::beforeFrame(eng::Runtime& rt) { recorder_->beforeFrame(rt); }

void BoardSubmitter::afterFrame(eng::Runtime& rt) {
    recorder_->afterFrame(rt);
    const int record = rt.store().getInt("record");
    if (record <= record_) return;
    record_ = record;
    // While the options page's switch has the board off, the record stays local.
    auto* service = dynamic_cast<plat::NetworkSocialService*>(&game::socialService(rt));
    if (!service) return;
    // Only a record this session's own run made: one from a run the last
    // session left unfinished (credited at start) has no recording here.
    const playtest::RunOutcome o = recorder_->watch().outcome(rt);
    if (o.point == record) service->submitRun(recordingSoFar(rt), o.point, o.collect);
}

void BoardSubmitter::onFocus(eng::Runtime& rt, bool focused) {
    if (recorder_) recorder_->onFocus(rt, focused);
}

std::string BoardSubmitter::recordingSoFar(const eng::Runtime& rt) const {
    std::ostringstream end;
    playtest::writeEnd(end, recorder_->watch().outcome(rt));
    return text_.str() + end.str();
}

}  // namespace app
