// The lanerider binary running scripts in separate processes: exit codes as a
// shell sees them, the saved profile carried from one process to the next
// (also when the first one is killed), and the example scenarios.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using lrtest::ChildProcess;
using lrtest::TempDir;
using lrtest::readFile;

// lanerider --script FILE --profile PROFILE, its stdout on a pipe and its
// stderr in a file.
ChildProcess game(const std::string& script, const std::string& profile, const std::string& errFile,
                  bool traceMessages = false) {
    std::vector<std::string> args = {LR_GAME_BINARY, "--script", script, "--profile", profile,
                                     "--data", LR_DATA_DIR, "--seed", "1"};
    if (traceMessages) args.push_back("--trace-messages");
    return ChildProcess(args, errFile);
}

struct Result {
    int code = -1;
    std::string out;
    std::string err;
};

Result runScript(const TempDir& dir, const std::string& scriptPath, const std::string& profile,
                 bool traceMessages = false) {
    const std::string errFile = dir.file("stderr.txt");
    Result r;
    {
        ChildProcess g = game(scriptPath, profile, errFile, traceMessages);
        std::string line;
        while (g.readLine(line)) r.out += line + "\n";
        r.code = g.wait();
    }
    r.err = readFile(errFile);
    return r;
}

Result runText(const TempDir& dir, const std::string& text, const std::string& profile) {
    return runScript(dir, dir.write("script.lrs", text), profile);
}

TEST(ScriptBinary, ExitCodesReachTheShell) {
    TempDir dir;
    const std::string profile = dir.file("p.db");
    const Result ok = runText(dir, "frames 3\nprint mainmenu/go/txt text\n", profile);
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_EQ(ok.out, "mainmenu/go/txt text=Play\n");

    const Result failed = runText(dir, "expect var point == 1\n", profile);
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.err, dir.file("script.lrs") + ":1: expect failed: var point == 1 (value was 0)\n");

    const Result bad = runText(dir, "frames 1\nfrmaes 2\n", profile);
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err, dir.file("script.lrs") + ":2: unknown command 'frmaes'\n");

    const Result missing = runScript(dir, dir.file("no-such.lrs"), profile);
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("cannot open the script"), std::string::npos) << missing.err;
}

TEST(ScriptBinary, TheProfileCarriesOverToTheNextProcess) {
    TempDir dir;
    const std::string profile = dir.file("p.db");
    const Result write = runText(dir, "profile set gold 1234\nprofile set wordofday \"SUPER\"\n", profile);
    ASSERT_EQ(write.code, 0) << write.err;
    const Result read = runText(dir, "profile get gold\nprofile get wordofday\n", profile);
    EXPECT_EQ(read.code, 0) << read.err;
    EXPECT_EQ(read.out, "gold=1234\nwordofday=SUPER\n");
}

TEST(ScriptBinary, AWriteSurvivesTheProcessBeingKilled) {
    TempDir dir;
    const std::string profile = dir.file("p.db");
    {
        const std::string script = dir.write("writer.lrs", "profile set gold 77\necho written\nframes 100000000\n");
        ChildProcess g = game(script, profile, dir.file("writer-err.txt"));
        std::string line, out;
        while (line != "written" && g.readLine(line)) out += line + "\n";
        ASSERT_EQ(line, "written") << "output: " << out << readFile(dir.file("writer-err.txt"));
        EXPECT_TRUE(g.kill()) << "it was still running when killed";
    }
    const Result read = runText(dir, "profile get gold\n", profile);
    EXPECT_EQ(read.code, 0) << read.err;
    EXPECT_EQ(read.out, "gold=77\n");
}

TEST(ScriptBinary, SocialOffMakesEverySignInFailAndThePlayGoesOn) {
    TempDir dir;
    const std::string script = dir.write("social.lrs",
                                         "until mainmenu active == 1 within 300\nseconds 0.5\nprofile set record 6000\n"
                                         "tap mainmenu/right/lb\nframes 5\nexpect var gameCenterState == 1\n"
                                         "expect profile scrwrnng == 0\nsocial state\nsocial signin ok\n");
    ChildProcess g({LR_GAME_BINARY, "--script", script, "--profile", dir.file("p.db"), "--data", LR_DATA_DIR, "--social",
                    "off"},
                   dir.file("err.txt"));
    std::string line, out;
    while (g.readLine(line)) out += line + "\n";
    // The last line asks the local provider for something it is not.
    EXPECT_EQ(g.wait(), 2) << readFile(dir.file("err.txt"));
    EXPECT_EQ(out, "social off\n");
    EXPECT_NE(readFile(dir.file("err.txt")).find("not the local one (--social off)"), std::string::npos);
}

TEST(ScriptBinary, ScenariosPass) {
    std::vector<fs::path> scenarios;
    for (const auto& e : fs::directory_iterator(LR_SCENARIO_DIR))
        if (e.path().extension() == ".lrs") scenarios.push_back(e.path());
    std::sort(scenarios.begin(), scenarios.end());
    ASSERT_FALSE(scenarios.empty()) << "no scenarios in " << LR_SCENARIO_DIR;
    for (const fs::path& s : scenarios) {
        SCOPED_TRACE(s.string());
        TempDir dir;  // each scenario starts from a fresh profile
        const Result r = runScript(dir, s.string(), dir.file("p.db"));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
}

// The menu tours with every message traced: a message that no component
// answers (a wiring mistake in the scene data) is printed and fails here.
TEST(ScriptBinary, TheMenuToursLeaveNoMessageUnanswered) {
    for (const char* tour : {"classic_menu_tour.lrs", "menus_tour.lrs"}) {
        SCOPED_TRACE(tour);
        TempDir dir;
        const Result r = runScript(dir, std::string(LR_SCENARIO_DIR) + "/" + tour, dir.file("p.db"), true);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace
