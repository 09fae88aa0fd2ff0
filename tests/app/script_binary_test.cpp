// The lanerider binary running scripts in separate processes: exit codes as a
// shell sees them, the saved profile carried from one process to the next
// (also when the first one is killed), and the example scenarios.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "lr-script-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
        return file(name);
    }

private:
    fs::path path_;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// lanerider --script FILE --profile PROFILE, its stdout on a pipe and its
// stderr in a file.
class Game {
public:
    Game(const std::string& script, const std::string& profile, const std::string& errFile) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe2 failed";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> args = {LR_GAME_BINARY, "--script", script, "--profile", profile,
                                         "--data", LR_DATA_DIR, "--seed", "1"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, LR_GAME_BINARY, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        fd_ = fds[0];
        if (rc != 0) {
            ADD_FAILURE() << "could not start " << LR_GAME_BINARY;
            pid_ = -1;
        }
    }
    ~Game() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Reads stdout until a line equal to `line` came, or the output ended.
    bool waitForLine(const std::string& line) {
        for (;;) {
            if (("\n" + out_).find("\n" + line + "\n") != std::string::npos) return true;
            if (!readSome()) return false;
        }
    }
    void killHard() {
        ASSERT_GT(pid_, 0);
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    // Reads the rest of stdout and the exit code.
    int finish() {
        while (readSome()) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    const std::string& out() const { return out_; }

private:
    bool readSome() {
        char chunk[4096];
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n <= 0) return false;
        out_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string out_;
};

struct Result {
    int code = -1;
    std::string out;
    std::string err;
};

Result runScript(const TempDir& dir, const std::string& scriptPath, const std::string& profile) {
    const std::string errFile = dir.file("stderr.txt");
    Result r;
    {
        Game game(scriptPath, profile, errFile);
        r.code = game.finish();
        r.out = game.out();
    }
    r.err = readAll(errFile);
    return r;
}

Result runText(const TempDir& dir, const std::string& text, const std::string& profile) {
    return runScript(dir, dir.write("script.lrs", text), profile);
}

TEST(ScriptBinary, ExitCodesReachTheShell) {
    TempDir dir;
    const std::string profile = dir.file("p.db");
    const Result ok = runText(dir, "frames 3\nprint canvas/title text\n", profile);
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_EQ(ok.out, "canvas/title text=Home\n");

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
        Game game(script, profile, dir.file("writer-err.txt"));
        ASSERT_TRUE(game.waitForLine("written")) << "output: " << game.out() << readAll(dir.file("writer-err.txt"));
        game.killHard();
    }
    const Result read = runText(dir, "profile get gold\n", profile);
    EXPECT_EQ(read.code, 0) << read.err;
    EXPECT_EQ(read.out, "gold=77\n");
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

}  // namespace
