/*
 * Coordinates three things that share one animator: letter pickups, the completed word and
 * achievement notices. The clips call back into the methods here, and achState, newAch and
 * letterPending record what still has to happen when a clip ends. The stored "useword" decides how
 * many letters are drawn, so a pickup must store it before EnableWord runs. barState in
 * ClassValues is set at a twinkle and cleared when the board is done.
 */
#include "game/runflow/word_on_game.h"

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/core/class_values.h"
#include "game/progression/achievements/achievement_table.h"
#include "game/progression/daily/word_letters.h"
#include "game/progression/daily/word_of_day.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void WordOnGame::describe(eng::ClassBuilder<WordOnGame>& b) {
    b.field("bares", &WordOnGame::bares);
    b.field("sfx", &WordOnGame::sfx);
    b.field("clps", &WordOnGame::clps);
    b.message<&WordOnGame::EnableWord>("EnableWord");
    b.message<&WordOnGame::PlayTwinkle>("PlayTwinkle");
    b.message<&WordOnGame::PlayLttrAnim>("PlayLttrAnim");
    b.message<&WordOnGame::GoneLetters>("GoneLetters");
    b.message<&WordOnGame::GoneCompleted>("GoneCompleted");
    b.message<&WordOnGame::SetAchBar>("SetAchBar");
    b.message<&WordOnGame::CheckWaitInfo>("CheckWaitInfo");
    b.message<&WordOnGame::SetWaitedBar>("SetWaitedBar");
}

const std::vector<float>* WordOnGame::slotLayout(int letters) {
    static const daily::LetterRows rows = {{-114, -38, 38, 114},
                                           {-148, -74, 0, 74, 148},
                                           {-190, -114, -38, 38, 114, 190},
                                           {-222, -148, -74, 0, 74, 148, 222}};
    return daily::rowFor(rows, letters);
}

void WordOnGame::awake() {
    dayWord = rt().store().getString("wordofday");
    charCount = daily::letterCount(dayWord);
    daily::layLetters(object().find("wb/lttr"), slotLayout(charCount), 8);
    // The board comes with the letters already collected.
    useword = rt().store().getInt("useword");
    daily::drawLetters(object().find("wb/lttr"), dayWord, useword);
}

void WordOnGame::update() {
    // Still set while the animator rests means the letter's clip never reached EnableWord, so its
    // remaining steps are done here.
    if (letterPending == 0) return;
    const eng::Animator* a = object().get<eng::Animator>();
    if (!a || a->currentState() != "none"_n) return;
    EnableWord();
    rt().context<ClassValues>().barState = 0;
    GoneLetters();
}

void WordOnGame::EnableWord() {
    // Cleared so that update() does not take the same letter again and raise lttrCount twice.
    letterPending = 0;
    ++rt().context<ClassValues>().lttrCount;
    useword = rt().store().getInt("useword");
    daily::drawLetters(object().find("wb/lttr"), dayWord, useword);
}

void WordOnGame::PlayTwinkle() {
    letterPending = 1;
    if (eng::AudioSource* s = sfx.get(); s && !clps.empty()) s->playOneShot(clps);
    rt().context<ClassValues>().barState = 1;
}

void WordOnGame::PlayLttrAnim() { panels::play(object().find("wb/lttr"), "none"_n); }

void WordOnGame::GoneLetters() {
    // Completion goes before a waiting notice. achState stays 1, and GoneCompleted plays the
    // notice after "cmp".
    if (useword >= charCount) {
        panels::play(&object(), "cmp"_n);
        eng::send(object().parent(), "SaveWordAchs"_n);
    } else if (achState == 1) {
        achState = 2;
        panels::play(&object(), "ach"_n);
    }
}

bool WordOnGame::barShowing() const {
    const eng::GameObject* b = bares.get();
    if (!b) return false;
    return panels::shown(b->child("0")) || panels::shown(b->child("1"));
}

void WordOnGame::writeNotice(const std::vector<int>& data) {
    if (data.size() < 2) return;
    panels::setText(object().find("bars/cap"), ach::notice(rt(), data[0], data[1]));
}

void WordOnGame::showNotice() {
    achState = 2;
    // Showing any notice drops the held one, so it cannot appear a second time.
    newAch = 0;
    panels::play(&object(), "ach"_n);
}

void WordOnGame::SetAchBar(const std::vector<int>& data) {
    if (data.size() < 2) return;
    // Held back, with newer data replacing older. If B and then C arrive while A shows, only C
    // follows A.
    if (barShowing() || achState == 2) {
        newAchData = data;
        newAch = 1;
        return;
    }
    writeNotice(data);
    // A held notice goes straight on without asking the animator, which may still report the clip
    // that has just ended.
    if (newAch == 1) {
        showNotice();
        return;
    }
    const eng::Animator* a = object().get<eng::Animator>();
    stateInfo = a ? a->currentState() : eng::Name();
    // If another clip is playing, the text is already in place and the notice waits for
    // GoneLetters or GoneCompleted to play it.
    if (stateInfo == "none"_n) showNotice();
    else achState = 1;
}

void WordOnGame::CheckWaitInfo() {
    // This path skips the barShowing() test, so the notice can appear even if the ending bar's
    // slot is still active.
    if (newAch == 1) SetWaitedBar(newAchData);
}

void WordOnGame::SetWaitedBar(const std::vector<int>& data) {
    writeNotice(data);
    showNotice();
}

void WordOnGame::GoneCompleted() {
    if (achState == 2) {
        // Must be 0 before SetAchBar, which would otherwise see a notice showing and hold this one
        // back again. If a booster bar is up, it does stay held until CheckWaitInfo.
        achState = 0;
        if (newAch == 1) SetAchBar(newAchData);
    } else if (achState == 1) {
        achState = 2;
        panels::play(&object(), "ach"_n);
    }
    rt().context<ClassValues>().barState = 0;
}

}  // namespace game
