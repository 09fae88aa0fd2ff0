/*
 * Holds the home screen's texts as compile-time constants and finds one by the name a scene
 * caption gives. The lookup walks a table of names and pointers, a few of which lead to texts
 * declared outside this header. A separate array gathers the texts declared here by value and
 * plays no part in the lookup. A new text therefore has to be entered by hand in the table to be
 * found by name.
 */
#pragma once
// The home screen's texts, one row per text in the nine languages (English,
// Turkish, German, Spanish, Italian, Russian, Chinese, Japanese, Korean).
// Each caption of the home scene names its row (MenuCaption txt=NAME) and is
// written in the player's language whenever it is shown.
#include <string_view>

#include "game/core/language.h"
#include "game/core/text_tables.h"
#include "game/menus/chars_texts.h"

namespace game::texts {

// The strings are told apart only by their place, so two swapped ones would still compile and show
// the wrong language.
inline constexpr Localized kHomeTagline = {"Ride. Dodge. Collect.", "Sür. Kaç. Topla.", "Fahren. Ausweichen. Sammeln.",
                                           "Corre. Esquiva. Recoge.", "Corri. Schiva. Raccogli.",
                                           "Мчись. Уворачивайся. Собирай.", "骑行。闪避。收集。", "走れ。かわせ。集めろ。",
                                           "달리고, 피하고, 모으자!"};
inline constexpr Localized kHomePlay = {"Play", "Oyna", "Spielen", "Jugar", "Gioca", "Играть", "开始", "プレイ", "플레이"};
inline constexpr Localized kHomeBest = {"Best", "En İyi", "Rekord", "Récord", "Record", "Рекорд", "最佳", "ベスト", "최고"};
// Three languages share one word here, yet each keeps its own entry: dropping a repeat would shift
// every later language by one place.
inline constexpr Localized kHomeFree = {"Free", "Bedava", "Gratis", "Gratis", "Gratis", "Бесплатно", "免费", "無料", "무료"};
inline constexpr Localized kHomeDaily = {"Daily", "Günlük", "Täglich", "Diario", "Giornaliero",
                                         "Ежедневно", "每日", "デイリー", "일일"};
// The button's short caption; it differs from kHomeAchievementsTitle in English, Turkish and
// Russian, so the two can't be merged.
inline constexpr Localized kHomeAwards = {"Awards", "Başarılar", "Erfolge", "Logros", "Obiettivi",
                                          "Награды", "成就", "実績", "업적"};
inline constexpr Localized kHomeRanks = {"Ranks", "Sıralama", "Rangliste", "Ranking", "Classifica",
                                         "Рейтинг", "排行", "ランキング", "순위"};
inline constexpr Localized kHomeRiders = {"Riders", "Sürücüler", "Fahrer", "Pilotos", "Piloti",
                                          "Гонщики", "车手", "ライダー", "라이더"};
inline constexpr Localized kHomeShop = {"Shop", "Mağaza", "Shop", "Tienda", "Negozio", "Магазин", "商店", "ショップ", "상점"};
inline constexpr Localized kHomeMenu = {"Menu", "Menü", "Menü", "Menú", "Menu", "Меню", "菜单", "メニュー", "메뉴"};
inline constexpr Localized kHomeMissions = {"Missions", "Görevler", "Missionen", "Misiones", "Missioni",
                                            "Миссии", "任务", "ミッション", "미션"};
// Each string carries one \n, placed where its own sentence ends, so the notice takes two lines in
// every language.
inline constexpr Localized kHomeWarning = {
    "Missions open soon!\nKeep riding to get ready.",
    "Görevler yakında açılıyor!\nHazırlanmak için sürmeye devam et.",
    "Missionen starten bald!\nFahr weiter, um bereit zu sein.",
    "¡Las misiones llegan pronto!\nSigue corriendo para prepararte.",
    "Le missioni arrivano presto!\nContinua a correre per prepararti.",
    "Миссии скоро откроются!\nКатайся, чтобы подготовиться.",
    "任务即将开放！\n继续骑行，做好准备。",
    "ミッションはもうすぐ！\n走って準備しよう。",
    "미션이 곧 열립니다!\n계속 달리며 준비하세요."};
// Separate from kHomeDaily, which is the one-word caption; captions reach this longer one as
// "dailytitle".
inline constexpr Localized kHomeDailyTitle = {"Daily Rewards", "Günlük Ödüller", "Tägliche Belohnungen",
                                              "Recompensas Diarias", "Premi Giornalieri", "Ежедневные награды",
                                              "每日奖励", "デイリー報酬", "일일 보상"};
inline constexpr Localized kHomeAchievementsTitle = {"Achievements", "Başarımlar", "Erfolge", "Logros", "Obiettivi",
                                                     "Достижения", "成就", "実績", "업적"};
inline constexpr Localized kHomeLater = {"This page comes in a later update.",
                                         "Bu sayfa sonraki bir güncellemeyle gelecek.",
                                         "Diese Seite kommt mit einem späteren Update.",
                                         "Esta página llegará en una próxima actualización.",
                                         "Questa pagina arriverà in un prossimo aggiornamento.",
                                         "Эта страница появится в следующем обновлении.",
                                         "此页面将在后续更新中推出。",
                                         "このページは今後のアップデートで登場します。",
                                         "이 페이지는 다음 업데이트에서 제공됩니다."};

// The rows by the name a caption gives (the options title is the options
// page's own).
struct HomeCaptionRow {
    // Views a string literal, which lives as long as the program, so the row owns no characters.
    std::string_view name;
    // Points at a namespace-scope constant, so it stays valid for the whole run and nothing has to
    // free it.
    const Localized* text;
};
// Row order has no effect while the names differ; with a name entered twice, the earlier row would
// win.
inline constexpr HomeCaptionRow kHomeCaptionRows[] = {
    {"tagline", &kHomeTagline},   {"play", &kHomePlay},         {"best", &kHomeBest},
    {"free", &kHomeFree},         {"daily", &kHomeDaily},       {"awards", &kHomeAwards},
    {"ranks", &kHomeRanks},       {"riders", &kHomeRiders},     {"shop", &kHomeShop},
    {"missions", &kHomeMissions}, {"menu", &kHomeMenu},         {"options", &kOptionsTitle},  {"warning", &kHomeWarning},
    {"dailytitle", &kHomeDailyTitle}, {"achievementstitle", &kHomeAchievementsTitle}, {"later", &kHomeLater},
    // The character page (game/menus/chars_texts.h).
    {"notenough", &kCharsNotEnough}, {"charshint", &kCharsHint},
};

// The row of a caption name, or nullptr.
inline const Localized* homeCaption(std::string_view name) {
    // The match is exact and case-sensitive: "play" returns &kHomePlay, while "Play" matches no
    // row.
    for (const HomeCaptionRow& r : kHomeCaptionRows)
        if (r.name == name) return r.text;
    // An empty name ends here too, as no row has one, so the caller must test the result before
    // reading through it.
    return nullptr;
}

// Copies of the fifteen texts declared in this header, without the options and character page
// texts that the caption table also names. The order differs from the table's, so an index into
// one doesn't fit the other.
inline constexpr Localized kHomeScreen[] = {kHomeTagline,  kHomePlay,    kHomeBest,       kHomeFree,
                                            kHomeDaily,    kHomeAwards,  kHomeRanks,      kHomeRiders,
                                            kHomeShop,     kHomeMissions, kHomeWarning,   kHomeDailyTitle,
                                            kHomeAchievementsTitle, kHomeLater, kHomeMenu};

}  // namespace game::texts
