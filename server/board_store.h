#pragma once
// Where the score server keeps its players and their verified runs. Two
// stores share one schema: SQLite in a file (the default) and PostgreSQL
// for a board that outgrows one machine. Every statement is prepared; a
// player's token is kept only as its hash. A store is safe to call from
// several threads.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace board {

struct BoardRow {
    long long place = 0;  // 1 is the best
    long long player = 0;
    std::string name;
    long long score = 0;
    long long coins = 0;
};

// A verified run to rank.
struct VerifiedRun {
    long long player = 0;
    std::string recordingHash;
    long long score = 0;
    long long coins = 0;
    long long frames = 0;
};

class BoardStore {
public:
    virtual ~BoardStore() = default;

    // A new player; the id.
    virtual long long addPlayer(const std::string& name, const std::string& tokenHash) = 0;
    // The player whose token has this hash.
    virtual std::optional<long long> playerWithToken(const std::string& tokenHash) = 0;
    // The run of this recording, if it was ranked before: the player, score and coins.
    virtual std::optional<VerifiedRun> knownRun(const std::string& recordingHash) = 0;
    // Ranks a run; false when its recording was ranked already.
    virtual bool addRun(const VerifiedRun& run) = 0;

    // Each player's best run, best first; ties keep the earlier run first.
    virtual std::vector<BoardRow> top(int n) = 0;
    // The rows from `span` places above the player's best to `span` below.
    virtual std::vector<BoardRow> around(long long player, int span) = 0;
    virtual std::optional<BoardRow> best(long long player) = 0;
};

// "postgresql://..." or "postgres://..." opens PostgreSQL, anything else is
// an SQLite file, made with its schema when new. nullptr with a message.
std::unique_ptr<BoardStore> openBoardStore(const std::string& db, std::string& error);

}  // namespace board
