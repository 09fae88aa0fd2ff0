#pragma once
// The word strip of the run: as the run begins it shows the word of the day
// as letter pictures, the collected ones on the collected slot picture
// `grarea`, then folds away. Its clip calls SetWordCnvs (the letters light
// up), WordClosing and CloseCnvs (the strip goes, and brings the word gift
// `wift` when the word is complete and its slice not yet paid).
//
// It draws the word the run places ("wordofday", its first "useword" letters
// collected), so the strip shows what the player collects.
//
//   0..5/in   the letter slots, laid out for the word's length
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace game {

class WordManager : public eng::ComponentOf<WordManager> {
public:
    static constexpr const char* kClassName = "WordManager";
    static void describe(eng::ClassBuilder<WordManager>& b);

    static constexpr int kSlots = 6;
    // How much lower the strip (and the word gift after it) sits on a very
    // tall screen.
    static constexpr float kTallY = -84;

    std::string unfoc = "textures/task/unfoc";  // letter N not yet collected: unfoc + "/N"
    std::string onfoc = "textures/task/foc";    // letter N collected
    eng::SpriteRef grarea;                      // the slot of a collected letter
    eng::ObjRef wift;                           // the word gift panel (WiftManager)
    float itemy = 0;
    int wocnt = 0;
    std::vector<int> wordids;
    int useword = 0;

    void awake() override;
    void SetWordCnvs();
    void WordClosing();
    void CloseCnvs();
    void CheckDeviceRatio();

    // The slots' x by letter count (3..6); nullptr: the scene's layout.
    static const std::vector<float>* slotLayout(int letters);
};

}  // namespace game
