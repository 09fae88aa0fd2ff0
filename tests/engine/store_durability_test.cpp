// Every write the store acknowledged survives the process being killed.
//
// A helper process (lr_profile_writer values) writes numbered keys and prints "ack N"
// after each write returned; it is killed with SIGKILL at different points,
// and the profile reopened here must hold every acknowledged write.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "engine/store/sqlite_store.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using eng::SqliteStore;

// The helper process, and what it acknowledged.
class Writer {
public:
    // Its notices go to `log`, to be shown when a round fails.
    Writer(const std::string& path, int round, const std::string& log)
        : process_({LR_PROFILE_WRITER, "values", path, std::to_string(round)}, log) {}

    // Reads lines until `acks` acknowledgements came in or the output ended.
    void readAcks(int acks) {
        while (acked_ < acks && readLine()) {
        }
    }
    // SIGKILL, then collect the acknowledgements that were already on their way.
    void kill() {
        process_.kill();
        while (readLine()) {
        }
    }

    int acked() const { return acked_; }
    bool opened() const { return opened_; }
    const std::string& errorLine() const { return errorLine_; }

private:
    bool readLine() {
        std::string line;
        if (!process_.readLine(line)) return false;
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

    lrtest::ChildProcess process_;
    int acked_ = 0;
    bool opened_ = false;
    std::string errorLine_;
};

TEST(SqliteStoreDurability, AcknowledgedWritesSurviveSigkill) {
    lrtest::TempDir dir;
    const std::string path = dir.file("profile.db");
    constexpr int kRounds = 12;
    int totalAcked = 0;

    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string log = dir.file("writer-" + std::to_string(round) + ".txt");
        Writer writer(path, round, log);
        if (round % 5 == 1) {
            // Killed somewhere during start-up, opening or the first writes.
            std::this_thread::sleep_for(std::chrono::milliseconds(round * 2));
        } else {
            writer.readAcks(round * 3);
            if (round == 4) {
                // While the helper runs, this process can't have the profile.
                std::ostringstream messages;
                std::string error;
                EXPECT_FALSE(SqliteStore::open(path, messages, error));
                EXPECT_NE(error.find("already running"), std::string::npos) << error;
            }
        }
        writer.kill();
        EXPECT_EQ(writer.errorLine(), "") << lrtest::readFile(log);
        const int acked = writer.acked();
        totalAcked += acked;

        std::ostringstream messages;
        std::string error;
        auto store = SqliteStore::open(path, messages, error);
        ASSERT_TRUE(store) << error;
        EXPECT_EQ(messages.str(), "") << "a killed writer must never leave a file taken for damaged or unsaved; "
                                      << "the writer said: " << lrtest::readFile(log);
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
