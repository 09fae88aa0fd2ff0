/*
 * Opens the font files for the game's texts and tells, for a character, which face draws it and
 * what its glyph looks like. Each open font is an entry of faces_, and chains_ and kerning_ refer
 * to it by its index there. A chain, one per Han style and weight, is the order in which faces are
 * tried. open() builds the chains and has to succeed before anything is looked up; addScriptFont()
 * then extends them from the same folders. metrics() and glyph() resize the shared face they read,
 * so neither is a pure query.
 */
#include "frontend/font_chain.h"

#include "game/core/language.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace fe {
namespace fs = std::filesystem;

namespace {

struct WantedFile {
    const char* name;
    const char* package;
    bool required;
};

constexpr WantedFile kSans{"NotoSans-Regular.ttf", "fonts-noto-core", true};
constexpr WantedFile kSansBold{"NotoSans-Bold.ttf", "fonts-noto-core", false};
constexpr WantedFile kCjk{"NotoSansCJK-Regular.ttc", "fonts-noto-cjk", true};
constexpr WantedFile kCjkBold{"NotoSansCJK-Bold.ttc", "fonts-noto-cjk", false};

// The CJK families by chain: the language's own face first.
constexpr const char* kCjkFamilies[] = {"Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR"};

// Finds the wanted file names below the folders (first match wins).
std::map<std::string, std::string> findFiles(const std::vector<std::string>& folders,
                                             const std::vector<std::string>& names) {
    // Earlier folders win, because a name already found is not replaced. A folder that does not
    // exist is skipped, an error while walking ends that folder only, and a name found nowhere is
    // simply absent from the map.
    std::map<std::string, std::string> found;
    for (const std::string& folder : folders) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const std::string file = it->path().filename().string();
            for (const std::string& n : names)
                if (file == n && !found.count(n)) found[n] = it->path().string();
        }
    }
    return found;
}

}  // namespace

// Decodes one UTF-8 character and moves i past it; i must be inside the text. The lead byte gives
// the number of bytes to follow and the top bits, and each later byte adds six bits. For E2 82 AC,
// cp goes 0x2, 0x82, 0x20AC and i moves by 3.
char32_t nextCodepoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) extra = 1, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) extra = 2, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) extra = 3, cp = c & 0x07;
    else return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so the next call starts with it: C3
        // 41 gives U+FFFD and then the letter A.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

FontChain::~FontChain() { close(); }

// The chains and the kerning hold face numbers, so they have to be emptied together with faces_; a
// number left behind would name another font after the next open().
void FontChain::close() {
    for (Face& f : faces_)
        if (f.font) TTF_CloseFont(f.font);
    faces_.clear();
    kerning_.clear();
    for (auto& chain : chains_)
        for (auto& list : chain) list.clear();
}

// The order matters, since findFiles() keeps its first match: fonts installed for the whole system
// come before the user's own.
std::vector<std::string> FontChain::systemFolders() {
    std::vector<std::string> out{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) out.push_back(std::string(xdg) + "/fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        out.push_back(std::string(home) + "/.local/share/fonts");
        out.push_back(std::string(home) + "/.fonts");
    }
    return out;
}

// The number of a style picks both its row in chains_ and its name in kCjkFamilies, so the enum
// and that table must keep the same order.
int FontChain::chainOf(game::HanStyle han) { return static_cast<int>(han); }

// Returns the new face's number, or -1 with the error filled in. SDL_ttf must have been
// initialised before.
int FontChain::addFace(const std::string& file, long index, bool bold, std::string& error) {
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), 32, index);
    if (!font) {
        error = "cannot open the font " + file + " (face " + std::to_string(index) + "): " + TTF_GetError();
        return -1;
    }
    return adoptFace(font, file, index, bold);
}

// Takes over the font: from here on close() frees it, and the caller must not.
int FontChain::adoptFace(TTF_Font* font, const std::string& file, long index, bool bold) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    Face f;
    f.font = font;
    f.file = file;
    f.index = index;
    const char* family = TTF_FontFaceFamilyName(font);
    f.family = family ? family : "";
    f.bold = bold;
    // This has to be the size the font was opened at, or setSize() would wrongly skip the first
    // change to 32 or away from it.
    f.size = 32;
    faces_.push_back(std::move(f));
    const int face = static_cast<int>(faces_.size()) - 1;
    kerning_.addFace(face, file, index);
    return face;
}

bool FontChain::open(const std::vector<std::string>& extra, std::string& error) {
    return open(extra, systemFolders(), error);
}

