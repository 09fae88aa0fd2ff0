#pragma once
// What makes a file our profile, and the check that finds silent damage in one.
//
// A profile of schema version 2 keeps, beside its values, one row with the
// number of values and a digest of all of them: the XOR of one 64-bit hash per
// value (its kind, key and value). Every write updates the row in the same
// transaction, so a file whose values no longer match it (a changed byte in a
// value or a key, a value lost or added) is known for damaged before the game
// reads anything from it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace eng {

struct ProfileValues {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> strings;
};

namespace profile_file {

constexpr std::int32_t kApplicationId = 0x4C525046;  // "LRPF"
constexpr int kSchemaVersion = 2;

// The statements that set up a new file (tables and header marks), in one transaction.
std::string setupSql();
// Brings a version 1 file (no check row) to the current version.
std::string migrateFromVersion1Sql();
// The statement that writes the check row: ?1 the count, ?2 the digest.
extern const char* const kPutCheck;

std::int64_t digest(const ProfileValues& values);
std::int64_t valueCount(const ProfileValues& values);

enum class FileState { Missing, Usable, Damaged, Unreadable };

struct Inspection {
    FileState state = FileState::Missing;
    std::string reason;  // for Damaged and Unreadable
    int code = 0;        // SQLite's code behind an Unreadable
    int version = 0;     // 0 for a file never set up
    ProfileValues values;
};

// Examines the file at `path` without changing it (only a leftover journal is
// rolled back, as any SQLite reader would) and, when it is usable, reads every
// value. Damaged: not a database, corrupt, someone else's, from a newer game,
// or values that fail their check. Unreadable: the file could not be read for
// a reason outside it (the disk, permissions), so nothing is known about it.
Inspection inspect(const std::string& path, const std::string& vfs);

// Clamps a stored 64-bit integer to the game's 32 bits.
int clampToInt(std::int64_t value);

}  // namespace profile_file
}  // namespace eng
