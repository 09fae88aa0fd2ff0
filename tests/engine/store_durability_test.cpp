// Every write the store acknowledged survives the process being killed.
//
// A helper process (lr_store_writer) writes numbered keys and prints "ack N"
// after each write returned; it is killed with SIGKILL at different points,
// and the profile reopened here must hold every acknowledged write.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "engine/store/sqlite_store.h"
#include "tests/engine/support/temp_dir.h"

extern char** environ;

namespace {

using eng::SqliteStore;

class Writer {
public:
    Writer(const std::string& path, int round) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe2 failed";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        const std::string roundText = std::to_string(round);
        char* argv[] = {const_cast<char*>(LR_STORE_WRITER), const_cast<char*>(path.c_str()),
                        const_cast<char*>(roundText.c_str()), nullptr};
        const int rc = posix_spawn(&pid_, LR_STORE_WRITER, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        fd_ = fds[0];
        if (rc != 0) {
            ADD_FAILURE() << "could not start " << LR_STORE_WRITER;
            pid_ = -1;
        }
    }
    ~Writer() {
        kill();
        if (fd_ >= 0) ::close(fd_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Reads lines until `acks` acknowledgements came in or the output ended.
    void readAcks(int acks) {
        while (acked_ < acks && readLine()) {
        }
    }
    // SIGKILL, then collect the acknowledgements that were already on their way.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        while (readLine()) {
        }
    }

    int acked() const { return acked_; }
    bool opened() const { return opened_; }
    const std::string& errorLine() const { return errorLine_; }

private:
    bool readLine() {
        std::string line;
        for (;;) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                break;
            }
            char chunk[4096];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n <= 0) return false;  // a cut-off last line was never acknowledged
            buffer_.append(chunk, static_cast<size_t>(n));
        }
        if (line == "open") {
            opened_ = true;
        } else if (line.rfind("ack ", 0) == 0) {
            EXPECT_EQ(std::stoi(line.substr(4)), acked_) << "acknowledgements come in order";
            ++acked_;
        } else {
            errorLine_ = line;
        }
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffer_;
    int acked_ = 0;
    bool opened_ = false;
    std::string errorLine_;
};

TEST(SqliteStoreDurability, AcknowledgedWritesSurviveSigkill) {
    lrtest::TempDir dir;
    const std::string path = dir.file("profile.db");
    constexpr int kRounds = 20;
    int totalAcked = 0;

    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Writer writer(path, round);
        if (round % 5 == 1) {
            // Killed somewhere during start-up, opening or the first writes.
            std::this_thread::sleep_for(std::chrono::milliseconds(round * 2));
        } else {
            writer.readAcks(round * 4);
            if (round == 4) {
                // While the helper runs, this process can't have the profile.
                std::ostringstream messages;
                std::string error;
                EXPECT_FALSE(SqliteStore::open(path, messages, error));
                EXPECT_NE(error.find("already running"), std::string::npos) << error;
            }
        }
        writer.kill();
        EXPECT_EQ(writer.errorLine(), "");
        const int acked = writer.acked();
        totalAcked += acked;

        std::ostringstream messages;
        std::string error;
        auto store = SqliteStore::open(path, messages, error);
        ASSERT_TRUE(store) << error;
        EXPECT_EQ(messages.str(), "") << "a killed writer must never leave a file taken for damaged";
        for (int i = 0; i < acked; ++i) {
            ASSERT_EQ(store->getInt("k" + std::to_string(i)), round * 1000000 + i) << "ack " << i;
            ASSERT_EQ(store->getString("s" + std::to_string(i)),
                      "r" + std::to_string(round) + "-" + std::to_string(i))
                << "ack " << i;
        }
        // Past the last acknowledgement: this round's value, an earlier round's, or nothing.
        for (int i = acked; i < acked + 5; ++i) {
            const int value = store->getInt("k" + std::to_string(i));
            EXPECT_TRUE(value == 0 || (value % 1000000 == i && value / 1000000 <= round)) << i << ": " << value;
        }
    }
    EXPECT_GT(totalAcked, kRounds) << "the helper should have acknowledged writes in most rounds";
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    }
}

}  // namespace
