/*
 * Reads the leaderboard and achievement identifiers from a text file of "name value" lines and
 * serves them as a runtime context. installSocialIds must run before socialIds is asked for, since
 * it puts the context in place and adds the source that fills it. The parser works from a table of
 * slots that ties each accepted name to its destination, and accepts a file only when every slot
 * is given exactly once.
 */
#include "game/services/social_ids.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/runtime.h"

namespace game {
namespace {

// One of the two targets is set: single names a member of whichever SocialIds it is applied to,
// while list points straight at an array element.
struct Slot {
    const char* name;
    std::string SocialIds::*single = nullptr;
    std::string* list = nullptr;
};

// The list pointers lead into the ids passed in, so that object must stay in place while the slots
// are used.
std::vector<Slot> slots(SocialIds& ids) {
    std::vector<Slot> s = {{"leaderboard.short", &SocialIds::boardShort}, {"leaderboard", &SocialIds::board}};
    static const char* const kMissions[] = {"achievement.missions5",  "achievement.missions10", "achievement.missions15",
                                            "achievement.missions20", "achievement.missions25", "achievement.missions30"};
    static const char* const kCoins[] = {"achievement.coins100", "achievement.coins500", "achievement.coins1000",
                                         "achievement.coins2000"};
    // Names and array elements pair by position, so missions[0] is achievement.missions5. The name
    // table must hold at least as many entries as the array.
    for (std::size_t i = 0; i < ids.missions.size(); ++i) s.push_back({kMissions[i], nullptr, &ids.missions[i]});
    for (std::size_t i = 0; i < ids.coins.size(); ++i) s.push_back({kCoins[i], nullptr, &ids.coins[i]});
    return s;
}

bool validId(const std::string& v) {
    for (unsigned char c : v)
        if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-')) return false;
    return !v.empty();
}

}  // namespace

bool parseSocialIds(const std::string& text, const std::string& file, SocialIds& out, eng::DataError& err) {
    // Values gather in a local object, so a failed parse leaves out untouched.
    SocialIds ids;
    std::vector<Slot> all = slots(ids);
    std::vector<bool> seen(all.size(), false);
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // A '#' starts a comment anywhere in the line, and a line left without words is skipped.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string name, value, extra;
        if (!(words >> name)) continue;
        // Exactly two words are accepted: a name alone fails, and so does a third word.
        if (!(words >> value) || (words >> extra)) {
            err = {file, lineNo, "expected \"name value\", got '" + line + "'"};
            return false;
        }
        std::size_t i = 0;
        while (i < all.size() && name != all[i].name) ++i;
        if (i == all.size()) {
            err = {file, lineNo, "unknown identifier name '" + name + "'"};
            return false;
        }
        if (seen[i]) {
            err = {file, lineNo, "'" + name + "' is given twice"};
            return false;
        }
        if (!validId(value)) {
            err = {file, lineNo, "'" + name + "': an identifier is letters, digits, '.', '_' and '-'"};
            return false;
        }
        if (all[i].single == &SocialIds::boardShort && value.size() != 18) {
            err = {file, lineNo, "leaderboard.short is the platform's short form of 18 characters"};
            return false;
        }
        seen[i] = true;
        if (all[i].single) ids.*all[i].single = value;
        else *all[i].list = value;
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!seen[i]) {
            // A missing name has no line of its own, so the error carries the number of the last
            // line read.
            err = {file, lineNo, std::string("'") + all[i].name + "' is missing"};
            return false;
        }
    out = std::move(ids);
    return true;
}

void installSocialIds(eng::Runtime& rt) {
    // The context exists before any file is read, so socialIds has an object to return even when
    // none is loaded.
    rt.setContext(std::make_shared<SocialIds>());
    rt.resources.addSource([](eng::Runtime& r, eng::DataError& err) {
        const std::filesystem::path path = std::filesystem::path(r.resources.dataDir()) / "services" / "social.ids";
        std::ifstream file(path);
        // A file that cannot be opened is not an error; the identifiers stay as they were, empty
        // at first.
        if (!file) return true;
        std::ostringstream text;
        text << file.rdbuf();
        return parseSocialIds(text.str(), path.string(), r.context<SocialIds>(), err);
    });
}

const SocialIds& socialIds(const eng::Runtime& rt) { return rt.context<SocialIds>(); }

}  // namespace game
