#pragma once
// The fifteen levelled achievements: what each counts, its caption, and the
// limit and gift of each level. A record is kept per achievement under
// "achvmt<id>" as "level;progress;limit;gift;" (e.g. "1;37;50;30;").
#include <array>
#include <string>
#include <string_view>

namespace eng {
class KeyValueStore;
class Runtime;
}  // namespace eng
namespace game {
class TextCatalogue;
}

namespace game::ach {

inline constexpr int kCount = 15;
inline constexpr int kMaxLevel = 5;

// What an achievement counts.
enum class Counts { Coins, Multiplier, Letters, TotalScore, Magnets, HighScore, DoubleScore, Words, DoubleCoins };
Counts countsOf(int id);

struct Row {
    int limit = 0;
    int gift = 0;
};
// The limit and gift of a level (level 5 keeps level 4's; a level outside
// 0..5 reads as level 0). An id outside 0..14 has its own small table.
Row levelRow(int id, int level);

struct Record {
    int level = 0;
    int progress = 0;
    int limit = 0;
    int gift = 0;
};
Record startRecord(int id);
std::string recordKey(int id);
// A missing or empty record reads as the starting one.
Record readRecord(const eng::KeyValueStore& store, int id);
// Writes the starting record when the key is missing; returns the record.
Record ensureRecord(eng::KeyValueStore& store, int id);
void writeRecord(eng::KeyValueStore& store, int id, const Record& r);

// Gifts below 100 are paid in pizza, the others in gold.
inline bool paysPizza(int gift) { return gift < 100; }

// An achievement's caption in a language, the limit grouped by thousands:
// "Collect 1,000 Total Golds!".
std::string caption(const TextCatalogue& texts, int lan, int id, int limit);
// The run's notice: the limit in plain digits, and the shorter words of the
// double boosters ("Collect 30 Score Multiplier!").
std::string notice(const TextCatalogue& texts, int lan, int id, int limit);
// The same in the player's language.
std::string caption(const eng::Runtime& rt, int id, int limit);
std::string notice(const eng::Runtime& rt, int id, int limit);

// Takes the level's gift: pays it, moves to the next level (progress 0),
// writes the record, all in one transaction. Returns the gift paid, 0 when
// the level is not reached or the achievement is completed.
int takeLevel(eng::KeyValueStore& store, int id);

// Whether a level waits to be taken.
inline bool ready(const Record& r) { return r.level < kMaxLevel && r.progress >= r.limit; }

}  // namespace game::ach
