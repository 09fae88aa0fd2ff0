#pragma once
// The texts of the run's screens, one row per text in the nine languages
// (English, Turkish, German, Spanish, Italian, Russian, Chinese, Japanese,
// Korean). The screens write them when they open.
#include "game/core/language.h"

namespace game::texts {

// The "Tap To Play" caption.
inline constexpr Localized kTapToPlay = {"Tap To Play", "Oynamak Için Dokun", "Tippen, Um Zu Spielen",
                                         "Toque Para Jugar", "Toccare Per Riprodurre", "нажмите, чтобы играть",
                                         "轻点打", "プレイするをタップ", "재생 탭"};

// The continue offer: its caption and the video button's text.
inline constexpr Localized kContinueCaption = {"Continue ?", "Devam ?", "Fortsetzen ?", "Continuar ?",
                                               "Continuare ?", "продолжить ?", "继续 ?", "続ける ?", "계속 ?"};
inline constexpr Localized kContinueVideo = {"Free", "Bedava", "Kostenlos", "Libre", "Libero",
                                             "бесплатно", "免费", "無料で", "무료"};

// The mission pause panel: caption, free button, resume button, home button.
inline constexpr Localized kMissionPauseCaption = {"Game Paused !", "Oyun Durduruldu !", "Spiel Pausiert !",
                                                   "Juego En Pausa !", "Gioco In Pausa !", "игра приостановлена !",
                                                   "游戏暂停 !", "ゲームが一時停止 !", "게임이 일시 정지 !"};
inline constexpr Localized kMissionPauseFree = {"Free 3 Pizza", "Bedeva 3 Pizza", "Kostenlos 3 Pizza",
                                                "Libre 3 Pizza", "Libero 3 Pizza", "бесплатно 3 Pizza",
                                                "免费 3 Pizza", "無料で 3 Pizza", "무료 3 Pizza"};
inline constexpr Localized kMissionPauseResume = {"Resume", "Devam", "Lebenslauf", "Currículum", "Curriculum Vitae",
                                                  "продолжить", "简历", "履歴書", "이력서"};
inline constexpr Localized kMissionPauseHome = {"Home", "Ana Menü", "Zuhause", "Casa", "Casa",
                                                "домой", "家", "ホーム", "홈"};

inline constexpr Localized kTapToPlayCaption[] = {kTapToPlay};
inline constexpr Localized kContinueOffer[] = {kContinueCaption, kContinueVideo};
inline constexpr Localized kMissionPause[] = {kMissionPauseCaption, kMissionPauseFree, kMissionPauseResume,
                                              kMissionPauseHome};

}  // namespace game::texts
