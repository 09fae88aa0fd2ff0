#pragma once
// The letters board of the run ("hud/word"): the word of the day with the
// letters collected so far in orange, the pickup and word-complete clips, and
// the achievement notices of the run, which share the screen with the
// booster bars.
//
//   wb/lttr/0..6   the letter slots (Text), laid out for the word's length
//   bars/cap       the notice text
//
// Its clip: "move" (a letter was picked up: PlayTwinkle, EnableWord,
// PlayLttrAnim, GoneLetters), "cmp" (the word is complete: GoneCompleted),
// "ach" (a notice: GoneCompleted), "none" (resting). A notice that comes
// while a booster bar or another notice shows waits (only the last one) and
// shows when the bar ends (CheckWaitInfo) or the notice ends. A booster bar
// that starts during a letter's clip cuts it short (the bars play "none");
// the letter is then drawn and the word checked as the board rests.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/core/name.h"

namespace game {

class WordOnGame : public eng::ComponentOf<WordOnGame> {
public:
    static constexpr const char* kClassName = "WordOnGame";
    static void describe(eng::ClassBuilder<WordOnGame>& b);

    eng::ObjRef bares;                // the booster bars
    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clps;               // the twinkle
    std::string dayWord;
    int charCount = 0;
    int useword = 0;
    int achState = 0;  // 0 none, 1 waiting for the board's clip, 2 showing
    int newAch = 0;    // 1 while a notice is held back
    std::vector<int> newAchData;
    eng::Name stateInfo;
    int letterPending = 0;  // 1 from a letter's twinkle until it is drawn

    void awake() override;
    void update() override;

    void EnableWord();
    void PlayTwinkle();
    void PlayLttrAnim();
    void GoneLetters();
    void GoneCompleted();
    void SetAchBar(const std::vector<int>& data);
    void CheckWaitInfo();
    void SetWaitedBar(const std::vector<int>& data);

    // The x of each slot for a word of 4..7 letters (other lengths: nothing).
    static const std::vector<float>* slotLayout(int letters);

private:
    bool barShowing() const;
    void writeNotice(const std::vector<int>& data);
    void showNotice();
};

}  // namespace game
