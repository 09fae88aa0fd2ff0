// Every text of every language must be drawable: the font chain covers
// each of its codepoints with a real glyph, never an empty box.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frontend/font_chain.h"
#include "game/core/language.h"
#include "tests/support/shipped_texts.h"

namespace {

using fe::FontChain;

struct Caption {
    game::HanStyle han;
    std::string text;
    std::string what;  // the key and language, for the message
};

// Every text of every language in data/texts, and the languages' names.
std::vector<Caption> gameCaptions() {
    const game::TextCatalogue& t = testsupport::shippedTexts();
    std::vector<Caption> out;
    for (int l = 0; l < t.languageCount(); ++l) {
        const game::Language& lang = t.language(l);
        out.push_back({lang.han, lang.name, "the name of " + lang.code});
        for (int row = 0; row < t.rowCount(); ++row)
            out.push_back({lang.han, std::string(t.text(row, l)), t.key(row) + " in " + lang.code});
    }
    return out;
}

// Numbers, signs and the Turkish letters that most fonts forget.
std::vector<Caption> sharedCaptions() {
    std::vector<Caption> out;
    for (game::HanStyle han : {game::HanStyle::Chinese, game::HanStyle::Japanese, game::HanStyle::Korean})
        out.push_back({han, "0123456789 ,.:%!?-+x/", "numbers"});
    out.push_back({game::HanStyle::Chinese, "İ ı ş ğ Ş Ğ ç ö ü", "Turkish letters"});
    return out;
}

std::string hex(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

class FontChainTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_F(FontChainTest, CoversEveryCodepointOfEveryCaption) {
    FontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.open({}, error)) << error << "\n(the tests need the Debian packages fonts-noto-core and fonts-noto-cjk)";
    const game::TextCatalogue& texts = testsupport::shippedTexts();
    for (int l = 0; l < texts.languageCount(); ++l) {
        if (texts.language(l).font.empty()) continue;
        ASSERT_TRUE(fonts.addScriptFont(texts.language(l).font, error)) << error;
    }
    std::vector<Caption> captions = gameCaptions();
    for (Caption& c : sharedCaptions()) captions.push_back(std::move(c));
    for (const Caption& c : captions)
        for (std::size_t i = 0; i < c.text.size();) {
            const char32_t cp = fe::nextCodepoint(c.text, i);
            EXPECT_TRUE(fonts.covers(cp, c.han)) << hex(cp) << " of \"" << c.text << "\" (" << c.what << ")";
        }
}

TEST_F(FontChainTest, EachScriptComesFromItsFace) {
    FontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.open({}, error)) << error;
    const game::TextCatalogue& t = testsupport::shippedTexts();
    const auto family = [&](char32_t cp, int language) {
        const int face = fonts.faceFor(cp, t.language(language).han, false);
        return face < 0 ? std::string("none") : fonts.describeFace(face);
    };
    // Turkish dotted capital I: Noto Sans, not a CJK face that lacks it.
    EXPECT_NE(family(U'İ', game::kTurkish).find("Noto Sans ("), std::string::npos) << family(U'İ', game::kTurkish);
    // The same Han character is drawn from the language's own CJK face.
    EXPECT_NE(family(U'言', game::kChinese).find("CJK SC"), std::string::npos) << family(U'言', game::kChinese);
    EXPECT_NE(family(U'言', game::kJapanese).find("CJK JP"), std::string::npos) << family(U'言', game::kJapanese);
    EXPECT_NE(family(U'언', game::kKorean).find("CJK KR"), std::string::npos) << family(U'언', game::kKorean);
    // Latin text in a CJK language still uses Noto Sans.
    EXPECT_NE(family(U'A', game::kJapanese).find("Noto Sans ("), std::string::npos) << family(U'A', game::kJapanese);
    // Other languages fall back to a CJK face for Han characters.
    EXPECT_NE(family(U'家', game::kGerman).find("CJK"), std::string::npos);
}

