/*
 * Plays the part of an online score and achievement service using nothing but local storage.
 * Reports are logged in memory and, if the settings accept them, merged into saved text: the whole
 * text is loaded, changed and written back, with no cached copy in between. The outcome of a
 * request is fixed when it is made and handed to complete() together with the caller's callback.
 * The show methods only note which page is wanted.
 */
#include "platform/local_social_service.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>

namespace plat {
namespace {

// Saved as lines of tab-separated fields; a field never holds either.
std::string field(std::string text) {
    // Separators inside a value become spaces; a tab left in a name would give its line a fifth
    // field, and loadBoards() would skip it.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// Empty fields are kept, so the count can be trusted as a format check: "a", tab, tab, "b" gives
// three fields, and an empty line gives one empty field.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

// The whole text must be a number in range: "12x", "+5", an empty text and an overflowing value
// are all refused, while "-5" is accepted.
bool parseNumber(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

LocalSocialService::LocalSocialService(Storage storage, std::function<std::string()> riderName,
                                       std::function<std::string()> today,
                                       std::vector<AchievementDescription> descriptions)
    : storage_(std::move(storage)),
      riderName_(std::move(riderName)),
      today_(std::move(today)),
      descriptions_(std::move(descriptions)) {}

void LocalSocialService::authenticate(Done done) {
    const bool ok = settings.signInOk;
    // Takes effect at once, before done is called. A refused attempt leaves an earlier sign-in
    // standing.
    if (ok) signedIn_ = true;
    complete([done, ok] { if (done) done(ok); });
}

void LocalSocialService::reportScore(const std::string& leaderboard, long long score, Done done) {
    const bool ok = settings.reportsOk;
    // Refused reports are logged too, with ok false.
    reports.push_back({leaderboard, score, true, ok});
    if (ok) {
        std::vector<Board> boards = loadBoards();
        auto board = std::find_if(boards.begin(), boards.end(), [&](const Board& b) { return b.id == leaderboard; });
        // Inserting may move the vector's storage, so the iterator is taken afresh from insert().
        if (board == boards.end()) board = boards.insert(boards.end(), Board{leaderboard, {}});
        std::vector<Entry>& entries = board->entries;
        // The record is reported at every sign-in: the same score once.
        const bool known = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.score == score; });
        if (!known) {
            // The date and name are asked for only when a new score is entered; a repeated score
            // keeps those of its first entry.
            entries.push_back({score, field(today_()), field(riderName_())});
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.score > b.score; });
            // Cutting after the sort drops the lowest scores, which may include the one just
            // added.
            if (entries.size() > kBoardSize) entries.resize(kBoardSize);
            saveBoards(boards);
        }
    }
    complete([done, ok] { if (done) done(ok); });
}

void LocalSocialService::reportAchievementProgress(const std::string& achievement, int percent, Done done) {
    const bool ok = settings.reportsOk;
    reports.push_back({achievement, percent, false, ok});
    if (ok) {
        std::vector<AchievementProgress> list = achievements();
        auto it = std::find_if(list.begin(), list.end(), [&](const AchievementProgress& a) { return a.id == achievement; });
        // A new entry starts at 0 percent, so a first report of 0 saves nothing. After a report of
        // 40, one of 30 changes nothing either.
        if (it == list.end()) it = list.insert(list.end(), AchievementProgress{field(achievement), 0, false});
        // Progress only goes up, as on the platforms' services.
        if (percent > it->percent) {
            it->percent = percent;
            it->completed = percent >= 100;
            saveAchievements(list);
        }
    }
    complete([done, ok] { if (done) done(ok); });
}

void LocalSocialService::loadAchievements(AchievementsLoaded done) {
    const bool ok = settings.reportsOk;
    std::vector<AchievementProgress> list = ok ? achievements() : std::vector<AchievementProgress>{};
    // The list moves into the callback because it must outlive this call. A refused load passes
    // false and an empty list.
    complete([done, ok, list = std::move(list)] { if (done) done(ok, list); });
}

void LocalSocialService::loadAchievementDescriptions(DescriptionsLoaded done) {
    const bool ok = settings.reportsOk;
    std::vector<AchievementDescription> list = ok ? descriptions_ : std::vector<AchievementDescription>{};
    complete([done, ok, list = std::move(list)] { if (done) done(ok, list); });
}

void LocalSocialService::showLeaderboard(const std::string& leaderboard) {
    page_ = Page::Leaderboard;
    pageBoard_ = leaderboard;
}

void LocalSocialService::showAchievements() { page_ = Page::Achievements; }

std::vector<LocalSocialService::Entry> LocalSocialService::leaderboard(const std::string& id) const {
    // The boards are a fresh copy read from storage, so the entries can be moved out without harm
    // to saved data.
    for (Board& b : loadBoards())
        if (b.id == id) return std::move(b.entries);
    return {};
}

// Lines "board<TAB>score<TAB>date<TAB>name"; a line that does not parse is
// left out (a damaged text loses that entry, never the rest).
std::vector<LocalSocialService::Board> LocalSocialService::loadBoards() const {
    std::vector<Board> boards;
    std::istringstream in(storage_.read(kBoardsKey));
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = splitFields(line);
        long long score = 0;
        if (f.size() != 4 || f[0].empty() || !parseNumber(f[1], score)) continue;
        // Lines of one board need not be adjacent; each is added to the board already found under
        // its id.
        auto board = std::find_if(boards.begin(), boards.end(), [&](const Board& b) { return b.id == f[0]; });
        if (board == boards.end()) board = boards.insert(boards.end(), Board{f[0], {}});
        board->entries.push_back({score, f[2], f[3]});
    }
    // Sorted again on loading, so the ranking does not depend on the order of the saved lines.
    // Equal scores keep their saved order.
    for (Board& b : boards)
        std::stable_sort(b.entries.begin(), b.entries.end(), [](const Entry& a, const Entry& e) { return a.score > e.score; });
    return boards;
}

void LocalSocialService::saveBoards(const std::vector<Board>& boards) {
    std::string text;
    // The date and name went through field() when they were entered, so only the id is cleaned
    // here. A board without entries writes no line and is gone at the next load.
    for (const Board& b : boards)
        for (const Entry& e : b.entries)
            text += field(b.id) + '\t' + std::to_string(e.score) + '\t' + e.date + '\t' + e.name + '\n';
    storage_.write(kBoardsKey, text);
}

// Lines "achievement<TAB>percent".
std::vector<AchievementProgress> LocalSocialService::achievements() const {
    std::vector<AchievementProgress> list;
    std::istringstream in(storage_.read(kAchievementsKey));
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = splitFields(line);
        long long percent = 0;
        if (f.size() != 2 || f[0].empty() || !parseNumber(f[1], percent) || percent < 0) continue;
        // Capped before the cast so that a huge saved number still fits an int: 5,000,000 is read
        // as 1,000,000 and counts as completed.
        const int p = static_cast<int>(std::min<long long>(percent, 1'000'000));
        list.push_back({f[0], p, p >= 100});
    }
    return list;
}

// The completed flag is not saved; achievements() works it out again from the percent.
void LocalSocialService::saveAchievements(const std::vector<AchievementProgress>& list) {
    std::string text;
    for (const AchievementProgress& a : list) text += field(a.id) + '\t' + std::to_string(a.percent) + '\n';
    storage_.write(kAchievementsKey, text);
}

}  // namespace plat
