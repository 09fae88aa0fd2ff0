/*
 * Reads looks and lighting from parsed documents and answers lookups by name. load() gathers a
 * folder's files and passes each one's items to parse(), which checks them through a PaletteReader
 * and stops at the first item with an error. Looks from all files share one map, whose entries do
 * not move as others are added, so find() can hand out pointers and setSwaps() can store them.
 * Swaps should therefore be set after loading, when their targets exist.
 */
#include "frontend/look_palette.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace fe {
namespace fs = std::filesystem;
namespace {

using eng::DataError;
using eng::DataNode;

// Reads the attributes of one item. An absent attribute leaves its target as it was, so defaults
// come from the caller's object. Errors do not stop the reading: they clear ok, which parse()
// tests before it goes on.
struct PaletteReader {
    const DataNode& n;
    DataError& err;
    bool ok = true;

    // Only the first message is kept. The result is always false, so parse() can report and leave
    // in one statement.
    bool fail(const std::string& m) {
        if (ok) err = n.error(m);
        ok = false;
        return false;
    }
    void color(const char* key, eng::Color& out, bool* given = nullptr) {
        if (const std::string* v = n.attr(key)) {
            if (!eng::parseColorValue(*v, out)) fail(std::string(key) + " is a colour #rrggbb[aa], not '" + *v + "'");
            if (given) *given = true;
        }
    }
    void number(const char* key, float& out) {
        if (const std::string* v = n.attr(key); v && !eng::parseFloatValue(*v, out))
            fail(std::string(key) + " is a number, not '" + *v + "'");
    }
    void pair(const char* key, float& x, float& y) {
        if (const std::string* v = n.attr(key)) {
            eng::Vec2 p;
            if (!eng::parseVec2Value(*v, p)) fail(std::string(key) + " is a pair x,y, not '" + *v + "'");
            x = p.x;
            y = p.y;
        }
    }
    // Turns a misspelt attribute into an error instead of a silently kept default. Names are
    // compared as text, since k is a std::string.
    void only(std::initializer_list<const char*> keys) {
        for (const auto& attr : n.attrs) {
            const std::string& k = attr.first;
            if (std::find_if(keys.begin(), keys.end(), [&](const char* s) { return k == s; }) == keys.end())
                fail(n.keyword + ": unknown attribute '" + k + "' (see docs/frontend.md)");
        }
    }
};

// Matches the exact lower-case name and leaves out alone if there is none. A new pattern also
// needs adding to the message in parse().
bool patternOf(const std::string& s, Pattern& out) {
    static const std::pair<const char*, Pattern> kNames[] = {
        {"solid", Pattern::Solid}, {"windows", Pattern::Windows}, {"stripes", Pattern::Stripes},
        {"dashes", Pattern::Dashes}, {"bricks", Pattern::Bricks}, {"grid", Pattern::Grid},
        {"rings", Pattern::Rings}, {"ties", Pattern::Ties},
        {"track", Pattern::Track}, {"cab", Pattern::Cab}};
    for (const auto& [name, p] : kNames)
        if (s == name) return out = p, true;
    return false;
}

}  // namespace

bool LookPalette::load(const std::string& folder, DataError& err) {
    std::error_code ec;
    // A folder that is absent or cannot be examined counts as success, with nothing loaded.
    if (!fs::is_directory(folder, ec)) return true;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".looks") files.push_back(e.path());
    // Directory order is unspecified. Sorting fixes which file reports a duplicate and whose light
    // wins: if a.looks and b.looks both give shadow, b's value stays.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::vector<DataNode> items;
        if (!eng::loadDocument(f.string(), items, err) || !parse(items, err)) return false;
    }
    return true;
}

bool LookPalette::parse(const std::vector<DataNode>& items, DataError& err) {
    for (const DataNode& n : items) {
        PaletteReader r{n, err};
        if (n.keyword == "light") {
            r.only({"sun", "sunColor", "ambient", "zenith", "shadow", "skyline"});
            // Light values go straight into lighting_, so a later light item changes only the
            // attributes it names.
            if (const std::string* v = n.attr("sun"); v && !eng::parseVec3Value(*v, lighting_.sun))
                r.fail("sun is a direction x,y,z towards the sun");
            r.color("sunColor", lighting_.sunColor);
            r.color("ambient", lighting_.ambient);
            r.color("zenith", lighting_.zenith);
            r.number("shadow", lighting_.shadowStrength);
            r.color("skyline", lighting_.skyline);
        } else if (n.keyword == "look") {
            if (n.args.size() != 1) return r.fail("expected 'look NAME attributes...'");
            // looks_ is kept between calls, so this also catches a name repeated in another file.
            if (looks_.count(n.args[0])) return r.fail("look '" + n.args[0] + "' is described twice");
            r.only({"color", "color2", "pattern", "band", "cell", "shine", "emit", "shadow", "draw"});
            Look look;
            r.color("color", look.color, &look.hasColor);
            r.color("color2", look.color2);
            if (const std::string* p = n.attr("pattern"); p && !patternOf(*p, look.pattern))
                r.fail("pattern is solid, windows, stripes, dashes, bricks, grid, rings, ties, track or cab, not '" + *p + "'");
            r.pair("cell", look.cell[0], look.cell[1]);
            r.pair("band", look.band[0], look.band[1]);
            // Also rejects a negative repeat; a look without a cell passes with its default of 40.
            if (look.cell[0] <= 0) r.fail("cell's repeat is above 0");
            r.number("shine", look.shine);
            r.number("emit", look.emit);
            if (const std::string* v = n.attr("shadow"); v && !eng::parseBoolValue(*v, look.shadow))
                r.fail("shadow is 0 or 1");
            if (const std::string* v = n.attr("draw"); v && !eng::parseBoolValue(*v, look.drawn))
                r.fail("draw is 0 or 1");
            // Tested before the look is stored, so a faulty one never enters the map.
            if (!r.ok) return false;
            looks_.emplace(n.args[0], look);
        } else {
            return r.fail("a looks file holds 'look NAME ...' and 'light ...' items, not '" + n.keyword + "'");
        }
        if (!r.ok) return false;
    }
    return true;
}

void LookPalette::setSwaps(const std::vector<std::pair<std::string, std::string>>& swaps) {
    // Cleared first, so the new list replaces the old one and its targets are not looked up
    // through old swaps.
    swapped_.clear();
    // find() sees the pairs already added, so order matters: a to b, then b to c, gives a the look
    // b, while the reverse order gives it c. A pair with an unknown target is dropped.
    for (const auto& [from, to] : swaps)
        if (const Look* look = find(to)) swapped_[from] = look;
}

const Look* LookPalette::find(std::string_view name) {
    // Swaps come before the look's own entry. Both maps compare with std::less<>, so a string_view
    // is looked up without building a string.
    if (!swapped_.empty())
        if (auto it = swapped_.find(name); it != swapped_.end()) return it->second;
    if (auto it = looks_.find(name); it != looks_.end()) return &it->second;
    // Each missing name is remembered, so a shape looked up again and again prints one line.
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.emplace_back(name);
        std::fprintf(stderr, "lanerider: no look '%.*s' in data/render; its shapes keep their own colour\n",
                     static_cast<int>(name.size()), name.data());
    }
    return nullptr;
}

// Names come out in the map's sorted order; swaps do not affect them.
std::vector<std::string> LookPalette::names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : looks_) out.push_back(k);
    return out;
}

}  // namespace fe
