#pragma once
// The texts of the daily pages (the word collection and the seven-day
// calendar) and of the achievements page, one row per text in the nine
// languages (English, Turkish, German, Spanish, Italian, Russian, Chinese,
// Japanese, Korean).
#include "game/core/language.h"

namespace game::texts {

inline constexpr Localized kDailyWordTitle = {"WORD COLLECT", "KELİME TOPLA", "WÖRTER SAMMELN", "COLECCIONA PALABRAS",
                                              "RACCOGLI PAROLE", "СОБЕРИ СЛОВО", "收集单词", "ワードコレクト",
                                              "단어 모으기"};
inline constexpr Localized kDailyRewardsTitle = {"DAILY REWARDS", "GÜNLÜK ÖDÜLLER", "TÄGLICHE BELOHNUNGEN",
                                                 "PREMIOS DIARIOS", "PREMI GIORNALIERI", "ЕЖЕДНЕВНЫЕ НАГРАДЫ",
                                                 "每日奖励", "デイリー報酬", "일일 보상"};
inline constexpr Localized kDailyWordTab = {"Word", "Kelime", "Wort", "Palabra", "Parola", "Слово", "单词", "ワード", "단어"};
inline constexpr Localized kDailyDaysTab = {"Days", "Günler", "Tage", "Días", "Giorni", "Дни", "每日", "日替わり", "출석"};
inline constexpr Localized kDailyNewDay = {"New day in", "Yeni gün", "Neuer Tag in", "Nuevo día en", "Nuovo giorno tra",
                                           "Новый день через", "距新的一天", "次の日まで", "새로운 날까지"};
// A day slot's caption; "{}" is the day's number.
inline constexpr Localized kDailyDay = {"Day {}", "Gün {}", "Tag {}", "Día {}", "Giorno {}", "День {}", "第{}天", "{}日目",
                                        "{}일차"};
inline constexpr Localized kDailyWordHint = {
    "Pick up the letters of today's word in your runs. A complete word opens the next gift.",
    "Bugünün kelimesinin harflerini koşularında topla. Tamamlanan kelime sıradaki hediyeyi açar.",
    "Sammle die Buchstaben des heutigen Worts bei deinen Fahrten. Ein ganzes Wort öffnet das nächste Geschenk.",
    "Recoge las letras de la palabra de hoy en tus carreras. Una palabra completa abre el siguiente regalo.",
    "Raccogli le lettere della parola di oggi nelle tue corse. Una parola completa apre il prossimo regalo.",
    "Собирай буквы сегодняшнего слова в заездах. Полное слово открывает следующий подарок.",
    "在奔跑中收集今天单词的字母。集齐一个单词即可打开下一个礼物。",
    "ランで今日のワードの文字を集めよう。ワードがそろうと次のギフトが開きます。",
    "달리면서 오늘의 단어 글자를 모으세요. 단어를 완성하면 다음 선물이 열립니다."};
inline constexpr Localized kDailyDaysHint = {
    "Come back every day: each day opens the next gift. Missed days never reset the calendar.",
    "Her gün gel: her gün sıradaki hediyeyi açar. Kaçırılan günler takvimi sıfırlamaz.",
    "Komm jeden Tag wieder: Jeder Tag öffnet das nächste Geschenk. Verpasste Tage setzen nichts zurück.",
    "Vuelve cada día: cada día abre el siguiente regalo. Los días perdidos no reinician el calendario.",
    "Torna ogni giorno: ogni giorno apre il prossimo regalo. I giorni persi non azzerano il calendario.",
    "Заходи каждый день: каждый день открывает следующий подарок. Пропуски не сбрасывают календарь.",
    "每天回来：每天都能打开下一个礼物。错过的日子不会重置日历。",
    "毎日来よう：毎日次のギフトが開きます。休んだ日があってもリセットされません。",
    "매일 돌아오세요: 매일 다음 선물이 열립니다. 놓친 날이 있어도 초기화되지 않습니다."};
inline constexpr Localized kAchCompleted = {"COMPLETED", "TAMAMLANDI", "ABGESCHLOSSEN", "COMPLETADO", "COMPLETATO",
                                            "ВЫПОЛНЕНО", "已完成", "達成", "완료"};

inline constexpr Localized kDailyPages[] = {kDailyWordTitle, kDailyRewardsTitle, kDailyWordTab, kDailyDaysTab,
                                            kDailyNewDay,    kDailyDay,          kDailyWordHint, kDailyDaysHint};
inline constexpr Localized kAchievementsPage[] = {kAchCompleted};

}  // namespace game::texts