bool FontChain::open(const std::vector<std::string>& extra, const std::vector<std::string>& folders,
                     std::string& error) {
    close();
    std::vector<int> front[2];
    // An extra font serves both weights with the same face, so bold text it covers looks regular.
    // One that cannot be opened ends open() at once, even if the installed fonts would do.
    for (const std::string& file : extra) {
        const int regular = addFace(file, 0, false, error);
        if (regular < 0) return false;
        front[0].push_back(regular);
        front[1].push_back(regular);
    }

    folders_ = folders;
    scriptFamilies_.clear();
    const std::map<std::string, std::string> found =
        findFiles(folders, {kSans.name, kSansBold.name, kCjk.name, kCjkBold.name});
    std::string missing;
    // Only the two regular files count as missing; the bold ones have substitutes further down.
    for (const WantedFile* w : {&kSans, &kCjk})
        if (!found.count(w->name)) missing += std::string(missing.empty() ? "" : ", ") + w->name + " (Debian package " + w->package + ")";
    if (!missing.empty()) {
        std::string where;
        for (const std::string& f : folders) where += (where.empty() ? "" : ", ") + f;
        const std::string message = "the fonts for the game's texts are missing: " + missing + "; looked in " + where +
                                    ". Install them (apt-get install fonts-noto-core fonts-noto-cjk) or name a font with --font PATH";
        // A font given on the command line may cover it all; then say it and go on.
        if (extra.empty()) {
            error = message;
            return false;
        }
        std::fprintf(stderr, "lanerider: %s\n", message.c_str());
    }

    // Latin, Cyrillic and Greek: Noto Sans, its bold or a made-up bold.
    std::vector<int> sans[2];
    if (auto it = found.find(kSans.name); it != found.end()) {
        const int regular = addFace(it->second, 0, false, error);
        if (regular < 0) return false;
        sans[0].push_back(regular);
        auto bold = found.find(kSansBold.name);
        // Without a bold file the regular one is opened a second time. The bold style belongs to
        // the font handle, so setting it on a shared one would embolden regular text too.
        const int b = addFace(bold != found.end() ? bold->second : it->second, 0, true, error);
        if (b < 0) return false;
        if (bold == found.end()) TTF_SetFontStyle(faces_[b].font, TTF_STYLE_BOLD);
        sans[1].push_back(b);
    }

    // CJK faces live in one collection file each for regular and bold.
    int cjk[kChains][2];
    // -1 marks a family with no face yet; one that is still -1 at the end is left out of the
    // chains.
    for (auto& c : cjk) c[0] = c[1] = -1;
    for (int weight = 0; weight < 2; ++weight) {
        auto it = found.find(weight ? kCjkBold.name : kCjk.name);
        if (it == found.end()) continue;
        // Each face of the collection opened once, until the three families are found.
        int wanted = kChains;
        // Faces are told apart by family name, not by their place in the collection. The search
        // ends at the first index that does not open, and faces that are not needed are closed
        // right away.
        for (long index = 0; index < 16 && wanted > 0; ++index) {
            TTF_Font* font = TTF_OpenFontIndex(it->second.c_str(), 32, index);
            if (!font) break;
            const std::string family = TTF_FontFaceFamilyName(font) ? TTF_FontFaceFamilyName(font) : "";
            int chain = -1;
            for (int c = 0; c < kChains; ++c)
                if (family == kCjkFamilies[c] && cjk[c][weight] < 0) chain = c;
            if (chain < 0) {
                TTF_CloseFont(font);
                continue;
            }
            cjk[chain][weight] = adoptFace(font, it->second, index, weight == 1);
            --wanted;
        }
    }
    for (int c = 0; c < kChains; ++c)  // no bold collection: bold text uses the regular CJK face
        if (cjk[c][1] < 0) cjk[c][1] = cjk[c][0];

    for (int c = 0; c < kChains; ++c)
        for (int weight = 0; weight < 2; ++weight) {
            // The first face that has a character wins, so the order decides the look. For style 1
            // it is the extra fonts, Noto Sans, then the JP, SC and KR faces: Latin letters come
            // from Noto Sans, Han characters in their Japanese shape, and the other families only
            // fill gaps.
            std::vector<int>& chain = chains_[c][weight];
            chain = front[weight];
            chain.insert(chain.end(), sans[weight].begin(), sans[weight].end());
            if (cjk[c][weight] >= 0) chain.push_back(cjk[c][weight]);
            for (int other = 0; other < kChains; ++other)
                if (other != c && cjk[other][weight] >= 0) chain.push_back(cjk[other][weight]);
        }
    if (faces_.empty()) {
        error = "no font could be opened";
        return false;
    }
    return true;
}

