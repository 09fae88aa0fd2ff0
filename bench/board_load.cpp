// The score server under load, on loopback, bounded in count and time: a
// server with W verifiers, C clients submitting true runs (each from a
// player of its own) and forged copies of them (a raised score, a changed
// key), and a reader asking for the top 10 all the while. Prints the
// submissions verified per second per verifier core, the top-10 read's p50
// and p99 latency under that load, and that every forged run was refused
// and no true run lost.
//   lr_board_load --game PATH/lanerider [--runs N] [--clients C] [--workers W] [--frames F]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/playtest/data_version.h"
#include "app/playtest/recording.h"
#include "platform/board_client.h"
#include "server/board_server.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Each of the runs is submitted three times, once true and twice forged, so 24 runs make 72
// submissions. maxSeconds has no option and limits the submitting phase, not the recording before
// it.
struct Settings {
    std::string game;
    int runs = 24, clients = 8, workers = 2, frames = 600;
    int maxSeconds = 120;
};

// The recording is kept as the file's raw bytes, ready to send; score and coins are what its
// player claims for it.
struct Run {
    std::string recording;
    long long score = 0, coins = 0;
};

// Has the game's bot play one run in a child process and waits for it to end. File names carry the
// seed, so each run gets a recording and a profile of its own. False when the command exits with
// an error or its recording does not parse.
bool record(const Settings& s, const fs::path& dir, int seed, Run& out) {
    const fs::path file = dir / ("run" + std::to_string(seed) + ".lrrec");
    const std::string cmd = s.game + " --bot --headless --frames " + std::to_string(s.frames) + " --seed " +
                            std::to_string(seed) + " --record " + file.string() + " --profile " +
                            (dir / ("p" + std::to_string(seed) + ".db")).string() + " >/dev/null";
    if (std::system(cmd.c_str()) != 0) return false;
    std::ifstream in(file);
    out.recording.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    app::playtest::Recording r;
    std::string error;
    if (!app::playtest::parseRecording(out.recording, file.string(), r, error)) return false;
    // The claim is taken from the recording's own outcome, so a true submission agrees with what
    // it sends.
    out.score = r.outcome.point;
    out.coins = r.outcome.collect;
    return true;
}

// The first key of the recording turned into another one.
std::string changedInput(std::string recording) {
    // " key " is five characters long, so at + 5 is the first character of the key: an A becomes D
    // and anything else becomes A, which always differs from what was there.
    const std::size_t at = recording.find(" key ");
    if (at != std::string::npos) recording[at + 5] = recording[at + 5] == 'A' ? 'D' : 'A';
    return recording;
}

// Takes the values by copy, so sorting leaves the caller's order alone. The index is p times the
// count, rounded down: five values at 0.5 give index 2, the middle one. The min keeps p = 1 on the
// last value, and an empty list gives 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

