#pragma once
// The letters of the word of the day as the run's board and the word page
// draw them: a row of text slots named "0".."6", laid out for the word's
// length, the collected letters in orange and the others in white.
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace game::daily {

inline constexpr int kLetterSlots = 7;

// The slots' x positions for words of 4, 5, 6 and 7 letters.
struct LetterRows {
    std::vector<float> four, five, six, seven;
};
// The row for a word's length; nullptr for another length.
const std::vector<float>* rowFor(const LetterRows& rows, int letters);

// Places slot i at (xs[i], y) and hides the slots past the layout; no
// layout (a length the row has none for) leaves the slots as they are.
void layLetters(eng::GameObject* row, const std::vector<float>* xs, float y);
// Writes letter i of the word into slot i, orange below `collected`.
void drawLetters(eng::GameObject* row, std::string_view word, int collected);

}  // namespace game::daily
