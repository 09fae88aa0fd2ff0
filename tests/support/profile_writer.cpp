// Helper process for the tests that kill a game writing its profile.
//
//   lr_profile_writer values PATH ROUND
//     for i = 0, 1, 2, ... sets "k<i>" to ROUND * 1000000 + i and "s<i>" to
//     "r<ROUND>-<i>"; "ack <i>" once both writes have returned.
//   lr_profile_writer purchases PATH
//     first grants what the sandbox store restores, then buys pack 1 again
//     and again (purchase, approve, the grant); "ack <i>" after the i-th grant.
//
// It opens the profile at PATH, prints "open" and goes on until it is
// killed. An acknowledgement means the write is in the file: when the
// profile can't be had, or the store keeps a write in memory only (it
// plays on unsaved), it prints "error ..." with the reason and stops.
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/menus/support/purchase_flow.h"

namespace {

bool say(const std::string& line) {
    const std::string text = line + "\n";
    return ::write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

int usage() {
    std::cerr << "usage: lr_profile_writer values PATH ROUND | lr_profile_writer purchases PATH\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "values" && argc == 4) || (mode == "purchases" && argc == 3))) return usage();
    std::string error;
    auto profile = eng::SqliteStore::open(argv[2], std::cerr, error);
    if (!profile) {
        say("error " + error);
        return 1;
    }
    std::function<void(int)> write;
    std::unique_ptr<menustest::PurchaseFlow> flow;
    if (mode == "values") {
        const int round = std::atoi(argv[3]);
        write = [&, round](int i) {
            profile->setInt("k" + std::to_string(i), round * 1000000 + i);
            profile->setString("s" + std::to_string(i), "r" + std::to_string(round) + "-" + std::to_string(i));
        };
    } else {
        flow = std::make_unique<menustest::PurchaseFlow>(*profile);
        flow->store->restorePurchases();
        flow->store->pump();
        write = [&](int) {
            flow->store->purchase("gold1");
            flow->store->approve();
            flow->store->pump();
        };
    }
    const auto saved = [&] {
        const std::string why = profile->health().unsaved;
        return why.empty() || (say("error not saved: " + why), false);
    };
    if (!saved() || !say("open")) return 1;
    for (int i = 0; i < 1000000; ++i) {
        write(i);
        if (!saved() || !say("ack " + std::to_string(i))) return 1;
    }
    return 0;
}
