#pragma once
// Runs parsed script lines against a Runtime, one frame at a time: input is
// fed into rt.input before the frame it belongs to, then the frame runs.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/script/script_command.h"
#include "app/script/script_query.h"

namespace eng {
class Runtime;
}

namespace app::script {

// Exit codes of a script run.
inline constexpr int kRunOk = 0;
inline constexpr int kRunFailed = 1;  // an expect or until failed, or the game stopped
inline constexpr int kBadLine = 2;    // a line that cannot run as written

class ScriptExecutor {
public:
    ScriptExecutor(eng::Runtime& rt, std::ostream& out, std::ostream& err, std::string scriptName);

    int run(const std::vector<ScriptLine>& lines);

    int operator()(const RunFrames& a);
    int operator()(const RunSeconds& a);
    int operator()(const PressKey& a);
    int operator()(const TurnWheel& a);
    int operator()(const TouchEvent& a);
    int operator()(const Swipe& a);
    int operator()(const Tap& a);
    int operator()(const LoadScene& a);
    int operator()(const SetScreen& a);
    int operator()(const SetFocus& a);
    int operator()(const SetVideoEnding& a);
    int operator()(const SocialCommand& a);
    int operator()(const AnswerStore& a);
    int operator()(const SetClock& a);
    int operator()(const ProfileSet& a);
    int operator()(const ProfileGet& a);
    int operator()(const Print& a);
    int operator()(const Expect& a);
    int operator()(const Until& a);
    int operator()(const Echo& a);

private:
    int frame();
    int frames(long long n);
    int bad(const std::string& what);
    int failed(const std::string& what);
    void print(const std::string& line);
    // 0 with `holds` and `value` set, else the exit code of a bad line.
    int check(const Condition& c, bool& holds, std::string& value);

    eng::Runtime& rt_;
    ScriptQuery query_;
    std::ostream& out_;
    std::ostream& err_;
    std::string name_;
    int line_ = 0;
};

}  // namespace app::script
