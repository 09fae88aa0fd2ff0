/*
 * Holds the values in two ordered maps whose transparent comparison lets a string_view be looked
 * up directly; a key string is built just when a new entry goes in.
 */
#include "engine/store/memory_store.h"

namespace eng {

int MemoryStore::getInt(std::string_view key) const {
    auto it = ints_.find(key);
    // Reading a missing key must not add it, as operator[] would.
    return it == ints_.end() ? 0 : it->second;
}

void MemoryStore::setInt(std::string_view key, int value) {
    auto it = ints_.find(key);
    if (it == ints_.end()) {
        ints_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

std::string MemoryStore::getString(std::string_view key) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? std::string() : it->second;
}

bool MemoryStore::stringIs(std::string_view key, std::string_view value) const {
    auto it = strings_.find(key);
    // An unwritten key equals an empty text, the same answer as comparing getString().
    return it == strings_.end() ? value.empty() : it->second == value;
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
    auto it = strings_.find(key);
    if (it == strings_.end()) {
        strings_.emplace(std::string(key), std::string(value));
    } else {
        it->second.assign(value);
    }
}

}  // namespace eng
