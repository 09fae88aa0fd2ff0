#pragma once
// A client of the shared leaderboard (lanerider-board, docs/board.md):
// registering a player, submitting a run's recording and reading the top
// list. Every call blocks until the server answers or a timeout passes, so
// the game makes them on a thread of its own (NetworkSocialService).
#include <string>
#include <vector>

namespace plat {

struct BoardRow {
    long long place = 0;
    long long player = 0;
    std::string name;
    long long score = 0;
};

class BoardClient {
public:
    // "http://host:port"; false with a message when it is not such an address.
    static bool checkUrl(const std::string& url, std::string& error);
    explicit BoardClient(std::string url) : url_(std::move(url)) {}

    // The new player's id and secret token.
    bool registerPlayer(const std::string& name, long long& id, std::string& token, std::string& error) const;
    // Ranked (true) or refused, unreachable or failed (false, with the reason).
    // `status`, when given, receives the HTTP status (0: no answer).
    bool submitRun(const std::string& token, const std::string& recording, long long score, long long coins,
                   const std::string& dataVersion, std::string& error, int* status = nullptr) const;
    bool top(int n, std::vector<BoardRow>& rows, std::string& error) const;

private:
    std::string url_;
};

}  // namespace plat
