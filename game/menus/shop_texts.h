#pragma once
// The home shop page's texts, one row per text in the nine languages
// (English, Turkish, German, Spanish, Italian, Russian, Chinese, Japanese,
// Korean). Each caption of the page names its row (MenuCaption table=shop txt=NAME).
// The price tags' "Max." is the same in every language.
#include <string_view>

#include "game/core/language.h"

namespace game::texts {

inline constexpr Localized kShopTitle = {"Shop", "Mağaza", "Shop", "Tienda", "Negozio",
                                         "Магазин", "商店", "ショップ", "상점"};
inline constexpr Localized kShopBoostTab = {"Boosters", "Güçlendiriciler", "Booster", "Potenciadores", "Potenziamenti",
                                            "Бустеры", "道具", "ブースター", "부스터"};
inline constexpr Localized kShopPackTab = {"Coin Packs", "Altın Paketleri", "Münzpakete", "Packs de monedas",
                                           "Pacchetti monete", "Наборы монет", "金币包", "コインパック", "코인 팩"};
inline constexpr Localized kShopPackLater = {"Coin packs arrive in a later update.",
                                             "Altın paketleri sonraki bir güncellemeyle gelecek.",
                                             "Münzpakete kommen mit einem späteren Update.",
                                             "Los packs de monedas llegarán en una próxima actualización.",
                                             "I pacchetti monete arriveranno in un prossimo aggiornamento.",
                                             "Наборы монет появятся в следующем обновлении.",
                                             "金币包将在后续更新中推出。",
                                             "コインパックは今後のアップデートで登場します。",
                                             "코인 팩은 다음 업데이트에서 제공됩니다."};
inline constexpr Localized kShopHint = {"Every level makes a booster last longer on the road.",
                                        "Her seviye güçlendiricinin yolda daha uzun sürmesini sağlar.",
                                        "Jede Stufe lässt einen Booster länger wirken.",
                                        "Cada nivel hace que un potenciador dure más.",
                                        "Ogni livello fa durare di più un potenziamento.",
                                        "Каждый уровень продлевает действие бустера.",
                                        "每升一级，道具效果持续更久。",
                                        "レベルが上がるほどブースターが長持ちします。",
                                        "레벨이 오를수록 부스터가 더 오래 지속됩니다."};
inline constexpr Localized kShopNotEnough = {"Not enough coins!\nCollect more on your runs.",
                                             "Yeterli altın yok!\nKoşularda daha fazla topla.",
                                             "Nicht genug Münzen!\nSammle mehr auf deinen Fahrten.",
                                             "¡No tienes monedas suficientes!\nRecoge más en tus carreras.",
                                             "Monete insufficienti!\nRaccoglile nelle tue corse.",
                                             "Не хватает монет!\nСобирай больше в заездах.",
                                             "金币不足！\n在骑行中收集更多吧。",
                                             "コインが足りません！\n走ってもっと集めよう。",
                                             "코인이 부족합니다!\n달리면서 더 모으세요."};
inline constexpr Localized kShopMagnet = {"Coin Magnet", "Altın Mıknatısı", "Münzmagnet", "Imán de monedas",
                                          "Calamita", "Магнит для монет", "金币磁铁", "コインマグネット", "코인 자석"};
inline constexpr Localized kShopMagnetAbout = {"Pulls in every coin nearby.",
                                               "Yakındaki tüm altınları çeker.",
                                               "Zieht alle Münzen in der Nähe an.",
                                               "Atrae todas las monedas cercanas.",
                                               "Attira tutte le monete vicine.",
                                               "Притягивает все монеты рядом.",
                                               "吸取附近所有金币。",
                                               "近くのコインをすべて引き寄せる。",
                                               "주변의 코인을 모두 끌어당깁니다."};
inline constexpr Localized kShopShield = {"Shield", "Kalkan", "Schild", "Escudo", "Scudo",
                                          "Щит", "护盾", "シールド", "방패"};
inline constexpr Localized kShopShieldAbout = {"Rides through everything for a while.",
                                               "Bir süre her şeyin içinden geçirir.",
                                               "Fährt eine Weile durch alles hindurch.",
                                               "Atraviesa todo durante un rato.",
                                               "Attraversa tutto per un po'.",
                                               "На время позволяет проезжать сквозь всё.",
                                               "一段时间内穿过一切障碍。",
                                               "しばらくの間、すべてをすり抜ける。",
                                               "잠시 동안 모든 것을 통과합니다."};
inline constexpr Localized kShopClock = {"Time Booster", "Zaman Güçlendirici", "Zeitbooster", "Potenciador de tiempo",
                                         "Bonus tempo", "Ускоритель времени", "时间加速", "タイムブースター",
                                         "시간 부스터"};
inline constexpr Localized kShopClockAbout = {"More seconds from every clock in a time mission.",
                                              "Süre görevlerinde her saat daha çok saniye verir.",
                                              "Jede Uhr gibt in Zeitmissionen mehr Sekunden.",
                                              "Cada reloj da más segundos en las misiones de tiempo.",
                                              "Ogni orologio dà più secondi nelle missioni a tempo.",
                                              "Каждые часы дают больше секунд в миссиях на время.",
                                              "限时任务中每个时钟给更多秒数。",
                                              "タイムミッションで時計ごとに秒数が増える。",
                                              "시간 미션에서 시계마다 더 많은 초를 줍니다."};
inline constexpr Localized kShopDoubleCoins = {"Double Coins", "Çift Altın", "Doppelte Münzen", "Monedas dobles",
                                               "Monete doppie", "Двойные монеты", "双倍金币", "コイン2倍",
                                               "코인 2배"};
inline constexpr Localized kShopDoubleCoinsAbout = {"Every coin counts twice.",
                                                    "Her altın iki kez sayılır.",
                                                    "Jede Münze zählt doppelt.",
                                                    "Cada moneda cuenta doble.",
                                                    "Ogni moneta vale doppio.",
                                                    "Каждая монета считается дважды.",
                                                    "每枚金币算两枚。",
                                                    "コインが2倍になる。",
                                                    "모든 코인이 두 배로 계산됩니다."};

// The rows by the name a caption gives.
struct ShopCaptionRow {
    std::string_view name;
    const Localized* text;
};
inline constexpr ShopCaptionRow kShopCaptionRows[] = {
    {"title", &kShopTitle},           {"boosttab", &kShopBoostTab},     {"packtab", &kShopPackTab},
    {"packlater", &kShopPackLater},   {"hint", &kShopHint},             {"notenough", &kShopNotEnough},
    {"magnet", &kShopMagnet},         {"magnetabout", &kShopMagnetAbout}, {"shield", &kShopShield},
    {"shieldabout", &kShopShieldAbout}, {"clock", &kShopClock},         {"clockabout", &kShopClockAbout},
    {"doublecoins", &kShopDoubleCoins}, {"doublecoinsabout", &kShopDoubleCoinsAbout},
};

// The row of a caption name, or nullptr.
inline const Localized* shopCaption(std::string_view name) {
    for (const ShopCaptionRow& r : kShopCaptionRows)
        if (r.name == name) return r.text;
    return nullptr;
}

inline constexpr Localized kShopPage[] = {kShopTitle,  kShopBoostTab,    kShopPackTab,     kShopPackLater,
                                          kShopHint,   kShopNotEnough,   kShopMagnet,      kShopMagnetAbout,
                                          kShopShield, kShopShieldAbout, kShopClock,       kShopClockAbout,
                                          kShopDoubleCoins, kShopDoubleCoinsAbout};

}  // namespace game::texts
