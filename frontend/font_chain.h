#pragma once
// The fonts every caption is drawn with. No one font covers all nine
// languages (Noto Sans has no CJK or Hangul, Noto Sans CJK lacks Turkish
// letters such as İ ı ş ğ), so each glyph comes from the first face of a
// chain that has it: fonts given with --font, then Noto Sans, then the Noto
// Sans CJK face of the language (SC for Chinese, JP for Japanese, KR for
// Korean, SC for the rest), then the other CJK faces.
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/font_kerning.h"
#include "game/core/language.h"

typedef struct _TTF_Font TTF_Font;

namespace fe {

// One glyph's ink, cropped: coverage rows from the top, placed relative to the pen.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;     // ink's left edge, pixels right of the pen
    int top = 0;      // ink's top edge, pixels above the baseline
    int advance = 0;  // pen movement
    std::vector<std::uint8_t> coverage;
};

struct FaceMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below it (positive)
    int lineSkip = 0;  // baseline to baseline
};

class FontChain {
public:
    FontChain() = default;
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // Opens the fonts: `extra` files first, then the system's Noto fonts found
    // under the usual font folders. False with a message naming the missing
    // files and their Debian packages. Needs TTF_Init().
    bool open(const std::vector<std::string>& extra, std::string& error);
    // As above, searching the given folders instead of the system's.
    bool open(const std::vector<std::string>& extra, const std::vector<std::string>& folders, std::string& error);

    // A language's own font for a script the Noto faces lack: the files
    // FAMILY-Regular.ttf and, when there is one, FAMILY-Bold.ttf under the
    // folders open() searched, tried after every other face. A family added
    // before is kept; false with a message when its regular file is missing.
    bool addScriptFont(const std::string& family, std::string& error);

    // True when some face of the language's chain draws the codepoint.
    bool covers(char32_t cp, game::HanStyle han) const;
    // The face that draws a codepoint in a language, or -1.
    int faceFor(char32_t cp, game::HanStyle han, bool bold) const;
    // The chain of a Han style (languages that share one share glyphs).
    static int chainOf(game::HanStyle han);

    FaceMetrics metrics(int face, int pixelSize);
    // Rasterises one glyph; false when the face cannot draw it.
    bool glyph(int face, int pixelSize, char32_t cp, GlyphBitmap& out);
    // The pen's extra movement between two letters of one face (its kerning), in pixels.
    float kerning(int face, int pixelSize, char32_t left, char32_t right) {
        return kerning_.between(face, pixelSize, left, right);
    }

    int faceCount() const { return static_cast<int>(faces_.size()); }
    // The font files in use with their sizes and times: changes when a font
    // is added, removed or updated, so pictures kept with text are redrawn.
    std::string fingerprint() const;
    std::string describeFace(int face) const;

    static std::vector<std::string> systemFolders();

private:
    struct Face {
        TTF_Font* font = nullptr;
        std::string file;
        long index = 0;
        std::string family;
        bool bold = false;
        int size = 0;  // pixel size the font is set to now
    };
    static constexpr int kChains = 3;  // Simplified Chinese first, Japanese first, Korean first

    int addFace(const std::string& file, long index, bool bold, std::string& error);
    // Takes a face opened at 32 pixels into the list; returns its index.
    int adoptFace(TTF_Font* font, const std::string& file, long index, bool bold);
    void setSize(Face& f, int pixelSize);
    void close();

    std::vector<Face> faces_;
    std::vector<std::string> folders_;        // searched by open()
    std::vector<std::string> scriptFamilies_;  // added by addScriptFont()
    std::vector<int> chains_[kChains][2];  // [chain][bold] -> faces in order
    FontKerning kerning_;
};

// Decodes one UTF-8 codepoint at text[i], advancing i; bad bytes give U+FFFD.
char32_t nextCodepoint(const std::string& text, std::size_t& i);

}  // namespace fe