// A language whose script the Noto faces lack names its font in
// languages.list; its glyphs come after every other face's.
TEST_F(FontChainTest, ALanguagesScriptFontFillsWhatTheChainLacks) {
    FontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.open({}, error)) << error;
    EXPECT_FALSE(fonts.covers(U'ก', game::HanStyle::Chinese)) << "Thai needs its own font";
    ASSERT_TRUE(fonts.addScriptFont("NotoSansThai", error)) << error << " (Debian package fonts-noto-core)";
    for (game::HanStyle han : {game::HanStyle::Chinese, game::HanStyle::Japanese, game::HanStyle::Korean})
        EXPECT_TRUE(fonts.covers(U'ก', han));
    EXPECT_NE(fonts.describeFace(fonts.faceFor(U'ก', game::HanStyle::Chinese, true)).find("Thai"), std::string::npos);
    EXPECT_NE(fonts.describeFace(fonts.faceFor(U'A', game::HanStyle::Chinese, false)).find("Noto Sans ("), std::string::npos)
        << "Latin still comes first from Noto Sans";
    const int faces = fonts.faceCount();
    ASSERT_TRUE(fonts.addScriptFont("NotoSansThai", error)) << error;
    EXPECT_EQ(fonts.faceCount(), faces) << "a family is added once";

    EXPECT_FALSE(fonts.addScriptFont("NotoSansKlingon", error));
    EXPECT_NE(error.find("NotoSansKlingon-Regular.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("languages.list"), std::string::npos) << error;
}

TEST_F(FontChainTest, ARasterisedGlyphHasInkAboveTheBaseline) {
    FontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.open({}, error)) << error;
    fe::GlyphBitmap g;
    ASSERT_TRUE(fonts.glyph(fonts.faceFor(U'H', game::HanStyle::Chinese, false), 40, U'H', g));
    EXPECT_GT(g.width, 10);
    EXPECT_GT(g.top, 20);                 // a capital stands on the baseline...
    EXPECT_LE(g.top - g.height, 1);       // ...and does not hang below it
    EXPECT_GT(g.advance, g.width);
    ASSERT_TRUE(fonts.glyph(fonts.faceFor(U'g', game::HanStyle::Chinese, false), 40, U'g', g));
    EXPECT_LT(g.top - g.height, -5);      // a descender does
}

TEST_F(FontChainTest, MissingFontsNameTheFilesAndPackages) {
    FontChain fonts;
    std::string error;
    EXPECT_FALSE(fonts.open({}, {std::string(LR_TEST_DATA_DIR) + "/frontend"}, error));
    EXPECT_NE(error.find("NotoSans-Regular.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-noto-core"), std::string::npos) << error;
    EXPECT_NE(error.find("NotoSansCJK-Regular.ttc"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-noto-cjk"), std::string::npos) << error;
    EXPECT_NE(error.find("--font"), std::string::npos) << error;
}

TEST_F(FontChainTest, AGivenFontComesFirstAndABrokenOneIsAnError) {
    FontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.open({}, error)) << error;
    // Noto Sans Bold given as an extra font: it draws Latin before the system's regular face.
    const std::string bold = fonts.describeFace(fonts.faceFor(U'A', game::HanStyle::Chinese, true));
    const std::string file = bold.substr(bold.find('(') + 1, bold.find(')') - bold.find('(') - 1);
    FontChain withExtra;
    ASSERT_TRUE(withExtra.open({file}, error)) << error;
    EXPECT_EQ(withExtra.faceFor(U'A', game::HanStyle::Chinese, false), 0);
    EXPECT_GT(withExtra.faceFor(U'家', game::HanStyle::Chinese, false), 0);  // what it lacks still comes from the chain

    FontChain broken;
    EXPECT_FALSE(broken.open({std::string(LR_TEST_DATA_DIR) + "/frontend/scenes/0_demo.scene"}, error));
    EXPECT_NE(error.find("0_demo.scene"), std::string::npos) << error;
}

}  // namespace