// Adding a family again does nothing and succeeds. The family is recorded only after both faces
// are open, so a failed call can be repeated.
bool FontChain::addScriptFont(const std::string& family, std::string& error) {
    if (std::find(scriptFamilies_.begin(), scriptFamilies_.end(), family) != scriptFamilies_.end()) return true;
    const std::string regularName = family + "-Regular.ttf", boldName = family + "-Bold.ttf";
    const std::map<std::string, std::string> found = findFiles(folders_, {regularName, boldName});
    const auto regular = found.find(regularName);
    if (regular == found.end()) {
        std::string where;
        for (const std::string& f : folders_) where += (where.empty() ? "" : ", ") + f;
        error = "the font " + regularName + " that a language of data/texts/languages.list names is not installed (looked in " +
                where + ")";
        return false;
    }
    const auto bold = found.find(boldName);
    const int r = addFace(regular->second, 0, false, error);
    if (r < 0) return false;
    const int b = addFace(bold != found.end() ? bold->second : regular->second, 0, true, error);
    if (b < 0) return false;
    if (bold == found.end()) TTF_SetFontStyle(faces_[b].font, TTF_STYLE_BOLD);
    // Placed last in every chain, the new faces get only characters that no earlier face has, and
    // texts that were already covered keep their look.
    for (auto& chain : chains_) {
        chain[0].push_back(r);
        chain[1].push_back(b);
    }
    scriptFamilies_.push_back(family);
    return true;
}

// Returns -1 when no face of the chain has the character; callers must check before using the
// result as an index.
int FontChain::faceFor(char32_t cp, game::HanStyle han, bool bold) const {
    for (int face : chains_[chainOf(han)][bold ? 1 : 0])
        if (TTF_GlyphIsProvided32(faces_[face].font, static_cast<Uint32>(cp))) return face;
    return -1;
}

bool FontChain::covers(char32_t cp, game::HanStyle han) const {
    // Line breaks and the zero-width marks a caption may hold are never drawn.
    if (cp == '\n' || cp == '\r' || cp == 0x200B || cp == 0xFEFF) return true;
    // Both weights are asked because their chains hold different files, and a bold file may lack a
    // character the regular one has.
    return faceFor(cp, han, false) >= 0 && faceFor(cp, han, true) >= 0;
}

void FontChain::setSize(Face& f, int pixelSize) {
    // Changing the size makes SDL_ttf drop the glyphs it has cached for the font, so an unchanged
    // size is left alone.
    if (f.size == pixelSize) return;
    TTF_SetFontSize(f.font, pixelSize);
    f.size = pixelSize;
}

FaceMetrics FontChain::metrics(int face, int pixelSize) {
    Face& f = faces_[face];
    setSize(f, pixelSize);
    // SDL_ttf gives the descent as a negative offset from the baseline; the sign is turned, so -9
    // is returned as 9 pixels below it.
    return {TTF_FontAscent(f.font), -TTF_FontDescent(f.font), TTF_FontLineSkip(f.font)};
}

// Renders the character in white, so that alpha alone is the coverage, and crops the result to its
// ink. left is the distance from the pen to the first ink column, top from the baseline up to the
// first ink row. A true result with zero width means there is only an advance to apply.
bool FontChain::glyph(int face, int pixelSize, char32_t cp, GlyphBitmap& out) {
    Face& f = faces_[face];
    setSize(f, pixelSize);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f.font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
    out.coverage.clear();  // its room is kept for the next glyph
    out.width = out.height = out.left = out.top = 0;
    out.advance = advance;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f.font, static_cast<Uint32>(cp), white);
    if (!s) return true;  // a space: nothing to draw, the pen still moves
    // In ARGB8888 the alpha is the top byte of each 32-bit pixel on any byte order, which is what
    // alphaAt() shifts out.
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        SDL_FreeSurface(s);
        return false;
    }
    SDL_LockSurface(argb);
    const auto alphaAt = [argb](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    // The box starts inside out, so a surface without any ink leaves x1 below x0 and the crop is
    // skipped.
    int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        // SDL_ttf puts the pen at max(0, -minx) and the baseline at the
        // ascent; a glyph taller than the line grows the surface, and then
        // its ink top (maxy above the baseline) places it instead.
        const int penX = std::max(0, -minx);
        // With an ascent of 34, ink from row 10 and column 0 and a minx of -2, the pen is at 2,
        // left is -2 and top is 24. On a grown surface top comes out as maxy itself.
        const int baseline = argb->h == TTF_FontHeight(f.font) ? TTF_FontAscent(f.font) : y0 + maxy;
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        out.left = x0 - penX;
        out.top = baseline - y0;
        out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.coverage[static_cast<std::size_t>(y) * out.width + x] = alphaAt(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(argb);
    // Without a conversion both names mean the same surface, which must be freed only once.
    if (argb != s) SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    return true;
}

// The text changes when a face is added, moved in the order or its file replaced. The calls with
// an error code do not throw, so a file that has vanished still gives an entry.
std::string FontChain::fingerprint() const {
    std::string out;
    for (const Face& f : faces_) {
        std::error_code ec;
        const auto bytes = fs::file_size(f.file, ec);
        const auto changed = fs::last_write_time(f.file, ec).time_since_epoch().count();
        out += f.file + ":" + std::to_string(f.index) + ":" + std::to_string(bytes) + ":" + std::to_string(static_cast<long long>(changed)) + ";";
    }
    return out;
}

std::string FontChain::describeFace(int face) const {
    const Face& f = faces_[face];
    return f.family + " (" + f.file + (f.index ? ", face " + std::to_string(f.index) : "") + ")";
}

}  // namespace fe
