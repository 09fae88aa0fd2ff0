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

// The mission outcome panels: the captions, the score label and the first
// button (the home button is kMissionPauseHome).
inline constexpr Localized kMissionSuccessCaption = {"Congrulations !", "Tebrikler !", "Gratulation !",
                                                     "Felicitaciones !", "Complimenti !", "поздравления !",
                                                     "祝贺 !", "祝辞 !", "축하 !"};
inline constexpr Localized kMissionFailCaption = {"Mission Failed !", "Görev Başarısız !", "Gescheitert !",
                                                  "Fracasado !", "Mancato !", "не удалось !",
                                                  "失败!", "失敗した!", "실패!"};
inline constexpr Localized kMissionScore = {"Score", "Skor", "Partitur", "Puntuación", "Punteggio",
                                            "оценка", "评分", "スコア", "점수"};
inline constexpr Localized kMissionNext = {"Next", "Sonraki", "Nächste", "Siguiente", "Prossimo",
                                           "следующий", "下一个", "次の", "다음"};
inline constexpr Localized kMissionRetry = {"Retry", "Tekrar", "Wiederholen", "Reintentar", "Riprova",
                                            "повторите", "重试", "再試行", "다시 시도"};

// The surprise box: its title, the reward word and the pizza word.
inline constexpr Localized kRewardTitle = {"You Win ", "Kazandın", "You Win ", "You Win ", "You Win ",
                                           "You Win ", "You Win ", "You Win ", "You Win "};
inline constexpr Localized kRewardWord = {"Reward", "Ödül", "Belohnung", "Recompensa", "Ricompensa",
                                          "награда", "奖励", "報酬", "보상"};
inline constexpr Localized kRewardPizza = {"Pizzas", "Pizza", "Pizzas", "Pizzas", "Pizzas",
                                           "Pizzas", "Pizzas", "Pizzas", "Pizzas"};

// The results screen's record notice.
inline constexpr Localized kNewRecord = {"NEW RECORD!", "YENİ REKOR!", "NEUER REKORD!", "¡NUEVO RÉCORD!",
                                         "NUOVO RECORD!", "НОВЫЙ РЕКОРД!", "新纪录！", "新記録！", "신기록!"};

inline constexpr Localized kTapToPlayCaption[] = {kTapToPlay};
inline constexpr Localized kContinueOffer[] = {kContinueCaption, kContinueVideo};
inline constexpr Localized kMissionPause[] = {kMissionPauseCaption, kMissionPauseFree, kMissionPauseResume,
                                              kMissionPauseHome};
inline constexpr Localized kMissionSuccessPanel[] = {kMissionSuccessCaption, kMissionScore, kMissionNext,
                                                     kMissionPauseHome};
inline constexpr Localized kMissionFailPanel[] = {kMissionFailCaption, kMissionScore, kMissionRetry,
                                                  kMissionPauseHome};
inline constexpr Localized kSurpriseBox[] = {kRewardTitle, kRewardWord, kRewardPizza};
inline constexpr Localized kResultsRecord[] = {kNewRecord};

}  // namespace game::texts
