/*
 * Answers a page's read by turning the subject into a one-line script, parsing it with the script
 * parser and passing the result to ScriptQuery. exposeToPage has to run first, since it sets the
 * session pointer that lr_read uses.
 */
#include "app/web/page_query.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>
#include <variant>

#include "app/script/script_parser.h"
#include "app/script/script_query.h"
#include "app/session.h"

namespace {

// Borrowed, not owned: the session must outlive the page's calls to lr_read.
app::Session* pageSession = nullptr;

}  // namespace

// What a script's `print` line reads ("var point", "rider/h/v/s/chr
// position.z") or its `profile get` ("profile gold"), as they show it; or
// "error: ..." naming what is wrong.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lr_read(const char* subject) {
    namespace sc = app::script;
    // Static so the returned pointer stays valid after the call; the next call overwrites the
    // text.
    static std::string answer;
    if (!pageSession) return "error: the game has not started";
    eng::Runtime& rt = pageSession->rt();
    const std::string text(subject);
    const bool profile = text.rfind("profile ", 0) == 0;
    const sc::ScriptParser parser([&rt](int index) { return rt.resources.scene(index) != nullptr; });
    // The eight characters of "profile " are cut off, so "profile gold" becomes "profile get
    // gold", while "var point" becomes "print var point".
    const sc::ParsedScript parsed = parser.parse(profile ? "profile get " + text.substr(8) : "print " + text);
    if (!parsed.errors.empty() || parsed.lines.size() != 1) {
        answer = "error: " + (parsed.errors.empty() ? std::string("not one subject") : parsed.errors.front().message);
        return answer.c_str();
    }
    sc::Subject read;
    if (const auto* get = std::get_if<sc::ProfileGet>(&parsed.lines.front().action)) {
        read.kind = sc::Subject::Kind::Profile;
        read.name = get->key;
    } else if (const auto* print = std::get_if<sc::Print>(&parsed.lines.front().action)) {
        read = print->subject;
    }
    std::string error;
    if (!sc::ScriptQuery(rt).read(read, answer, error)) answer = "error: " + error;
    return answer.c_str();
}

void app::exposeToPage(Session& session) { pageSession = &session; }

#else

void app::exposeToPage(Session&) {}

#endif
