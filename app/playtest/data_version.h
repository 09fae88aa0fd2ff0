#pragma once
// The version of the game's data: a hash of every file in the data folder
// (paths and contents), so two builds agree on it exactly when a recording
// replays the same on both. The score server refuses a run recorded against
// other data instead of misjudging it.
#include <string>

namespace app::playtest {

// 16 hex digits; empty with `error` set when the folder cannot be read.
std::string dataVersion(const std::string& dataDir, std::string& error);

}  // namespace app::playtest
