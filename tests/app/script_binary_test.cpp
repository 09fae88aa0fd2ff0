// The lanerider binary running scripts in separate processes: exit codes as a
// shell sees them, the saved profile carried from one process to the next
// (also when the first one is killed), and the example scenarios.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
    // The seed is fixed so that the runs are repeatable.
    std::vector<std::string> args = {LR_GAME_BINARY, "--script", script, "--profile", profile,
                                     "--data", LR_DATA_DIR, "--seed", "1"};
    if (traceMessages) args.push_back("--trace-messages");
    return ChildProcess(args, errFile);
}

struct Result {
    // Stays -1 until the process has been waited for, so it cannot pass for one of the exit codes
    // tested here.
    int code = -1;
    std::string out;
    std::string err;
};

Result runScript(const TempDir& dir, const std::string& scriptPath, const std::string& profile,
                 bool traceMessages = false) {
    const std::string errFile = dir.file("stderr.txt");
    Result r;
    {
        // Standard output is read to its end before wait(): a game blocked on a full pipe would
        // never exit. Its errors go to a file, so there is just one pipe to drain, and that file
        // is read once the process is over.
        ChildProcess g = game(scriptPath, profile, errFile, traceMessages);
        std::string line;
        while (g.readLine(line)) r.out += line + "\n";
        r.code = g.wait();
    }
    r.err = readFile(errFile);
    return r;
}

// The script is written under the same name each time, which is why the tests can expect messages
// that begin with the path of script.lrs.
Result runText(const TempDir& dir, const std::string& text, const std::string& profile) {
    return runScript(dir, dir.write("script.lrs", text), profile);
}

TEST(ScriptBinary, ExitCodesReachTheShell) {
    TempDir dir;
    const std::string profile = dir.file("p.db");
    const Result ok = runText(dir, "frames 3\nprint mainmenu/go/txt text\n", profile);
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_EQ(ok.out, "mainmenu/go/txt text=Play\n");

    // Exit code 1 means the script ran and an expectation failed; 2, in the cases below, means the
    // script could not be used. The number after the path is the script's line.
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
    // The two processes share only the profile file, so what the second one prints must have been
    // stored there. The quotes around SUPER belong to the script's syntax and do not come back.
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
        // The echo comes after the write, so seeing "written" proves that the script got past it.
        // The huge frame count then keeps the game busy until it is killed.
        const std::string script = dir.write("writer.lrs", "profile set gold 77\necho written\nframes 100000000\n");
        ChildProcess g = game(script, profile, dir.file("writer-err.txt"));
        std::string line, out;
        while (line != "written" && g.readLine(line)) out += line + "\n";
        ASSERT_EQ(line, "written") << "output: " << out << readFile(dir.file("writer-err.txt"));
        // Needed for the test to mean anything: had the game ended by itself, the value might have
        // been saved on a normal exit.
        EXPECT_TRUE(g.kill()) << "it was still running when killed";
    }
    const Result read = runText(dir, "profile get gold\n", profile);
    EXPECT_EQ(read.code, 0) << read.err;
    EXPECT_EQ(read.out, "gold=77\n");
}

