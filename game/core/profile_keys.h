#pragma once
// Every key the game keeps in the saved profile, in one list: its kind and
// what it means. Names are the ones in players' files: case matters, and a
// misspelling here ("countinue") is part of the format, not to be corrected.
#include <cstddef>
#include <span>
#include <string_view>

namespace game {

enum class ProfileKind { Int, Text };

struct ProfileKey {
    std::string_view name;
    ProfileKind kind;
    // For text keys holding a semicolon list: the number of elements the game
    // reads from it; 0 for everything else.
    std::size_t listLength;
    std::string_view meaning;
};

std::span<const ProfileKey> profileKeys();

// nullptr for a key the game does not use.
const ProfileKey* findProfileKey(std::string_view name);

}  // namespace game
