// Helper process for the run-end kill test.
//
//   lr_run_end_writer PATH K
//
// Opens the profile at PATH, starts a run, gives it a score and 30 coins and
// crashes the rider with no continue left. From the crash on, the process
// kills itself (SIGKILL) as soon as the K-th transaction after it has been
// committed. When the run's end stores fewer than K transactions it prints
// "done" and exits 0.
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/progression/support/run_end.h"

namespace {

// Forwards to the profile and counts its committed transactions: a write
// outside a batch, or the end of an outermost batch.
class KillingStore final : public eng::KeyValueStore {
public:
    explicit KillingStore(eng::KeyValueStore& inner) : inner_(inner) {}
    int getInt(std::string_view key) const override { return inner_.getInt(key); }
    std::string getString(std::string_view key) const override { return inner_.getString(key); }
    void setInt(std::string_view key, int value) override {
        inner_.setInt(key, value);
        if (depth_ == 0) committed();
    }
    void setString(std::string_view key, std::string_view value) override {
        inner_.setString(key, value);
        if (depth_ == 0) committed();
    }
    void beginBatch() override {
        ++depth_;
        inner_.beginBatch();
    }
    void endBatch() override {
        inner_.endBatch();
        if (--depth_ == 0) committed();
    }
    eng::StoreHealth health() const override { return inner_.health(); }

    int killAfter = 0;  // 0: not armed

private:
    void committed() {
        if (killAfter > 0 && --killAfter == 0) ::raise(SIGKILL);
    }
    eng::KeyValueStore& inner_;
    int depth_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lr_run_end_writer PATH K\n";
        return 2;
    }
    std::string error;
    auto profile = eng::SqliteStore::open(argv[1], std::cerr, error);
    if (!profile) {
        std::cerr << error << "\n";
        return 1;
    }
    KillingStore store(*profile);
    progtest::EndingRun run;
    if (!run.start(store, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    store.killAfter = std::stoi(argv[2]);
    if (!run.crash(error)) {
        std::cerr << error << "\n";
        return 1;
    }
    run.untilAchievementsStored(store);
    for (int i = 0; i < 60; ++i) run.session->rt().step();  // whatever else the end of the run stores
    std::cout << "done" << std::endl;
    return 0;
}
