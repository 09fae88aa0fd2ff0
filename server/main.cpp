// lanerider-board: the shared leaderboard's server. It ranks a run only
// after replaying its recording with the game's own code (docs/board.md).
#include <csignal>
#include <iostream>
#include <thread>

#include "app/session.h"
#include "server/board_command_line.h"
#include "server/board_server.h"

namespace {

// The signal handler gets nothing but the signal number, so it finds the server through this
// pointer; null means there is nothing to stop.
board::BoardServer* gServer = nullptr;

void onSignal(int) {
    if (gServer) gServer->stop();
}

}  // namespace

int main(int argc, char** argv) {
    board::CommandLine cl;
    std::string error;
    if (!board::parseCommandLine(argc, argv, cl, error)) {
        std::cerr << "lanerider-board: " << error << "\n\n" << board::usage();
        return 2;
    }
    if (cl.help) {
        std::cout << board::usage();
        return 0;
    }
    cl.server.dataDir = app::resolveDataDir(cl.server.dataDir);
    if (!cl.quiet) cl.server.log = &std::cout;
    auto server = board::BoardServer::create(cl.server, error);
    if (!server) {
        std::cerr << "lanerider-board: " << error << "\n";
        return 1;
    }
    std::cout << "lanerider-board: listening on " << cl.server.host << ":" << server->port() << std::endl;
    // Set before the handlers are installed, so a signal that comes at once already finds the
    // server.
    gServer = server.get();
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    server->run();
    // The handlers stay installed after run() returns; clearing the pointer before `server` is
    // destroyed keeps a late signal from using a dead object.
    gServer = nullptr;
    return 0;
}
