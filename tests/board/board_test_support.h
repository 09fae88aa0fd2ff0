#pragma once
// What the score server's tests share: real recordings made by the game's
// own headless recorder (the lanerider binary with --bot --record, kept in
// the build folder so each is made once), the claims they make, and a fresh
// database on the tests' PostgreSQL server. board_http_support.h adds the
// server on a loopback port.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "app/playtest/data_version.h"
#include "app/playtest/recording.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace boardtest {

// The recording of the autopilot riding `frames` frames from seed `seed`.
inline std::string botRecording(int seed, int frames) {
    namespace fs = std::filesystem;
    fs::create_directories(LR_BOARD_CACHE_DIR);
    const std::string name = std::string(LR_BOARD_CACHE_DIR) + "/bot-" + std::to_string(seed) + "-" + std::to_string(frames);
    if (!fs::exists(name + ".lrrec")) {
        // Several test processes may make it at once: each writes its own and renames.
        const std::string mine = name + "." + std::to_string(::getpid());
        lrtest::ChildProcess game({LR_GAME_BINARY, "--bot", "--headless", "--frames", std::to_string(frames), "--seed",
                                   std::to_string(seed), "--record", mine + ".lrrec", "--profile", mine + ".db"});
        EXPECT_EQ(game.wait(), 0);
        fs::rename(mine + ".lrrec", name + ".lrrec");
        for (const char* extra : {".db", ".db-wal", ".db-shm", ".db.lock"}) fs::remove(mine + extra);
    }
    return lrtest::readFile(name + ".lrrec");
}

// The claims a recording makes on its 'end' line: score and coins.
struct Claims {
    long long score = 0, coins = 0;
};
inline Claims claimsOf(const std::string& recording) {
    app::playtest::Recording r;
    std::string error;
    EXPECT_TRUE(app::playtest::parseRecording(recording, "run", r, error)) << error;
    return {r.outcome.point, r.outcome.collect};
}

inline std::string gameDataVersion() {
    std::string error;
    return app::playtest::dataVersion(LR_DATA_DIR, error);
}

enum class StoreKind { Sqlite, Postgres };
inline const char* storeName(StoreKind k) { return k == StoreKind::Sqlite ? "SQLite" : "PostgreSQL"; }

// A fresh database on the tests' PostgreSQL server; empty with the reason to skip.
inline std::string freshPostgres(std::string& skip) {
    const std::string dir = LR_BOARD_PG_DIR;
    if (std::filesystem::exists(dir + "/skipped")) {
        skip = lrtest::readFile(dir + "/skipped");
        return {};
    }
    if (!std::filesystem::exists(dir + "/url")) {
        skip = "no PostgreSQL server was started for the tests (ctest starts it: board.postgres.start)";
        return {};
    }
    std::string url = lrtest::readFile(dir + "/url");
    while (!url.empty() && url.back() == '\n') url.pop_back();
    static std::atomic<int> count{0};
    const std::string db = "board_" + std::to_string(::getpid()) + "_" + std::to_string(count++);
    PGconn* c = PQconnectdb(url.c_str());
    PGresult* r = PQexec(c, ("CREATE DATABASE " + db).c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) ADD_FAILURE() << "CREATE DATABASE: " << PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    const std::size_t slash = url.find(":///") + 4;
    return url.substr(0, slash) + db + url.substr(url.find('?'));
}

inline std::string storeParamName(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace boardtest
