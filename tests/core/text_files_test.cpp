// Damaged translation files: each mistake stops the load with the file, the
// line and what is wrong. Every case starts from a copy of the shipped
// data/texts and damages one thing in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "game/core/text_catalogue.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// One mistake and the error it must cause. The test puts replace in place of find within file,
// loads the folder, and compares the error with where, anchor and says. The file blamed need not
// be the file changed: an entry removed from de.po is reported at its line in the template.
struct Damage {
    const char* name;
    const char* file;     // the file changed
    const char* find;     // the text replaced ("" appends)
    const char* replace;  // what takes its place
    const char* where;    // the file the error names
    const char* anchor;   // a text on the line it names ("" for no line)
    const char* says;     // part of the message
};

// Each find must occur in the shipped file as written, line breaks included, so rewording a
// shipped text can mean updating a case here. Only its first occurrence is replaced. In the two
// UTF-8 cases, FC can never start a character, and C1 BC is a two-byte spelling of '|', which
// UTF-8 allows only as a single byte. A doubled backslash, as in \\q, puts one backslash into the
// file.
const Damage kDamages[] = {
    {"a language lacks a text", "de.po", "msgctxt \"home.play\"\nmsgid \"Play\"\nmsgstr \"Spielen\"\n", "",
     "lanerider.pot", "msgctxt \"home.play\"", "'home.play' has no entry in de.po"},
    {"a translation drops a placeholder", "tr.po", "msgstr \"{target} Altın Topla\"", "msgstr \"100 Altın Topla\"",
     "tr.po", "msgctxt \"mission.goal.1\"", "lacks {target}"},
    {"a translation adds a placeholder", "tr.po", "msgstr \"Oyna\"", "msgstr \"{count} Oyna\"", "tr.po",
     "msgctxt \"home.play\"", "has {count}, which the English does not"},
    {"a placeholder is misspelt", "ru.po", "msgid \"Play\"\nmsgstr \"Играть\"", "msgid \"Play\"\nmsgstr \"Играть {\"",
     "ru.po", "msgctxt \"home.play\"", "a '{' that opens no placeholder"},
    {"a key twice in a translation", "es.po", "", "\nmsgctxt \"home.play\"\nmsgid \"Play\"\nmsgstr \"Juega\"\n", "es.po",
     "msgctxt \"home.play\"", "given twice"},
    {"a key twice in the template", "lanerider.pot", "", "\nmsgctxt \"home.best\"\nmsgid \"Best\"\nmsgstr \"\"\n",
     "lanerider.pot", "msgctxt \"home.best\"", "is given twice"},
    {"bad UTF-8", "tr.po", "msgstr \"Müzik\"", "msgstr \"M\xFCzik\"", "tr.po", "msgstr \"M\xFCzik\"",
     "not valid UTF-8"},
    {"an overlong UTF-8 form", "tr.po", "msgstr \"Müzik\"", "msgstr \"M\xC1\xBCzik\"", "tr.po",
     "msgstr \"M\xC1\xBCzik\"", "not valid UTF-8"},
    {"an empty translation", "de.po", "msgstr \"Spielen\"", "msgstr \"\"", "de.po", "msgctxt \"home.play\"",
     "not translated"},
    {"English asked for, but translated too", "de.po", "#, use-english\nmsgctxt \"mission.goal.2\"\nmsgid \"Time Attack  {target}  Seconds\"\nmsgstr \"\"",
     "#, use-english\nmsgctxt \"mission.goal.2\"\nmsgid \"Time Attack  {target}  Seconds\"\nmsgstr \"Zeit {target}\"",
     "de.po", "#, use-english\nmsgctxt \"mission.goal.2\"", "leave msgstr empty"},
    {"a text the same everywhere translated", "it.po", "", "\nmsgctxt \"riders.select\"\nmsgid \"SELECT\"\nmsgstr \"SCEGLI\"\n",
     "it.po", "msgctxt \"riders.select\"", "the same in every language"},
    {"a key the template lacks", "it.po", "msgctxt \"home.play\"", "msgctxt \"home.plya\"", "it.po",
     "msgctxt \"home.plya\"", "no such text"},
    {"a translation of an old English text", "de.po", "msgid \"Play\"", "msgid \"Play!\"", "de.po",
     "msgctxt \"home.play\"", "the English is now \"Play\""},
    {"a fuzzy translation", "ja.po", "msgctxt \"home.play\"", "#, fuzzy\nmsgctxt \"home.play\"", "ja.po", "#, fuzzy",
     "marked fuzzy"},
    {"plural forms", "ko.po", "msgstr \"플레이\"", "msgid_plural \"Plays\"\nmsgstr[0] \"플레이\"", "ko.po",
     "msgid_plural", "plural forms are not used"},
    {"a bad escape", "zh.po", "msgstr \"开始\"", "msgstr \"开\\q始\"", "zh.po", "msgstr \"开\\q始\"",
     "unknown escape \\q"},
    {"a string without quotes", "zh.po", "msgstr \"开始\"", "msgstr 开始", "zh.po", "msgstr 开始", "double quotes"},
    {"an entry without a key", "zh.po", "msgctxt \"home.tagline\"\n", "", "zh.po", "msgid \"Ride. Dodge. Collect.\"",
     "without a key"},
    {"a language without its file", "languages.list", "", "language 9 pt name=\"Português\" file=pt.po pictures=1\n",
     "pt.po", "", "cannot read"},
    {"a translation no language names", "languages.list", "language 8 ko name=\"한국어\" file=ko.po pictures=8 han=kr\n",
     "", "ko.po", "", "no language in languages.list names this file"},
    {"language ids out of order", "languages.list", "language 2 de", "language 3 de", "languages.list",
     "language 3 de", "the ids run 0, 1, 2"},
    {"a font given as a path", "languages.list", "pictures=8 han=kr", "pictures=8 han=kr font=../fonts/x",
     "languages.list", "font=../fonts/x", "names a font family"},
    {"an unknown Han style", "languages.list", "pictures=7 han=jp", "pictures=7 han=japan", "languages.list",
     "han=japan", "han is sc, jp or kr"},
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as Damage.
// Without it, a failure would print the struct's raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

std::string read(const fs::path& p) { return lrtest::readFile(p.string()); }

// The 1-based line of a position in a file's text.
int lineAt(const std::string& content, std::size_t at) {
    return 1 + static_cast<int>(std::count(content.begin(), content.begin() + static_cast<long>(at), '\n'));
}

// GoogleTest builds a new fixture for each test, so each has its own folder and no damage carries
// over to the next case.
class TextFiles : public ::testing::TestWithParam<Damage> {
protected:
    lrtest::TempDir dir;
    fs::path texts() const { return dir.path() / "texts"; }
    void SetUp() override {
        // Copies the whole folder before each test, so the tests write only to the copy and the
        // data the game ships stays as it is.
        fs::copy(fs::path(LR_DATA_DIR) / "texts", texts(), fs::copy_options::recursive);
    }
};

// The baseline for the damage cases: since the untouched copy loads, an error there comes from the
// damage. This test has no parameter, so GetParam must not be called in it.
TEST_F(TextFiles, TheShippedCopyLoads) {
    game::TextCatalogue t;
    eng::DataError err;
    ASSERT_TRUE(t.load(texts().string(), err)) << err.str();
    EXPECT_EQ(t.languageCount(), 9);
}

TEST_P(TextFiles, ADamagedFileIsAnErrorWithItsFileAndLine) {
    const Damage& d = GetParam();
    const fs::path file = texts() / d.file;
    std::string content = read(file);
    // An empty find means the replacement goes at the end of the file, which is how the duplicate
    // entries are made.
    if (*d.find) {
        const std::size_t at = content.find(d.find);
        // If the text is no longer in the shipped file, the case would damage nothing, so it stops
        // here and says what is missing.
        ASSERT_NE(at, std::string::npos) << d.name << ": the shipped " << d.file << " has no " << d.find;
        content.replace(at, std::string(d.find).size(), d.replace);
    } else {
        content += d.replace;
    }
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // load reads it. Binary mode keeps the line breaks and the deliberately broken bytes exactly
    // as given.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;

    game::TextCatalogue t;
    eng::DataError err;
    ASSERT_FALSE(t.load(texts().string(), err)) << d.name;
    // Only the file name is compared, because the folder is a temporary one that differs for each
    // test.
    EXPECT_EQ(fs::path(err.file).filename(), d.where) << d.name << ": " << err.str();
    if (*d.anchor) {
        // Reads the file again after the damage, since that is the text whose lines the loader
        // counted. It is the file named in where, which may not be the one changed.
        const std::string named = read(texts() / d.where);
        // The anchor's last line when the same text comes twice (a duplicate).
        const std::size_t last = named.rfind(d.anchor);
        ASSERT_NE(last, std::string::npos) << d.name;
        // For an anchor of several lines the position is that of its first character, so the
        // use-english case expects the line of the "#," flag and not the msgctxt line below it.
        EXPECT_EQ(err.line, lineAt(named, last)) << d.name << ": " << err.str();
    } else {
        // Some mistakes concern a whole file, such as one that cannot be read, and so have no
        // line. Such errors carry 0 or less.
        EXPECT_LE(err.line, 0) << d.name << ": " << err.str();
    }
    EXPECT_NE(err.message.find(d.says), std::string::npos) << d.name << ": " << err.str();
    // A new catalogue has one language. Still seeing 1 and not some part of the nine shows that a
    // failed load leaves nothing half read behind.
    EXPECT_EQ(t.languageCount(), 1) << "a failed load keeps the catalogue as it was";
}

// Makes one test for each entry of kDamages, so adding an entry to the table is enough to have it
// run.
INSTANTIATE_TEST_SUITE_P(Damages, TextFiles, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             // Test names may hold only letters, digits and underscores, so other
                             // characters become '_': "bad UTF-8" turns into bad_UTF_8. Names must
                             // also be unique, so two entries may not differ in punctuation alone.
                             std::string n;
                             for (const char* c = info.param.name; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

// A key the code declares, as a screen does beside its code.
const game::TextKey kTapToPlay{"run.taptoplay"};
// Counts back to the declaration just above, so the two lines must stay next to each other.
const int kTapToPlayLine = __LINE__ - 1;

// A key the code declares that the texts lack names the declaration.
TEST_F(TextFiles, AKeyTheCodeUsesButTheFilesLackNamesItsDeclaration) {
    // The key is renamed in the template and in every translation alike, so the files still agree
    // with one another. Changing only some of them would add a second mistake, which could be
    // reported instead.
    for (const fs::directory_entry& e : fs::directory_iterator(texts())) {
        // Leaves languages.list alone, which holds no entries.
        if (e.path().extension() != ".po" && e.path().extension() != ".pot") continue;
        std::string content = read(e.path());
        // The closing quote is part of the search, so a longer key that starts the same way cannot
        // match.
        const std::size_t at = content.find("msgctxt \"run.taptoplay\"");
        ASSERT_NE(at, std::string::npos) << e.path();
        content.replace(at, std::string("msgctxt \"run.taptoplay\"").size(), "msgctxt \"run.taptoplay.old\"");
        std::ofstream(e.path(), std::ios::binary | std::ios::trunc) << content;
    }
    game::TextCatalogue t;
    eng::DataError err;
    ASSERT_FALSE(t.load(texts().string(), err));
    // kTapToPlay is given neither file nor line, so the key itself has to know where it was
    // declared. The error points at that place, because there the missing text is asked for.
    EXPECT_EQ(fs::path(err.file).filename(), "text_files_test.cpp") << err.str();
    EXPECT_EQ(err.line, kTapToPlayLine) << err.str();
    EXPECT_NE(err.message.find("'run.taptoplay' is not in data/texts/lanerider.pot"), std::string::npos) << err.str();
}

}  // namespace
