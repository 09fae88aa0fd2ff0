/*
 * Turns the local provider's page state into visible objects. Each frame update() pumps the
 * service, reads which page it wants, and acts only where that differs from what was last shown.
 * Closing goes the other way round: CloseBoard() changes the provider and a later update() hides
 * the page. With a service that isn't local, both pages count as closed.
 */
#include "game/services/social_screen.h"

#include "engine/core/messages.h"
#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/grouped_number.h"
#include "game/services/social_reports.h"
#include "platform/local_social_service.h"

namespace game {
using namespace eng::literals;

void SocialScreen::describe(eng::ClassBuilder<SocialScreen>& b) {
    b.field("board", &SocialScreen::board);
    b.field("achievements", &SocialScreen::achievements);
    b.message<&SocialScreen::CloseBoard>("CloseBoard");
}

// Only a root whose kept_ is already set counts as the first, so of two copies in one scene the
// one that wakes earlier stays.
void SocialScreen::awake() {
    // One a launch: a scene that brings another keeps the first.
    for (eng::GameObject* root : rt().world.roots()) {
        auto* other = root->get<SocialScreen>();
        if (other && other != this && other->kept_) {
            setEnabled(false);
            rt().world.destroy(&object());
            return;
        }
    }
    object().setSurvivesSceneLoad(true);
    kept_ = true;
}

void SocialScreen::update() {
    // Pumped before the page is read, so what the completions change shows in the same frame.
    pumpSocialService(rt());
    plat::LocalSocialService* local = localSocialService(rt());
    const auto page = local ? local->page() : plat::LocalSocialService::Page::None;
    const bool showBoard = page == plat::LocalSocialService::Page::Leaderboard;
    const bool showAchievements = page == plat::LocalSocialService::Page::Achievements;
    // The flag moves only while the board object exists; without one, the change stays pending.
    if (eng::GameObject* b = board.get(); b && showBoard != boardShown_) {
        if (showBoard) fillBoard();
        b->setActive(showBoard);
        boardShown_ = showBoard;
    } else if (b && boardShown_ && local->boardRevision() != filledRevision_) {
        // Getting here means the board was shown and still should be, so the page is Leaderboard
        // and local can't be null. That is why the condition reads it unchecked.
        fillBoard();  // the shared list came while the page was up
    }
    if (eng::GameObject* a = achievements.get(); a && showAchievements != achievementsShown_) {
        a->setActive(showAchievements);
        if (showAchievements) {
            eng::send(a, "GetAchievements"_n);
            eng::send(a, "GetAchievementFeatures"_n);
        }
        achievementsShown_ = showAchievements;
    }
}

void SocialScreen::CloseBoard() {
    if (plat::LocalSocialService* local = localSocialService(rt())) local->closePage();
}

// Needs a live board object and a local provider, both of which update() has established.
void SocialScreen::fillBoard() {
    eng::GameObject* page = board.get();
    plat::LocalSocialService* local = localSocialService(rt());
    const auto entries = local->leaderboard(local->pageBoard());
    // Remembered at each fill, so update() fills again only when the revision moves on.
    filledRevision_ = local->boardRevision();
    for (int i = 0; i < kRows; ++i) {
        eng::GameObject* row = page->find("card/rows/r" + std::to_string(i));
        if (!row) continue;
        // With three entries r0 to r2 are shown with places 1 to 3 and r3 to r9 are hidden;
        // entries past kRows are left out.
        const bool has = static_cast<std::size_t>(i) < entries.size();
        row->setActive(has);
        if (!has) continue;
        const plat::LocalSocialService::Entry& e = entries[static_cast<std::size_t>(i)];
        auto set = [row](const char* child, const std::string& text) {
            if (eng::GameObject* o = row->find(child))
                if (auto* t = o->get<eng::Text>()) t->text = text;
        };
        set("place", std::to_string(i + 1));
        set("score", groupedNumber(static_cast<int>(e.score)));
        set("name", e.name);
        set("date", e.date);
    }
    if (eng::GameObject* empty = page->find("card/empty")) empty->setActive(entries.empty());
}

}  // namespace game
