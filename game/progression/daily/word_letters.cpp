/*
 * Lays out and colours a row of letter slots. A caller picks the x positions with rowFor, hands
 * them to layLetters, which also shows or hides the slots, and then lets drawLetters fill in the
 * text.
 */
#include "game/progression/daily/word_letters.h"

#include "engine/ui/ui_elements.h"
#include "game/runflow/panels.h"

namespace game::daily {

namespace {

constexpr eng::Color kCollected{1, 0.8f, 0, 1};
constexpr eng::Color kWaiting{1, 1, 1, 1};
constexpr const char* kNames[kLetterSlots] = {"0", "1", "2", "3", "4", "5", "6"};

}  // namespace

const std::vector<float>* rowFor(const LetterRows& rows, int letters) {
    switch (letters) {
        case 4: return &rows.four;
        case 5: return &rows.five;
        case 6: return &rows.six;
        case 7: return &rows.seven;
        default: return nullptr;
    }
}

void layLetters(eng::GameObject* row, const std::vector<float>* xs, float y) {
    if (!row || !xs) return;
    for (int i = 0; i < kLetterSlots; ++i) {
        eng::GameObject* slot = row->child(kNames[i]);
        if (!slot) continue;
        // With five positions, slots 0 to 4 are shown and placed, 5 and 6 hidden.
        const bool used = i < static_cast<int>(xs->size());
        slot->setActive(used);
        if (used) slot->setLocalPosition({(*xs)[static_cast<std::size_t>(i)], y, 0});
    }
}

void drawLetters(eng::GameObject* row, std::string_view word, int collected) {
    // Stops at the seventh letter or the word's end; slots past a shorter word keep their old
    // text, so hiding them is left to layLetters.
    for (int i = 0; i < kLetterSlots && i < static_cast<int>(word.size()) && row; ++i) {
        eng::GameObject* slot = row->child(kNames[i]);
        panels::setText(slot, word.substr(static_cast<std::size_t>(i), 1));
        if (auto* t = slot ? slot->get<eng::Text>() : nullptr) t->color = i < collected ? kCollected : kWaiting;
    }
}

}  // namespace game::daily
