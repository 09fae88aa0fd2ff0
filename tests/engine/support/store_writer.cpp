// Helper process for the profile durability test.
//
//   lr_store_writer PATH ROUND
//
// Opens the profile at PATH, prints "open", then for i = 0, 1, 2, ... sets
// "k<i>" to ROUND * 1000000 + i and "s<i>" to "r<ROUND>-<i>" and prints
// "ack <i>" once both writes have returned. It goes on until it is killed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/store/sqlite_store.h"

namespace {

bool say(const std::string& line) {
    const std::string text = line + "\n";
    return ::write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lr_store_writer PATH ROUND\n";
        return 2;
    }
    const std::string path = argv[1];
    const int round = std::atoi(argv[2]);

    std::string error;
    auto store = eng::SqliteStore::open(path, std::cerr, error);
    if (!store) {
        say("error " + error);
        return 1;
    }
    if (!say("open")) return 1;
    for (int i = 0; i < 1000000; ++i) {
        store->setInt("k" + std::to_string(i), round * 1000000 + i);
        store->setString("s" + std::to_string(i), "r" + std::to_string(round) + "-" + std::to_string(i));
        if (!say("ack " + std::to_string(i))) return 1;
    }
    return 0;
}
