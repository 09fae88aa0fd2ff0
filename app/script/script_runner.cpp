#include "app/script/script_runner.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "app/script/script_executor.h"
#include "app/script/script_parser.h"
#include "app/session.h"
#include "engine/data/text_limits.h"

namespace app {
namespace {

// A script with many typos lists the first ones, not a screenful.
constexpr std::size_t kListedErrors = 10;

}  // namespace

ScriptRunner::ScriptRunner(Session& s, std::ostream& out, std::ostream& err) : session_(s), out_(out), err_(err) {}

int ScriptRunner::runFile(const std::string& path) {
    std::string text;
    eng::TextFileError error;
    if (!eng::readTextFile(path, "the script", text, error)) {
        err_ << error.str(path) << std::endl;
        return script::kBadLine;
    }
    return runText(text, path);
}

int ScriptRunner::runText(std::string_view text, const std::string& name) {
    eng::Runtime& rt = session_.rt();
    // The whole file is checked first, so a typo near the end fails before anything ran.
    const script::ScriptParser parser([&rt](int index) { return rt.resources.scene(index) != nullptr; });
    const script::ParsedScript parsed = parser.parse(text);
    if (!parsed.errors.empty()) {
        for (std::size_t i = 0; i < parsed.errors.size() && i < kListedErrors; ++i)
            err_ << name << ":" << parsed.errors[i].line << ": " << parsed.errors[i].message << "\n";
        if (parsed.errors.size() > kListedErrors)
            err_ << name << ": and " << parsed.errors.size() - kListedErrors << " more bad lines\n";
        err_.flush();
        return script::kBadLine;
    }
    script::ScriptExecutor executor(rt, out_, err_, name);
    return executor.run(parsed.lines);
}

}  // namespace app
