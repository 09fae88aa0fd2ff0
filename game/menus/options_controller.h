#pragma once
// The home screen's options page ("options", pageState 6): the music and
// sound switches, the language picker, and the shared leaderboard's row
// ("board", BoardSwitch), shown only while the game knows a board. Its clip calls the operations:
// "none" (the page opens) fills the page (OptionLanguage) and plays the page
// sound (SceneOpening); "lome" brings the language list in and ends with
// DefaultLanguage; "come" goes back from the list to the switches.
//
//   card/opps/bgon        capbg/cap (title), msc (music switch, txt),
//                         sounds (sound switch, txt), lan (txt, in: the
//                         current language's name; a tap opens the list)
//   card/opps/btns/oack   back to the home screen
//   card/language/lbg     capbg/cap (title), one item per language (the scene's
//                         0..8, and copies of item 0 for more), each with an
//                         icon icn and its name txt from data/texts/languages.list
//   card/language/lbtn/lack  back from the list
//
// "Music" and "Fx" hold 1 while switched off. A language chosen in the list
// is stored ("lan") at once and every shown screen redraws its texts in it:
// LanguageChanged goes to every active object (captions, this page, the
// home screen through SetPFT).
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

class OptionsController : public eng::ComponentOf<OptionsController> {
public:
    static constexpr const char* kClassName = "OptionsController";
    static void describe(eng::ClassBuilder<OptionsController>& b);

    eng::CompRef<eng::AudioSource> sfx;  // the page's own sound source
    eng::SoundRef bend;                  // the page's opening and list sound
    eng::ObjRef menucam;                 // the home camera (SetPFT, SetFx)
    eng::ObjRef sead;                    // the home's sound switches (ApplyFx)
    int lanid = 0;                       // the language shown or chosen
    int mupe = 0;                        // music switch, 1 off
    int fxpe = 0;                        // sound switch, 1 off

    void awake() override;
    void OptionLanguage();
    void SetDefaultOps();
    void LanguageList();
    void DefaultLanguage();
    void ChooseLanguage(int id);
    void ResetLanguage();
    void PressedButton(const std::string& name);
    void PressedMusic();
    void PressedSoundFx();
    void SceneOpening();
    void LanguageChanged();

private:
    eng::GameObject* part(const char* path) const { return object().find(path); }
    void buildLanguageList();
    void writeTexts();
    eng::GameObject* languageItem(int id) const;
    void markLanguage(int id, bool chosen);
    void setSwitch(const char* path, int off);
    void setOwnVolume();
};

}  // namespace game
