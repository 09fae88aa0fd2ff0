/*
 * Looks up what each achievement needs and pays, keeps its record in the store and builds its
 * texts. A record starts from the table's level 0 and from then on carries its own limit and gift;
 * the table is read again when takeLevel moves to the next level. Changed table numbers therefore
 * reach an existing record at its next level, not before. Callers raise the progress and write it
 * back with writeRecord, and takeLevel compares it with the limit before paying. Nothing is kept
 * between calls: the lasting state is in the store passed in.
 */
#include "game/progression/achievements/achievement_table.h"

#include <vector>

#include "engine/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/core/grouped_number.h"
#include "game/core/saturating.h"
#include "game/core/semicolon_list.h"
#include "game/core/text_catalogue.h"
#include "game/core/text_placeholders.h"

namespace game::ach {

namespace {

// Levels 0..4 of each achievement (limit, gift).
constexpr Row kRows[kCount][kMaxLevel] = {
    {{100, 20}, {250, 30}, {500, 40}, {750, 50}, {1000, 50}},
    {{5, 100}, {10, 200}, {15, 300}, {20, 400}, {25, 500}},
    {{25, 25}, {50, 30}, {100, 30}, {250, 30}, {500, 30}},
    {{10000, 250}, {25000, 500}, {50000, 750}, {100000, 1000}, {250000, 1500}},
    {{25, 20}, {50, 30}, {60, 30}, {75, 30}, {100, 30}},
    {{5000, 250}, {15000, 500}, {75000, 750}, {150000, 1000}, {250000, 2000}},
    {{30, 20}, {50, 30}, {60, 40}, {75, 40}, {100, 40}},
    {{5, 30}, {10, 40}, {15, 40}, {20, 50}, {25, 50}},
    {{40, 20}, {50, 30}, {75, 40}, {100, 50}, {150, 50}},
    {{20, 500}, {40, 750}, {60, 1000}, {80, 1500}, {100, 2500}},
    {{2000, 20}, {5000, 25}, {7500, 30}, {10000, 35}, {20000, 40}},
    {{50, 50}, {100, 50}, {200, 50}, {250, 50}, {500, 50}},
    {{50, 50}, {100, 60}, {150, 70}, {200, 80}, {250, 90}},
    {{50000, 500}, {100000, 750}, {200000, 1000}, {350000, 1500}, {750000, 2500}},
    {{10, 50}, {15, 60}, {20, 70}, {25, 80}, {50, 80}},
};
// Serves ids outside 0..14, so levelRow has a row to return without indexing kRows out of range.
constexpr Row kOtherRows[kMaxLevel] = {{20, 50}, {40, 60}, {60, 60}, {80, 60}, {100, 60}};

// Indexed by id in step with kRows, so a reordering has to touch both: id 5 counts the high score,
// and its limits run from 5000 to 250000.
constexpr Counts kCounts[kCount] = {
    Counts::Coins,   Counts::Multiplier,  Counts::Letters, Counts::TotalScore,  Counts::Magnets,
    Counts::HighScore, Counts::DoubleScore, Counts::Words, Counts::DoubleCoins, Counts::Multiplier,
    Counts::Coins,   Counts::Letters,     Counts::Multiplier, Counts::TotalScore, Counts::Words};

bool known(int id) { return id >= 0 && id < kCount; }

}  // namespace

Counts countsOf(int id) { return known(id) ? kCounts[id] : Counts::Multiplier; }

// Level 5 means that all levels are taken and has no row of its own, so it reuses row 4: for id 0,
// level 5 gives {1000, 50}, while 6 or -1 gives {100, 20}. The level is brought into 0..4 first,
// which keeps the index valid for both tables.
Row levelRow(int id, int level) {
    const int l = level < 0 || level > kMaxLevel ? 0 : level == kMaxLevel ? kMaxLevel - 1 : level;
    return known(id) ? kRows[id][l] : kOtherRows[l];
}

Record startRecord(int id) {
    const Row r = levelRow(id, 0);
    return {0, 0, r.limit, r.gift};
}

std::string recordKey(int id) { return "achvmt" + std::to_string(id); }

Record readRecord(const eng::KeyValueStore& store, int id) {
    const std::string text = store.getString(recordKey(id));
    if (text.empty()) return startRecord(id);
    // The order must match the list joined in writeRecord, and the indexing below needs at least
    // four values back.
    const std::vector<int> v = parseIntList(text, 4);
    return {v[0], v[1], v[2], v[3]};
}

Record ensureRecord(eng::KeyValueStore& store, int id) {
    if (store.getString(recordKey(id)).empty()) writeRecord(store, id, startRecord(id));
    return readRecord(store, id);
}

void writeRecord(eng::KeyValueStore& store, int id, const Record& r) {
    store.setString(recordKey(id), joinList({r.level, r.progress, r.limit, r.gift}));
}

namespace {

const TextKey kCoinsCaption{"achievements.caption.coins"};
const TextKey kLettersCaption{"achievements.caption.letters"};
const TextKey kScoreCaption{"achievements.caption.score"};
const TextKey kMagnetsCaption{"achievements.caption.magnets"};
const TextKey kHighScoreCaption{"achievements.caption.highscore"};
const TextKey kDoubleScoreCaption{"achievements.caption.doublescore"};
const TextKey kWordsCaption{"achievements.caption.words"};
const TextKey kDoubleCoinsCaption{"achievements.caption.doublecoins"};
const TextKey kMultiplierCaption{"achievements.caption.multiplier"};
const TextKey kDoubleScoreNotice{"achievements.notice.doublescore"};
const TextKey kDoubleCoinsNotice{"achievements.notice.doublecoins"};

const TextKey& captionKey(int id) {
    switch (countsOf(id)) {
        case Counts::Coins: return kCoinsCaption;
        case Counts::Letters: return kLettersCaption;
        case Counts::TotalScore: return kScoreCaption;
        case Counts::Magnets: return kMagnetsCaption;
        case Counts::HighScore: return kHighScoreCaption;
        case Counts::DoubleScore: return kDoubleScoreCaption;
        case Counts::Words: return kWordsCaption;
        case Counts::DoubleCoins: return kDoubleCoinsCaption;
        // Leaves for the return below, which also serves ids outside the table, because countsOf
        // reports those as Multiplier.
        case Counts::Multiplier: break;
    }
    return kMultiplierCaption;
}

}  // namespace

std::string caption(const TextCatalogue& texts, int lan, int id, int limit) {
    const std::string number = groupedNumber(limit);
    return fillPlaceholders(texts.get(captionKey(id), lan), {{"limit", number}});
}

std::string notice(const TextCatalogue& texts, int lan, int id, int limit) {
    // A pointer rather than a reference, because the key may be switched to a booster's notice
    // text.
    const TextKey* key = &captionKey(id);
    if (countsOf(id) == Counts::DoubleScore) key = &kDoubleScoreNotice;
    else if (countsOf(id) == Counts::DoubleCoins) key = &kDoubleCoinsNotice;
    const std::string number = std::to_string(limit);
    return fillPlaceholders(texts.get(*key, lan), {{"limit", number}});
}

std::string caption(const eng::Runtime& rt, int id, int limit) {
    const TextCatalogue& texts = gameTexts(rt);
    return caption(texts, texts.current(rt.store()), id, limit);
}

std::string notice(const eng::Runtime& rt, int id, int limit) {
    const TextCatalogue& texts = gameTexts(rt);
    return notice(texts, texts.current(rt.store()), id, limit);
}

// For id 0 at "0;100;100;20;" the gift of 20 goes to pizza and the record becomes "1;0;250;30;".
// Progress beyond the limit is dropped, not carried over. Taking level 4 stores level 5 with row
// 4's numbers again, and ready() then refuses the record whatever its progress.
int takeLevel(eng::KeyValueStore& store, int id) {
    Record r = readRecord(store, id);
    if (!ready(r)) return 0;
    const int gift = r.gift;
    const int level = r.level + 1;
    const Row next = levelRow(id, level);
    // Opened before both writes so that they belong together: a gift paid without the new record
    // could be taken again.
    eng::StoreBatch batch(store);
    const char* currency = paysPizza(gift) ? "pizza" : "gold";
    store.setInt(currency, addSaturated(store.getInt(currency), gift));
    writeRecord(store, id, {level, 0, next.limit, next.gift});
    return gift;
}

}  // namespace game::ach
