#pragma once
// Runs an automation script against a headless session (docs/scripting.md).
// Exit codes: 0 every line ran, 1 an expect or until failed, 2 a bad line.
#include <iosfwd>
#include <string>
#include <string_view>

namespace app {

class Session;

class ScriptRunner {
public:
    ScriptRunner(Session& session, std::ostream& out, std::ostream& err);
    int runFile(const std::string& path);
    int runText(std::string_view text, const std::string& name);

private:
    Session& session_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace app