// Records the runs, starts the server, signs up the players, then lets the clients and the reader
// loose and checks the board. Exits with 2 for a bad command line, 1 when the setup or a final
// check fails, and 0 otherwise.
int main(int argc, char** argv) {
    Settings s;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--game") s.game = v;
        else if (a == "--runs") s.runs = std::stoi(v);
        else if (a == "--clients") s.clients = std::stoi(v);
        else if (a == "--workers") s.workers = std::stoi(v);
        else if (a == "--frames") s.frames = std::stoi(v);
        else return std::cerr << "lr_board_load: unknown option " << a << "\n", 2;
    }
    // The comma operator prints the message first and then returns the 2.
    if (s.game.empty()) return std::cerr << "lr_board_load: --game PATH/lanerider is needed\n", 2;
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/lr-board-load-XXXXXX";
    const fs::path dir = ::mkdtemp(pattern);

    // Recording ends before the server starts, so the game processes take no time from the
    // measured phase. Seeds count from 1.
    std::vector<Run> runs(static_cast<std::size_t>(s.runs));
    for (int i = 0; i < s.runs; ++i)
        if (!record(s, dir, i + 1, runs[static_cast<std::size_t>(i)]))
            return std::cerr << "lr_board_load: could not record seed " << i + 1 << "\n", 1;

    board::ServerOptions o;
    o.db = (dir / "board.db").string();
    o.host = "127.0.0.1";
    // Port 0 lets the system pick a free port; server->port() tells which one it was.
    o.port = 0;
    o.dataDir = LR_DATA_DIR;
    o.workers = s.workers;
    o.queue = 16;
    // All clients share the loopback address, so the limits are set far above this load to keep
    // them out of the figures.
    o.playerBurst = o.addressBurst = 1e9;
    o.addressSignUps = o.signUpBurst = 1e9;
    o.playerRuns = o.addressRequests = 1e9;
    std::string error;
    auto server = board::BoardServer::create(o, error);
    if (!server) return std::cerr << "lr_board_load: " << error << "\n", 1;
    // The server runs on its own thread until stop() below, leaving this one free to drive the
    // load.
    std::thread serving([&] { server->run(); });
    const int port = server->port();
    // Computed from the same folder the server was given, and sent with every submission.
    const std::string data = app::playtest::dataVersion(LR_DATA_DIR, error);

    // Each job: a run's player submits it true, then the two forgeries.
    struct Job {
        std::size_t run;
        int kind;  // 0 true, 1 raised score, 2 changed input
    };
    // A run's three jobs stand next to each other, so different clients may be submitting them at
    // the same time.
    std::vector<Job> jobs;
    for (std::size_t r = 0; r < runs.size(); ++r)
        for (int k = 0; k < 3; ++k) jobs.push_back({r, k});
    const plat::BoardClient client("http://127.0.0.1:" + std::to_string(port));
    // Filled before the client threads start and only read by them, so it needs no lock. The names
    // "load 0", "load 1" and so on are matched again in the final check.
    std::vector<std::string> tokens(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        long long id = 0;
        if (!client.registerPlayer("load " + std::to_string(r), id, tokens[r], error))
            return std::cerr << "lr_board_load: " << error << "\n", 1;
    }

    std::atomic<std::size_t> next{0};
    std::atomic<int> ranked{0}, forgedRefused{0}, forgedRanked{0}, trueRefused{0}, busy{0};
    std::atomic<bool> done{false};
    const auto deadline = Clock::now() + std::chrono::seconds(s.maxSeconds);
    const auto started = Clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < s.clients; ++c) {
        clients.emplace_back([&] {
            // The atomic next++ gives each job to exactly one client. Once the deadline has
            // passed, no further job is started; a true run left over keeps ranked below the
            // number of runs, which fails the exit check.
            for (std::size_t j; (j = next++) < jobs.size() && Clock::now() < deadline;) {
                const Run& run = runs[jobs[j].run];
                const int kind = jobs[j].kind;
                // Kind 2 changes the recording and keeps the claimed score; kind 1 sends the true
                // recording and claims 1000 more.
                const std::string recording = kind == 2 ? changedInput(run.recording) : run.recording;
                for (;;) {
                    int status = 0;
                    std::string why;
                    const bool ok = client.submitRun(tokens[jobs[j].run], recording, run.score + (kind == 1 ? 1000 : 0),
                                                     run.coins, data, why, &status);
                    // A 503 is not a verdict, so the same submission goes out again after a pause.
                    // busy counts such answers, not submissions: one sent back three times adds 3.
                    // After the deadline a 503 falls through and counts as refused.
                    if (status == 503 && Clock::now() < deadline) {
                        ++busy;
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        continue;
                    }
                    if (kind == 0) ++(ok ? ranked : trueRefused);
                    else ++(ok ? forgedRanked : forgedRefused);
                    break;
                }
            }
        });
    }
    // Only the reader thread writes this, and it is read after reader.join(), so it needs no lock.
    std::vector<double> readMs;
    std::thread reader([&] {
        std::vector<plat::BoardRow> rows;
        std::string why;
        while (!done) {
            const auto t = Clock::now();
            // Failed reads leave no time behind, so the percentiles cover successful ones only.
            if (client.top(10, rows, why)) readMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // The reader is told to stop only after the last client has finished, so it keeps reading
    // through the whole load. The time is taken before waiting for the reader.
    for (std::thread& t : clients) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    done = true;
    reader.join();

    // No true run lost: each player's best is there with its score.
    int lost = 0;
    std::vector<plat::BoardRow> top;
    // Name and score must both match, so a player whose row shows a raised score counts as lost
    // too.
    client.top(std::min(100, s.runs), top, error);
    for (std::size_t r = 0; r < runs.size() && r < 100; ++r)
        lost += std::none_of(top.begin(), top.end(), [&](const plat::BoardRow& row) {
            return row.name == "load " + std::to_string(r) && row.score == runs[r].score;
        });
    const long long replays = server->replays();
    // run() has to return before its thread can be joined, and the folder goes last because it
    // holds the board's database.
    server->stop();
    serving.join();
    fs::remove_all(dir);

    const int forged = 2 * s.runs;
    std::printf("board load: %d true and %d forged runs of %d frames, %d clients, %d verifiers, %.1f s\n", s.runs, forged,
                s.frames, s.clients, s.workers, seconds);
    // The rate counts the server's replays, not the clients' submissions: 30 replays in 10 seconds
    // with 2 verifiers print as 3.0 per second and 1.5 per core.
    const double perSecond = static_cast<double>(replays) / seconds;
    std::printf("  verified %.1f submissions/s by replay, %.1f per verifier core (%lld replays; %d answers were 503, sent again)\n",
                perSecond, perSecond / s.workers, replays, busy.load());
    std::printf("  top-10 read under load: p50 %.2f ms, p99 %.2f ms (%zu reads)\n", percentile(readMs, 0.5),
                percentile(readMs, 0.99), readMs.size());
    std::printf("  forged refused %d of %d; true ranked %d of %d, refused %d, lost %d\n", forgedRefused.load(), forged,
                ranked.load(), s.runs, trueRefused.load(), lost);
    // ranked == s.runs also catches true runs that were never sent because time ran out, which
    // trueRefused alone would not show.
    return forgedRanked == 0 && trueRefused == 0 && lost == 0 && ranked == s.runs ? 0 : 1;
}
