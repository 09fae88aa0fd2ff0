/*
 * Answers the messages of the achievements list: KvItemController sends PlayMovie to its parent
 * after a level is taken, which puts a copy of a gift movie on that item and plays the sound,
 * while PutGroup moves the whole list to its arrival position.
 */
#include "game/progression/achievements/achvmnt_group_head.h"

#include <string>

#include "engine/runtime.h"
#include "game/progression/daily/daily_slots.h"

namespace game {

void AchvmntGroupHead::describe(eng::ClassBuilder<AchvmntGroupHead>& b) {
    b.field("movies", &AchvmntGroupHead::movies);
    b.field("sfx", &AchvmntGroupHead::sfx);
    b.field("clps", &AchvmntGroupHead::clps);
    b.message<&AchvmntGroupHead::PlayMovie>("PlayMovie");
    b.message<&AchvmntGroupHead::PlaySfx>("PlaySfx");
    b.message<&AchvmntGroupHead::PutGroup>("PutGroup");
}

void AchvmntGroupHead::PlayMovie(const std::vector<int>& data) {
    if (data.size() < 2) return;
    // The second number is the item's giftType; a value other than 1 selects the gold movie.
    const std::size_t which = data[1] == 1 ? 1 : 0;
    const eng::GameObject* proto = which < movies.size() ? movies[which].get() : nullptr;
    eng::GameObject* item = object().child(std::to_string(data[0]));
    eng::GameObject* at = item ? item->find("head/gift") : nullptr;
    if (proto && at) {
        eng::GameObject* fx = rt().world.instantiate(*proto, at);
        fx->setLocalPosition({0, 0, 0});
        fx->setLocalScale({1, 1, 1});
        fx->setLocalEuler({0, 0, 0});
        // The copy comes from a hidden template, so it has to be switched on itself.
        fx->setActive(true);
    }
    // The sound does not depend on the movie: it also plays when the item or template is not
    // found.
    PlaySfx();
}

void AchvmntGroupHead::PutGroup() {
    // Only x and y are replaced; z is kept so that the list stays at its depth.
    const eng::Vec3 p = object().localPosition();
    object().setLocalPosition({kArrivalFrom.x, kArrivalFrom.y, p.z});
}

void AchvmntGroupHead::PlaySfx() { daily::playClip(sfx, clps, 1); }

}  // namespace game
