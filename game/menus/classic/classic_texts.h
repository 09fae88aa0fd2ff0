#pragma once
// The classic main menu's own texts beyond the captions of its worked
// example (game/core/text_tables.h), one row per text in the nine languages.
#include "game/core/language.h"

namespace game::texts {

inline constexpr Localized kClassicWordHint = {"Today's word: collect its letters on your runs.",
                                               "Günün kelimesi: harflerini koşularda topla.",
                                               "Wort des Tages: sammle seine Buchstaben auf deinen Fahrten.",
                                               "Palabra del día: recoge sus letras en tus carreras.",
                                               "Parola del giorno: raccogline le lettere nelle corse.",
                                               "Слово дня: собирай его буквы в заездах.",
                                               "今日单词：在骑行中收集它的字母。",
                                               "今日の単語：走って文字を集めよう。",
                                               "오늘의 단어: 달리면서 글자를 모으세요."};

inline constexpr Localized kClassicDailyTask[] = {kClassicWordHint};

}  // namespace game::texts
