#pragma once
// The score server: HTTP on a bound address, a store, a verifier and its
// worker pool, and the abuse limits. docs/board.md describes the API.
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>

#include "server/verifier.h"

namespace board {

class WorkerPool;

struct ServerOptions {
    std::string db = "board.db";
    std::string host = "127.0.0.1";
    int port = 8080;  // 0: any free port (see BoardServer::port)
    std::string dataDir;
    int workers = 0;            // replays at a time; 0: one per processor
    std::size_t queue = 64;     // submissions waiting for a worker before 503
    int httpThreads = 32;       // connections served at a time
    VerifierLimits limits;
    std::size_t maxBody = 1 << 20;
    int ioTimeoutSeconds = 5;   // a client that sends or reads slower is dropped
    double playerRuns = 30, playerBurst = 10;        // submissions a minute per player
    double addressRequests = 600, addressBurst = 200;  // requests a minute per address
    double addressSignUps = 10, signUpBurst = 5;       // registrations a minute per address
    std::ostream* log = nullptr;  // a line per request: method, path, status, time; never a name or a token
};

class BoardServer {
public:
    // Opens the store and binds the address; nullptr with a message.
    static std::unique_ptr<BoardServer> create(const ServerOptions& options, std::string& error);
    ~BoardServer();

    int port() const;
    void run();   // serves until stop()
    void stop();  // from any thread
    WorkerPool& pool();
    long long replays() const;  // submissions replayed so far

private:
    struct State;
    explicit BoardServer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace board
