// The language lookup rule and the picture folders.
#include "game/core/language.h"

#include <gtest/gtest.h>

#include "engine/store/memory_store.h"
#include "game/core/text_tables.h"

namespace {

TEST(LanguageTest, RowsAndPictureFoldersFollowTheStoredId) {
    struct Case {
        int lan, row, folder;
    };
    // Row and folder differ only where the folders of ids 0 and 1 are swapped: id 0 reads row 0
    // but folder 1, id 1 reads row 1 but folder 0. Ids outside 0 to 8, such as 9, -1 and 100, give
    // the same pair as id 0.
    const Case cases[] = {
        {0, 0, 1}, {1, 1, 0}, {2, 2, 2}, {5, 5, 5}, {8, 8, 8}, {9, 0, 1}, {-1, 0, 1}, {100, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::languageRow(c.lan), c.row) << c.lan;
        EXPECT_EQ(game::pictureFolder(c.lan), c.folder) << c.lan;
    }
}

TEST(LanguageTest, CurrentLanguageReadsTheProfile) {
    eng::MemoryStore store;
    EXPECT_EQ(game::currentLanguage(store), game::kEnglish) << "a missing lan reads English";
    store.setInt("lan", 1);
    EXPECT_EQ(game::pick(game::texts::kMenuScore, game::currentLanguage(store)), "Skor");
    store.setInt("lan", 2);
    EXPECT_EQ(game::pick(game::texts::kMenuScore, game::currentLanguage(store)), "Partitur");
    EXPECT_EQ(game::pick(game::texts::kMenuDailyTask, game::currentLanguage(store)), "Mission");
    // 12 has no row of its own, so the stored id falls back to the English text.
    store.setInt("lan", 12);
    EXPECT_EQ(game::pick(game::texts::kOptionsTitle, game::currentLanguage(store)), "Options");
}

TEST(LanguageTest, NamesShownOnTheOptionsPage) {
    EXPECT_EQ(game::languageName(1), "Türkçe");
    EXPECT_EQ(game::languageName(7), "japanese");
    EXPECT_EQ(game::languageName(42), "English");
}

TEST(LanguageTest, EveryTableHasATextInEveryLanguage) {
    // With no tables the loops below would check nothing and the test would still pass, so an
    // empty list stops it here.
    ASSERT_FALSE(game::textTables().empty());
    // A failure names the table and the row's first text, which is the English one.
    for (const game::TextTable& t : game::textTables())
        for (const game::Localized& row : t.rows)
            for (std::size_t i = 0; i < row.size(); ++i) EXPECT_FALSE(row[i].empty()) << t.name << " row " << row[0];
}

}  // namespace
