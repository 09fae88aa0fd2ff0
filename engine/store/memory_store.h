#pragma once
// A key-value store that lives only in memory: for tests and for tools that
// must never touch the player's saved profile.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/key_value_store.h"

namespace eng {

class MemoryStore final : public KeyValueStore {
public:
    int getInt(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) const override;
    bool stringIs(std::string_view key, std::string_view value) const override;
    void setString(std::string_view key, std::string_view value) override;

private:
    // Integers and texts are kept apart: one key may hold one of each.
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> strings_;
};

}  // namespace eng
