// The playtesting options on the command line and the combinations refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// Puts a program name in front of the arguments and passes them to the parser as main would, so a
// test row reads like a typed command. Accepted commands are checked through the fields they set
// in Options, refused ones through the returned false and the whole error text. Unlike main's
// argv, the array has no closing null pointer, so the parser must stop at the count, even when the
// last flag lacks its value.
bool parse(const std::vector<const char*>& args, app::Options& o, std::string& error) {
    std::vector<const char*> argv = {"lanerider"};
    argv.insert(argv.end(), args.begin(), args.end());
    return app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), o, error);
}

TEST(PlaytestOptions, AreReadAndBadCombinationsRefused) {
    app::Options o;
    std::string error;
    // The soak report needs both --bot and --headless, so the three are given together; the
    // refused rows below leave out one of the two at a time.
    ASSERT_TRUE(parse({"--bot", "--headless", "--frames", "216000", "--soak-report", "--record", "/tmp/r.lrrec"}, o, error))
        << error;
    EXPECT_TRUE(o.bot);
    EXPECT_TRUE(o.soakReport);
    EXPECT_EQ(o.record, "/tmp/r.lrrec");
    EXPECT_EQ(*o.frames, 216000);
    app::Options m;
    ASSERT_TRUE(parse({"--bot", "--mission", "40"}, m, error)) << error;
    EXPECT_EQ(m.mission, 40);
    app::Options shared;
    ASSERT_TRUE(parse({"--social", "http://127.0.0.1:8080"}, shared, error)) << error;
    EXPECT_EQ(shared.socialUrl, "http://127.0.0.1:8080");
    EXPECT_FALSE(shared.socialOff);

    struct Case {
        std::vector<const char*> args;
        std::string error;
    };
    // Missions 0 and 41 lie just outside the accepted 1..40. A flag with nothing after it and a
    // flag with an empty value are told apart: --record alone "needs a path", while --replay with
    // an empty text "expects a path".
    const std::vector<Case> refused = {
        {{"--replay", "r.lrrec", "--bot"}, "--replay plays a recording as it is: it takes neither --bot nor --record"},
        {{"--replay", "r.lrrec", "--record", "s.lrrec"}, "--replay plays a recording as it is: it takes neither --bot nor --record"},
        {{"--replay", "r.lrrec", "--script", "s.lrs"}, "--script and --replay cannot be used together"},
        {{"--bot", "--script", "s.lrs"}, "--bot and --script cannot be used together"},
        {{"--bot", "--soak-report"}, "--soak-report needs --bot and --headless"},
        {{"--headless", "--soak-report"}, "--soak-report needs --bot and --headless"},
        {{"--record"}, "--record needs a path"},
        {{"--mission", "3"}, "--mission needs --bot"},
        {{"--bot", "--mission", "41"}, "--mission expects a mission number 1..40, got '41'"},
        {{"--bot", "--mission", "0"}, "--mission expects a mission number 1..40, got '0'"},
        {{"--bot", "--mission", "x"}, "--mission expects a mission number 1..40, got 'x'"},
        {{"--bot", "--mission"}, "--mission needs a mission number"},
        {{"--replay", ""}, "--replay expects a path, got an empty text"},
        {{"--social", "maybe"}, "--social expects on, off or http://HOST:PORT, got 'maybe'"},
        {{"--social", "https://board.example"}, "--social expected a board's address http://HOST:PORT, got 'https://board.example'"},
        {{"--social", "http://"}, "--social expected a board's address http://HOST:PORT, got 'http://'"},
        {{"--social"}, "--social needs on, off or a board's address"},
    };
    for (const Case& c : refused) {
        // Options start fresh for each row, so a flag set by one row, such as --bot, cannot meet
        // the need that a later row leaves open.
        app::Options bad;
        EXPECT_FALSE(parse(c.args, bad, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(QualityOption, TakesAutoHighOrLowAndNothingElse) {
    for (const char* q : {"auto", "high", "low"}) {
        app::Options o;
        std::string error;
        ASSERT_TRUE(parse({"--quality", q}, o, error)) << error;
        EXPECT_EQ(o.quality, q);
    }
    app::Options none;
    std::string error;
    ASSERT_TRUE(parse({"--headless"}, none, error)) << error;
    EXPECT_EQ(none.quality, "") << "without the flag the options page decides";
    // Values are matched by case: "low" passes above, "LOW" is refused.
    for (const auto& [args, message] : std::vector<std::pair<std::vector<const char*>, std::string>>{
             {{"--quality", "ultra"}, "--quality expects auto, high or low, got 'ultra'"},
             {{"--quality", "LOW"}, "--quality expects auto, high or low, got 'LOW'"},
             {{"--quality"}, "--quality needs auto, high or low"}}) {
        app::Options bad;
        EXPECT_FALSE(parse(args, bad, error));
        EXPECT_EQ(error, message);
    }
}

}  // namespace
