#pragma once
// A text the code shows, named by its key in data/texts (the msgctxt of a
// gettext entry, "options.title"). Each screen declares its keys beside its
// code:
//
//   inline const TextKey kShopTitle{"shop.title"};
//
// Every key made this way is listed in one process-wide table with a slot
// number; when the texts load, each slot is resolved to its row once (a key
// the files lack stops the boot with the file and line of its declaration),
// so looking a text up later is two array reads.
#include <cstddef>
#include <source_location>
#include <span>
#include <string_view>

namespace game {

class TextKey {
public:
    explicit TextKey(std::string_view key, std::source_location where = std::source_location::current());
    TextKey(const TextKey&) = delete;
    TextKey& operator=(const TextKey&) = delete;

    std::string_view key() const { return key_; }
    std::size_t slot() const { return slot_; }
    const std::source_location& where() const { return where_; }

    // Every key the program declares, by slot.
    static std::span<const TextKey* const> all();

private:
    std::string_view key_;
    std::size_t slot_;
    std::source_location where_;
};

}  // namespace game
