#pragma once
// Player tokens and the hashes the board keeps of tokens and recordings.
#include <string>
#include <string_view>

namespace board {

// 32 bytes from the system's random source, as 64 hex digits.
std::string newToken();
// SHA-256 as 64 hex digits.
std::string sha256Hex(std::string_view text);

}  // namespace board