TEST(ScriptBinary, SocialOffMakesEverySignInFailAndThePlayGoesOn) {
    TempDir dir;
    // A failed expectation would end this script with 1, as in the first test. The code 2 checked
    // below therefore also shows that the expectations before the last line held.
    const std::string script = dir.write("social.lrs",
                                         "until mainmenu active == 1 within 300\nseconds 0.5\nprofile set record 6000\n"
                                         "tap mainmenu/right/lb\nframes 5\nexpect var gameCenterState == 1\n"
                                         "expect profile scrwrnng == 0\nsocial state\nsocial signin ok\n");
    // Started directly because game() has no way to pass --social.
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

// With --screenshot the script runs in a window (SDL's offscreen driver) and
// its end is pictured at the window's size; a script that fails pictures
// nothing.
TEST(ScriptBinary, AScreenshotPicturesTheScriptsEnd) {
    // The game takes its SDL drivers from the environment, so these are set before the first child
    // starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Under the sanitizers the GL driver's own allocations, kept until the
    // window's process ends, are not the game's leaks.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const bool hadAsan = asan != nullptr;
    // Copied before setenv changes the variable, since the pointer from getenv may not survive
    // that.
    const std::string asanBefore = hadAsan ? asan : "";
    // Options already set are kept: "a=1" becomes "a=1:detect_leaks=0".
    setenv("ASAN_OPTIONS", (asanBefore.empty() ? "detect_leaks=0" : asanBefore + ":detect_leaks=0").c_str(), 1);
    struct Restore {
        std::string before;
        bool had;
        // Runs on every way out, including the early returns of GTEST_SKIP and a failed ASSERT. A
        // variable that was not set before is removed, not left empty.
        ~Restore() { had ? setenv("ASAN_OPTIONS", before.c_str(), 1) : unsetenv("ASAN_OPTIONS"); }
    } restore{asanBefore, hadAsan};
    TempDir dir;
    const auto shoot = [&](const std::string& text, const std::string& png) {
        ChildProcess g({LR_GAME_BINARY, "--script", dir.write("shot.lrs", text), "--screenshot", png, "--size",
                        "360x640", "--profile", dir.file("p.db"), "--data", LR_DATA_DIR, "--seed", "1"},
                       dir.file("err.txt"));
        std::string line;
        // The output is not wanted, but it must be drained or the game could block on a full pipe.
        while (g.readLine(line)) {}
        return g.wait();
    };
    const std::string png = dir.file("end.png");
    const int code = shoot("until mainmenu active == 1 within 600\ntap mainmenu/downer/ops\nframes 30\n", png);
    // Asked before the exit code is checked, so that a build without a window skips the test
    // instead of failing it.
    if (readFile(dir.file("err.txt")).find("has no window") != std::string::npos) GTEST_SKIP() << "a build without a window";
    ASSERT_EQ(code, 0) << readFile(dir.file("err.txt"));
    const std::string picture = readFile(png);
    // A PNG starts with an 8-byte signature, then a 4-byte length and the 4-byte type IHDR. The
    // width is thus at byte 16 and the height at 20, and both end within the first 24 bytes.
    ASSERT_GT(picture.size(), 24u);
    // Byte 0 of the signature is 0x89; the three letters follow it.
    EXPECT_EQ(picture.substr(1, 3), "PNG");
    const auto be32 = [&](std::size_t at) {
        // PNG numbers are big-endian: 360 is stored as 00 00 01 68, which is 256 + 104. The casts
        // keep a byte such as 0x80, found in 640, from turning negative where char is signed.
        return (static_cast<unsigned char>(picture[at]) << 24) | (static_cast<unsigned char>(picture[at + 1]) << 16) |
               (static_cast<unsigned char>(picture[at + 2]) << 8) | static_cast<unsigned char>(picture[at + 3]);
    };
    EXPECT_EQ(be32(16), 360u);  // IHDR width, height
    EXPECT_EQ(be32(20), 640u);

    // A new file name, so the picture taken above cannot be mistaken for one from the failed
    // script.
    const std::string none = dir.file("none.png");
    EXPECT_EQ(shoot("expect var point == 1\n", none), 1);
    EXPECT_FALSE(fs::exists(none));
}

TEST(ScriptBinary, ScenariosPass) {
    std::vector<fs::path> scenarios;
    for (const auto& e : fs::directory_iterator(LR_SCENARIO_DIR))
        if (e.path().extension() == ".lrs") scenarios.push_back(e.path());
    // Directory iteration has no fixed order; sorting gives the same sequence on each run.
    std::sort(scenarios.begin(), scenarios.end());
    // Without this an empty directory would pass, as the loop would check nothing.
    ASSERT_FALSE(scenarios.empty()) << "no scenarios in " << LR_SCENARIO_DIR;
    for (const fs::path& s : scenarios) {
        // Names the scenario in a failure message. The EXPECTs below let the remaining scenarios
        // run after one fails.
        SCOPED_TRACE(s.string());
        TempDir dir;  // each scenario starts from a fresh profile
        const Result r = runScript(dir, s.string(), dir.file("p.db"));
        EXPECT_EQ(r.code, 0) << r.err;
        // Exit code 0 is not enough: a scenario that passes but writes to stderr fails too.
        EXPECT_EQ(r.err, "");
    }
}

// The menu tours with every message traced: a message that no component
// answers (a wiring mistake in the scene data) is printed and fails here.
TEST(ScriptBinary, TheMenuToursLeaveNoMessageUnanswered) {
    for (const char* tour : {"classic_menu_tour.lrs", "menus_tour.lrs"}) {
        SCOPED_TRACE(tour);
        TempDir dir;
        // The final argument adds --trace-messages, which the run of all scenarios above leaves
        // out.
        const Result r = runScript(dir, std::string(LR_SCENARIO_DIR) + "/" + tour, dir.file("p.db"), true);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace
