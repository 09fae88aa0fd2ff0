// The surprise box pays its pizza in one profile write with the mission it
// unlocks. The autopilot plays mission 7 (three magnets, a box of 5 pizza)
// in a separate process, which is killed (SIGKILL) at moments spread over the
// second between the goal being met and the box coming, and a little after.
// A restarted game then finds the box paid once, with mission 8 open, or not
// at all, with mission 7 still to play; never pizza without the mission, and
// never paid twice.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using lrtest::ChildProcess;
using lrtest::TempDir;
using lrtest::readFile;

struct Profile {
    int pizza = -1, mm = -1, missid = -1;
};

// What a restarted game finds in the profile, read by a script.
Profile readBack(const TempDir& dir, const std::string& profile) {
    const std::string script = dir.write("read.lrs", "load 0\nframes 3\nprofile get pizza\nprofile get mm\nprofile get missid\n");
    ChildProcess g({LR_GAME_BINARY, "--script", script, "--profile", profile, "--data", LR_DATA_DIR}, dir.file("read-err.txt"));
    Profile p;
    std::string line;
    while (g.readLine(line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const int v = std::stoi(line.substr(eq + 1));
        const std::string key = line.substr(0, eq);
        if (key == "pizza") p.pizza = v;
        else if (key == "mm") p.mm = v;
        else if (key == "missid") p.missid = v;
    }
    EXPECT_EQ(g.wait(), 0) << readFile(dir.file("read-err.txt"));
    return p;
}

TEST(SurpriseBox, AKilledGamePaysTheBoxOnceWithItsMissionOrNotAtAll) {
    int paid = 0, unpaid = 0;
    // Headless, the second from the goal to the box takes a few milliseconds
    // of the machine's time: the kills fall before it, on it and after it.
    // Each is a whole mission played, so the delays are few and spread out.
    for (const int delayMs : {0, 2, 5, 10, 20, 40}) {
        SCOPED_TRACE("killed " + std::to_string(delayMs) + " ms after the goal was met");
        TempDir dir;
        const std::string profile = dir.file("p.db");
        // A player's profile: the home screen has set it up.
        ASSERT_EQ(readBack(dir, profile).pizza, 0);
        {
            ChildProcess g({LR_GAME_BINARY, "--bot", "--headless", "--mission", "7", "--seed", "1", "--frames", "20000",
                            "--profile", profile, "--data", LR_DATA_DIR},
                           dir.file("bot-err.txt"));
            std::string line, out;
            while (line.find("goal met") == std::string::npos && g.readLine(line)) out += line + "\n";
            ASSERT_NE(line.find("goal met"), std::string::npos) << out << readFile(dir.file("bot-err.txt"));
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            g.kill();
        }
        const Profile p = readBack(dir, profile);
        EXPECT_EQ(p.missid, 7);
        if (p.pizza == 5) {
            EXPECT_EQ(p.mm, 8) << "the pizza came without the mission it unlocks";
            ++paid;
        } else {
            EXPECT_EQ(p.pizza, 0) << "paid a wrong amount";
            EXPECT_LE(p.mm, 7) << "the mission opened without its pizza";
            ++unpaid;
        }
        // A second start pays nothing more.
        const Profile again = readBack(dir, profile);
        EXPECT_EQ(again.pizza, p.pizza);
        EXPECT_EQ(again.mm, p.mm);
    }
    std::printf("surprise box: paid in %d runs, not yet in %d\n", paid, unpaid);
    EXPECT_GT(paid + unpaid, 0);
}

}  // namespace
