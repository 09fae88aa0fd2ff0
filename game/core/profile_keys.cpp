/*
 * Answers questions about the player's saved profile from one constant table: whether a name is
 * known, whether it holds an integer or text, and how many list elements it has. Callers either
 * walk the whole table through a span or look one key up by name, and both ways hand out the same
 * static rows rather than copies. Nothing here reads or writes a stored value. The table is fixed
 * at compile time, so no setup call has to come first.
 */
#include "game/core/profile_keys.h"

#include <array>

namespace game {
namespace {

// The braces fill ProfileKey by position: name, kind, list length, meaning. std::to_array works
// out the size, so adding a row needs no count changed. The list length counts elements, not
// characters: an achievement record such as "1;20;50;0;" has 4, and a run journal "1200;35;" has
// 2. A Text row with 0 is no semicolon list of known length, as with "word" or the tab-separated
// "lclbrds". Nothing checks for a name entered twice, so keep names unique when adding one.
constexpr std::array kKeys = std::to_array<ProfileKey>({
    {"gold", ProfileKind::Int, 0, "coins owned"},
    {"pizza", ProfileKind::Int, 0, "pizza slices owned"},
    {"kvtckt", ProfileKind::Int, 0, "tickets owned"},
    {"rcptdone", ProfileKind::Text, 0, "store receipts already granted (the latest ones)"},
    {"sbxstore", ProfileKind::Text, 0, "the sandbox store's ledger of approved purchases"},
    {"record", ProfileKind::Int, 0, "best score"},
    {"ttlgld", ProfileKind::Int, 0, "coins collected in all runs"},
    {"scrmltp", ProfileKind::Int, 0, "score multiplier level 1..49 (0 reads as 1)"},
    {"crryttlscr", ProfileKind::Int, 0, "score carried toward the next multiplier level"},
    {"e1", ProfileKind::Int, 0, "magnet level 0..5"},
    {"e2", ProfileKind::Int, 0, "shield level"},
    {"e3", ProfileKind::Int, 0, "clock level"},
    {"e4", ProfileKind::Int, 0, "double-coins level"},
    {"e5", ProfileKind::Int, 0, "double-score level"},
    {"e7", ProfileKind::Int, 0, "acrobat level"},
    {"scoud", ProfileKind::Int, 0, "scooter in use 0..3"},
    {"scs1", ProfileKind::Int, 0, "scooter 1 bought"},
    {"scs2", ProfileKind::Int, 0, "scooter 2 bought"},
    {"scs3", ProfileKind::Int, 0, "scooter 3 bought"},
    {"motoid", ProfileKind::Int, 0, "scooter row marker"},
    {"acsctrid", ProfileKind::Int, 0, "run scooter model (unused by the game)"},
    {"actcharid", ProfileKind::Int, 0, "active character 0..11"},
    {"missid", ProfileKind::Int, 0, "mission for the next run 1..40, or -1 for a free run"},
    {"mm", ProfileKind::Int, 0, "next mission number"},
    {"mssnhand", ProfileKind::Int, 0, "map hand shown"},
    {"countinue", ProfileKind::Int, 0, "continues bought by video this run"},
    {"trckordr", ProfileKind::Int, 0, "which segment order the next run uses"},
    {"bonpiz", ProfileKind::Int, 0, "reset when a course comes alive"},
    {"kvpic", ProfileKind::Int, 0, "runs started (stops at 799)"},
    {"tuto", ProfileKind::Int, 0, "tutorial hint seen"},
    {"useword", ProfileKind::Int, 0, "letters of the word of the day collected"},
    {"wordid", ProfileKind::Int, 0, "index of the word of the day"},
    {"safeday", ProfileKind::Int, 0, "day of the year the word of the day was assigned"},
    {"safedate", ProfileKind::Int, 0, "day number (days since 1970, 1 for its first day) the word of the day was assigned"},
    {"wordwift", ProfileKind::Int, 0, "the word of the day whose run gift was paid (its \"safedate\", or \"safeday\" without one)"},
    {"dlyrwrddate", ProfileKind::Int, 0, "day number of the last daily reward taken"},
    {"howtimes", ProfileKind::Int, 0, "completed word-collection rows"},
    {"hwtmsd", ProfileKind::Int, 0, "completed seven-day reward cycles"},
    {"hgftvdy", ProfileKind::Int, 0, "day of the home gift video count"},
    {"hgftvdyc", ProfileKind::Int, 0, "home gift videos watched that day"},
    {"bnsoffr", ProfileKind::Int, 0, "bonus pack state (2: bought)"},
    {"shoppage", ProfileKind::Int, 0, "page the shop opens on"},
    {"scrwrnng", ProfileKind::Int, 0, "leaderboard notice shown"},
    {"lclbrds", ProfileKind::Text, 0, "local social service: leaderboard lines (board, score, date, rider; tab-separated)"},
    {"lclachs", ProfileKind::Text, 0, "local social service: achievement progress lines (achievement, percent)"},
    {"lan", ProfileKind::Int, 0, "language id 0..8"},
    {"Music", ProfileKind::Int, 0, "1 while music is off"},
    {"Fx", ProfileKind::Int, 0, "1 while sound effects are off"},
    {"qlty", ProfileKind::Int, 0, "drawing quality chosen on the options page: 0 auto, 1 high, 2 low"},
    {"reduceMotion", ProfileKind::Int, 0, "1 while reduced motion is on (options page): no camera shake, flash or speed lines"},
    {"kvbirth", ProfileKind::Int, 0, "first-run marker (1 once the first run set the profile up)"},
    {"statechars", ProfileKind::Text, 12, "states of the 12 characters"},
    {"kvdlyrwrd", ProfileKind::Text, 8, "daily reward calendar"},
    {"kvwrdcllc", ProfileKind::Text, 6, "word collection record"},
    {"wordofday", ProfileKind::Text, 0, "the word of the day in capitals"},
    {"word", ProfileKind::Text, 0, "lower-case word chosen for the date"},
    {"worddate", ProfileKind::Text, 0, "date \"dd/MM/yyyy\" the word was chosen"},
    {"runjrnl", ProfileKind::Text, 2, "the run in progress, score;coins; (credited at the next start if the game died)"},
    {"achvmt0", ProfileKind::Text, 4, "achievement 0 record (level;progress;limit;gift)"},
    {"achvmt1", ProfileKind::Text, 4, "achievement 1 record (level;progress;limit;gift)"},
    {"achvmt2", ProfileKind::Text, 4, "achievement 2 record (level;progress;limit;gift)"},
    {"achvmt3", ProfileKind::Text, 4, "achievement 3 record (level;progress;limit;gift)"},
    {"achvmt4", ProfileKind::Text, 4, "achievement 4 record (level;progress;limit;gift)"},
    {"achvmt5", ProfileKind::Text, 4, "achievement 5 record (level;progress;limit;gift)"},
    {"achvmt6", ProfileKind::Text, 4, "achievement 6 record (level;progress;limit;gift)"},
    {"achvmt7", ProfileKind::Text, 4, "achievement 7 record (level;progress;limit;gift)"},
    {"achvmt8", ProfileKind::Text, 4, "achievement 8 record (level;progress;limit;gift)"},
    {"achvmt9", ProfileKind::Text, 4, "achievement 9 record (level;progress;limit;gift)"},
    {"achvmt10", ProfileKind::Text, 4, "achievement 10 record (level;progress;limit;gift)"},
    {"achvmt11", ProfileKind::Text, 4, "achievement 11 record (level;progress;limit;gift)"},
    {"achvmt12", ProfileKind::Text, 4, "achievement 12 record (level;progress;limit;gift)"},
    {"achvmt13", ProfileKind::Text, 4, "achievement 13 record (level;progress;limit;gift)"},
    {"achvmt14", ProfileKind::Text, 4, "achievement 14 record (level;progress;limit;gift)"},
});

}  // namespace

// The array converts to a span over its own storage, with the length taken from its type. That
// storage is static and the names are string literals, so the span and the views inside its rows
// stay valid for the whole run. Rows come in the order written above.
std::span<const ProfileKey> profileKeys() { return kKeys; }

// The result points into kKeys: the caller may keep it, must not free it, and gets the same
// address for the same name each time. Check for null before using it.
const ProfileKey* findProfileKey(std::string_view name) {
    // A plain scan from the front, so the cost grows with the table; were a name listed twice, the
    // first row would win.
    for (const ProfileKey& key : kKeys) {
        // The whole name must match, byte for byte: "achvmt1" does not stop at "achvmt10", and
        // "music" finds nothing because the row is "Music".
        if (key.name == name) return &key;
    }
    // An empty name ends up here too, as no row has one.
    return nullptr;
}

}  // namespace game
