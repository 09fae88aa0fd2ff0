// lanerider-board's command line: the values read, and each mistake named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/board_command_line.h"

namespace {

// Runs the board's option parser over argument lists made up in the test, first one line of good
// values, then one mistake at a time. The helper puts a program name in front, as main's argv has
// it, and passes on the parser's verdict, with the options and the error text as out-parameters.
// The refused cases compare the whole message, so rewording one in the parser means changing it
// here too.
bool parse(std::vector<const char*> args, board::CommandLine& o, std::string& error) {
    args.insert(args.begin(), "lanerider-board");
    return board::parseCommandLine(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(BoardCommandLine, ReadsItsValuesAndNamesEachMistake) {
    board::CommandLine o;
    std::string error;
    ASSERT_TRUE(parse({"--db", "postgresql://board@db/board", "--port", "0", "--workers", "3", "--queue", "5",
                       "--max-frames", "600", "--replay-seconds", "2", "--max-body", "4096", "--quiet"},
                      o, error))
        << error;
    EXPECT_EQ(o.server.db, "postgresql://board@db/board");
    EXPECT_EQ(o.server.port, 0);
    EXPECT_EQ(o.server.workers, 3);
    EXPECT_EQ(o.server.queue, 5u);
    EXPECT_EQ(o.server.limits.maxFrames, 600);
    EXPECT_EQ(o.server.limits.maxTime, std::chrono::seconds(2));
    EXPECT_EQ(o.server.maxBody, 4096u);
    EXPECT_TRUE(o.quiet);

    const std::vector<std::pair<std::vector<const char*>, std::string>> refused = {
        {{"--port", "65536"}, "--port expects a whole number from 0 to 65535, got '65536'"},
        {{"--port", "80x"}, "--port expects a whole number from 0 to 65535, got '80x'"},
        {{"--queue", "0"}, "--queue expects a whole number from 1 to 1000000, got '0'"},
        {{"--workers"}, "--workers needs a value"},
        {{"--db", ""}, "--db expects a value, got an empty text"},
        {{"--verbose", "1"}, "unknown option '--verbose'"},
    };
    // Each case gets fresh options, but `error` still holds the text of the case before; the exact
    // comparison passes only if every refusal overwrites it.
    for (const auto& [args, message] : refused) {
        board::CommandLine bad;
        EXPECT_FALSE(parse(args, bad, error)) << message;
        EXPECT_EQ(error, message);
    }
}

}  // namespace
