// Helper process for the purchase durability test.
//
//   lr_purchase_writer PATH
//
// Opens the profile at PATH, grants what the store restores, prints "open",
// then buys pack 1 again and again through the sandbox store (purchase,
// approve, the grant) and prints "ack N" after the N-th grant. It goes on
// until it is killed.
#include <unistd.h>

#include <iostream>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/menus/support/purchase_flow.h"

namespace {

bool say(const std::string& line) {
    const std::string text = line + "\n";
    return ::write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lr_purchase_writer PATH\n";
        return 2;
    }
    std::string error;
    auto profile = eng::SqliteStore::open(argv[1], std::cerr, error);
    if (!profile) {
        say("error " + error);
        return 1;
    }
    menustest::PurchaseFlow flow(*profile);
    flow.store->restorePurchases();
    flow.store->pump();
    if (!say("open")) return 1;
    for (int i = 0; i < 1000000; ++i) {
        flow.store->purchase("gold1");
        flow.store->approve();
        flow.store->pump();
        if (!say("ack " + std::to_string(i))) return 1;
    }
    return 0;
}
