#pragma once
// The letter pickup on the course: it shows the next letter of the word of
// the day still to collect, drawn as a 5 x 7 grid of dots ("model/glyph/0"
// .. "model/glyph/34", row by row from the top left, each shown or hidden).
// About once a second it looks at the profile again, so a letter still on
// the course after a pickup switches to the next needed one.
#include "engine/core/class_info.h"

namespace game {

class SetWordChar : public eng::ComponentOf<SetWordChar> {
public:
    static constexpr const char* kClassName = "SetWordChar";
    static void describe(eng::ClassBuilder<SetWordChar>& b);

    static constexpr int kColumns = 5;
    static constexpr int kRows = 7;

    int useword = 0;  // the index of the letter it shows
    int timer = 0;

    void awake() override;
    void update() override;

    // The letter at an index of the word: 0..25 for A..Z, 0 for anything else;
    // past the end of the word, the whole word is the "character" (so A).
    static int letterIndex(const std::string& word, int index);
    // Whether the dot at (column, row) of a letter's grid is lit.
    static bool dot(int letter, int column, int row);

private:
    void showLetter();
};

}  // namespace game
