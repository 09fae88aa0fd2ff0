#pragma once
// The command line of lanerider-board.
#include <string>

#include "server/board_server.h"

namespace board {

struct CommandLine {
    ServerOptions server;
    bool help = false;
    bool quiet = false;
};

bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
std::string usage();

}  // namespace board
