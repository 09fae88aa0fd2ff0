// A purchase the store approved is granted exactly once, wherever the game
// is killed: a helper process (lr_profile_writer purchases) buys pack 1 again and
// again through the sandbox store and is killed with SIGKILL at different
// points; the next start grants what was approved and not granted, and the
// coins then match the approvals the store recorded, 25,000 each.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "engine/store/sqlite_store.h"
#include "tests/menus/support/purchase_flow.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(PurchaseDurability, EveryApprovalIsGrantedOnceAcrossSigkills) {
    lrtest::TempDir dir;
    const std::string path = dir.file("profile.db");
    constexpr int kRounds = 24;
    int acked = 0;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            lrtest::ChildProcess writer({LR_PROFILE_WRITER, "purchases", path});
            std::string line;
            // Killed during its start (and its restore) in some rounds, after
            // a few purchases in the others, and at no fixed point of one.
            if (round % 4 == 1) {
                std::this_thread::sleep_for(std::chrono::milliseconds(round));
            } else {
                int seen = 0;
                while (seen < round && writer.readLine(line))
                    if (line.rfind("ack ", 0) == 0) ++seen;
                acked += seen;
                std::this_thread::sleep_for(std::chrono::microseconds(round * 137 % 1000));
            }
            writer.kill();
            while (writer.readLine(line)) {
                if (line.rfind("ack ", 0) == 0) ++acked;
                EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
            }
        }
        std::ostringstream messages;
        std::string error;
        auto profile = eng::SqliteStore::open(path, messages, error);
        ASSERT_TRUE(profile) << error;
        // What the next start does: restore, grant.
        menustest::PurchaseFlow flow(*profile);
        flow.store->restorePurchases();
        flow.store->pump();
        EXPECT_TRUE(flow.store->unfinished().empty());
        ASSERT_EQ(profile->getInt("gold"), 25000 * flow.store->approvedCount());
    }
    std::ostringstream messages;
    std::string error;
    auto profile = eng::SqliteStore::open(path, messages, error);
    ASSERT_TRUE(profile) << error;
    const int approved = menustest::PurchaseFlow(*profile).store->approvedCount();
    EXPECT_GE(approved, acked) << "every acknowledged purchase was approved";
    EXPECT_GT(acked, kRounds) << "the helper should have bought in most rounds";
}

}  // namespace
