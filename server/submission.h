#pragma once
// The bodies the board reads: a registration and a run's submission, JSON.
// Every mistake is a reason the server sends back with a 400.
#include <string>
#include <string_view>

namespace board {

inline constexpr std::size_t kNameMaxChars = 24;

struct Submission {
    std::string recording;    // the recording's text, as the game wrote it
    long long score = 0;      // what the game says the run scored
    long long coins = 0;      // and the coins it collected
    std::string dataVersion;  // the game data it was played on
};

// {"recording": "...", "score": N, "coins": N, "data": "..."}
bool parseSubmission(std::string_view body, Submission& out, std::string& error);
// {"name": "..."}: the display name, checked (see checkName).
bool parseRegistration(std::string_view body, std::string& name, std::string& error);
// 1 to 24 characters of UTF-8, no control characters, none of <>&"'\ and
// no space at either end.
bool checkName(std::string_view name, std::string& error);

}  // namespace board
