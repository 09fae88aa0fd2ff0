// The texts the game ships (data/texts): the language rule, the picture
// folders and the names, and every text of every language present.
#include "game/core/text_catalogue.h"

#include <gtest/gtest.h>

#include "engine/store/memory_store.h"
#include "tests/support/shipped_texts.h"

namespace {

using testsupport::shippedTexts;

// Finds the key's row, then reads that row in the given language, so the tests can name texts by
// key and need no row numbers.
std::string_view textOf(std::string_view key, int lan) {
    const game::TextCatalogue& t = shippedTexts();
    return t.text(t.row(key), lan);
}

TEST(ShippedTexts, RowsAndPictureFoldersFollowTheStoredId) {
    struct Case {
        int lan, row, folder;
    };
    // Folder and row agree except for ids 0 and 1, whose folders are swapped. Ids from 9 up and
    // below 0 fall back to the row and folder of id 0.
    const Case cases[] = {
        {0, 0, 1}, {1, 1, 0}, {2, 2, 2}, {5, 5, 5}, {8, 8, 8}, {9, 0, 1}, {-1, 0, 1}, {100, 0, 1},
    };
    const game::TextCatalogue& t = shippedTexts();
    // The table relies on this count: ids 0 to 8 exist, and 9 is the first one that has to fall
    // back.
    ASSERT_EQ(t.languageCount(), 9);
    for (const Case& c : cases) {
        EXPECT_EQ(t.languageRow(c.lan), c.row) << c.lan;
        // language takes the stored id as it is, out of range included, so callers need not go
        // through languageRow first.
        EXPECT_EQ(t.language(c.lan).pictures, c.folder) << c.lan;
    }
}

TEST(ShippedTexts, TheProfilesLanguagePicksTheText) {
    eng::MemoryStore store;
    const game::TextCatalogue& t = shippedTexts();
    EXPECT_EQ(t.current(store), game::kEnglish) << "a missing lan reads English";
    store.setInt("lan", 1);
    EXPECT_EQ(textOf("classic.score", t.current(store)), "Skor");
    store.setInt("lan", 2);
    EXPECT_EQ(textOf("classic.score", t.current(store)), "Punkte");
    EXPECT_EQ(textOf("classic.dailytask", t.current(store)), "Mission");
    // No language has id 12, so current falls back and the title comes out in English.
    store.setInt("lan", 12);
    EXPECT_EQ(textOf("options.title", t.current(store)), "Options");
}

TEST(ShippedTexts, NamesShownOnTheOptionsPage) {
    const game::TextCatalogue& t = shippedTexts();
    EXPECT_EQ(t.language(1).name, "Türkçe");
    EXPECT_EQ(t.language(7).name, "日本語");
    EXPECT_EQ(t.language(5).name, "Русский");
    EXPECT_EQ(t.language(42).name, "English");
    // Chinese, Japanese and Korean share code points for many Han characters but draw them
    // differently, so the language has to say which style applies.
    EXPECT_EQ(t.language(game::kJapanese).han, game::HanStyle::Japanese);
    EXPECT_EQ(t.language(game::kKorean).han, game::HanStyle::Korean);
}

// Texts the same in every language and the ones a language shows in English
// only because its file says so.
TEST(ShippedTexts, EnglishWhereTheDataSaysSo) {
    // Starts at 1 because language 0 is English itself.
    for (int lan = 1; lan < shippedTexts().languageCount(); ++lan) {
        EXPECT_EQ(textOf("riders.select", lan), "SELECT") << lan;
        EXPECT_EQ(textOf("riders.name.9", lan), "RAPPER YO!") << lan;
    }
    // German shows the English wording here while Turkish has its own. The doubled and trailing
    // spaces belong to the texts, and {target} is still unfilled at this stage.
    EXPECT_EQ(textOf("mission.goal.3", game::kGerman), "Make  {target}  Score");
    EXPECT_EQ(textOf("mission.goal.3", game::kTurkish), "{target}  Skore Yap ");
}

TEST(ShippedTexts, EveryTextOfEveryLanguageIsThere) {
    const game::TextCatalogue& t = shippedTexts();
    // Guards the loops below, which would pass without checking anything if the catalogue had
    // hardly loaded.
    ASSERT_GT(t.rowCount(), 50);
    for (int lan = 0; lan < t.languageCount(); ++lan)
        for (int row = 0; row < t.rowCount(); ++row)
            EXPECT_FALSE(t.text(row, lan).empty()) << t.key(row) << " in " << t.language(lan).code;
    // Every key the code declares has its row.
    for (const game::TextKey* k : game::TextKey::all())
        EXPECT_FALSE(t.get(*k, game::kKorean).empty()) << k->key();
}

}  // namespace
