/*
 * Talks to the leaderboard server over HTTP with JSON bodies, or refuses each call when built for
 * the browser. In the native build a call opens its own client, sends one request and passes the
 * result through answered(), which alone decides whether the status and body count as success.
 * Failures come back as false with a message in error, so callers need no knowledge of HTTP.
 */
#include "platform/board_client.h"

#ifdef __EMSCRIPTEN__

// The browser version reaches no shared leaderboard yet: a page has no raw
// sockets, and the client's calls block. Every call says so.
namespace plat {
namespace {

bool notInBrowser(std::string& error) {
    error = "the browser version has no shared leaderboard";
    return false;
}

}  // namespace

bool BoardClient::checkUrl(const std::string&, std::string& error) { return notInBrowser(error); }
bool BoardClient::registerPlayer(const std::string&, long long&, std::string&, std::string& error) const {
    return notInBrowser(error);
}
bool BoardClient::submitRun(const std::string&, const std::string&, long long, long long, const std::string&,
                            std::string& error, int* status) const {
    // 0 is the value for "no answer", the same as for an unreachable server in the native build.
    if (status) *status = 0;
    return notInBrowser(error);
}
bool BoardClient::top(int, std::vector<BoardRow>&, std::string& error) const { return notInBrowser(error); }

}  // namespace plat

#else

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace plat {
namespace {

using nlohmann::json;

// A new client for each request means no connection state is kept between calls, and the calling
// methods can be const.
httplib::Client connect(const std::string& url) {
    httplib::Client c(url);
    c.set_connection_timeout(3, 0);
    c.set_read_timeout(30, 0);  // a submission waits for its replay
    c.set_write_timeout(10, 0);
    return c;
}

// The server's answer as JSON, or false with the reason it has none.
bool answered(const httplib::Result& res, std::initializer_list<int> ok, json& out, std::string& error) {
    if (!res) return error = "the board cannot be reached (" + httplib::to_string(res.error()) + ")", false;
    // With exceptions turned off, a body that is not JSON becomes a discarded value. That is not
    // an object, so even an accepted status fails below.
    out = json::parse(res->body, nullptr, false);
    for (int status : ok)
        if (res->status == status && out.is_object()) return true;
    // "reason" wins over "error" when both are there. A 409 with the reason "too old" reads "the
    // board answered 409: too old".
    std::string why = out.is_object() ? out.value("reason", out.value("error", std::string())) : std::string();
    error = "the board answered " + std::to_string(res->status) + (why.empty() ? "" : ": " + why);
    return false;
}

}  // namespace

bool BoardClient::checkUrl(const std::string& url, std::string& error) {
    if (url.rfind("http://", 0) != 0 || url.size() <= 7 || url.find_first_of(" \t\r\n") != std::string::npos)
        return error = "expected a board's address http://HOST:PORT, got '" + url + "'", false;
    return true;
}

bool BoardClient::registerPlayer(const std::string& name, long long& id, std::string& token, std::string& error) const {
    json j;
    if (!answered(connect(url_).Post("/v1/players", json{{"name", name}}.dump(), "application/json"), {201}, j, error))
        return false;
    // Indexing a missing key adds a null, which fails the type test, so absent and wrongly typed
    // fields end the same way. The outputs are written only after both tests pass.
    if (!j["player"].is_number_integer() || !j["token"].is_string())
        return error = "the board's answer to a registration has no player and token", false;
    id = j["player"].get<long long>();
    token = j["token"].get<std::string>();
    return true;
}

bool BoardClient::submitRun(const std::string& token, const std::string& recording, long long score, long long coins,
                            const std::string& dataVersion, std::string& error, int* status) const {
    const json body = {{"recording", recording}, {"score", score}, {"coins", coins}, {"data", dataVersion}};
    const httplib::Result res =
        connect(url_).Post("/v1/runs", {{"Authorization", "Bearer " + token}}, body.dump(), "application/json");
    // Set before the answer is judged, so a caller can tell a refusal from a server that never
    // answered.
    if (status) *status = res ? res->status : 0;
    json j;
    return answered(res, {200, 201}, j, error);
}

bool BoardClient::top(int n, std::vector<BoardRow>& rows, std::string& error) const {
    json j;
    if (!answered(connect(url_).Get(("/v1/top?n=" + std::to_string(n)).c_str()), {200}, j, error)) return false;
    // Reached only after a good answer: when the request fails, the caller's old rows stay as they
    // were.
    rows.clear();
    if (!j["rows"].is_array()) return error = "the board's top list has no rows", false;
    // at() and get() throw on a missing or wrongly typed field. One bad row drops the whole list,
    // so a partial ranking is never returned.
    try {
        for (const json& r : j["rows"])
            rows.push_back({r.at("place").get<long long>(), r.at("player").get<long long>(),
                            r.at("name").get<std::string>(), r.at("score").get<long long>()});
    } catch (const json::exception&) {
        rows.clear();
        return error = "the board's top list has a row that is not one", false;
    }
    return true;
}

}  // namespace plat

#endif
