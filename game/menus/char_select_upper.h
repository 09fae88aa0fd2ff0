#pragma once
// The coin bar of the character page: shows the player's coins ("gold") in
// its "gold/txt", grouped by commas. UpdateGolds (after a purchase) also
// tells the scene root, so the home screen's own counter follows.
#include "engine/core/class_info.h"

namespace game {

class CharSelectUpper : public eng::ComponentOf<CharSelectUpper> {
public:
    static constexpr const char* kClassName = "CharSelectUpper";
    static void describe(eng::ClassBuilder<CharSelectUpper>& b);

    void onEnable() override { SetContent(); }

    void SetContent();
    void UpdateGolds();
};

}  // namespace game
