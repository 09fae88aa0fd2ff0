/*
 * Holds the shop page's wording as constants and finds a text by its caption name. The strings of
 * a Localized value are told apart by position alone. A lookup goes from shopCaption through
 * kShopCaptionRows, which points at the constants, while kShopPage holds copies of the same texts
 * in the same order. A new text therefore takes three edits, the constant, a named row and an
 * entry in the list, and the two tables are kept in step by hand.
 */
#pragma once
// The home shop page's texts, one row per text in the nine languages
// (English, Turkish, German, Spanish, Italian, Russian, Chinese, Japanese,
// Korean). Each caption of the page names its row (MenuCaption table=shop txt=NAME).
// The price tags' "Max.", "SOLD" and the store's prices are the same in
// every language.
#include <string_view>

#include "game/core/language.h"

namespace game::texts {

// Leaving a string out moves all later languages up one place: without "Mağaza" here, Turkish
// would get the German "Shop". The strings are plain literals with letters beyond ASCII, so the
// file's encoding has to be kept when it is saved.
inline constexpr Localized kShopTitle = {"Shop", "Mağaza", "Shop", "Tienda", "Negozio",
                                         "Магазин", "商店", "ショップ", "상점"};
// The booster names further down repeat this word in several languages (the Time Booster row, for
// one), so a new translation of it should be carried over there.
inline constexpr Localized kShopBoostTab = {"Boosters", "Güçlendiriciler", "Booster", "Potenciadores", "Potenziamenti",
                                            "Бустеры", "道具", "ブースター", "부스터"};
// Names the tab that ShopHeadManager calls kPacksTab, the one it shows whenever the page is
// enabled.
inline constexpr Localized kShopPackTab = {"Coin Packs", "Altın Paketleri", "Münzpakete", "Packs de monedas",
                                           "Pacchetti monete", "Наборы монет", "金币包", "コインパック", "코인 팩"};
// The title alone; what the offer contains stands in kShopBonusAbout, so a change of contents
// leaves this row as it is.
inline constexpr Localized kShopBonus = {"Bonus Offer", "Bonus Teklif", "Bonusangebot", "Oferta especial",
                                         "Offerta bonus", "Спецпредложение", "特别优惠", "ボーナスオファー",
                                         "보너스 혜택"};
// The amounts are typed into each string and not taken from the pack that is granted, so a change
// of the bonus means editing all nine. Thousands are written in each language's own way: 25,000 in
// English, 25.000 in German, 25 000 in Russian. "Once only" matches the page, which refuses a
// press on the offer once it is sold.
inline constexpr Localized kShopBonusAbout = {"25,000 coins + 2,000 pizza, once only",
                                              "25.000 altın + 2.000 pizza, tek sefer",
                                              "25.000 Münzen + 2.000 Pizza, nur einmal",
                                              "25.000 monedas + 2.000 pizzas, solo una vez",
                                              "25.000 monete + 2.000 pizze, una volta sola",
                                              "25 000 монет + 2 000 пиццы, один раз",
                                              "25,000金币 + 2,000披萨，仅一次",
                                              "25,000コイン + 2,000ピザ、一度だけ",
                                              "25,000 코인 + 2,000 피자, 한 번만"};
// Gives no amount, so the coins a video pays (kVideoCoins in ShopHeadManager) can change without
// touching these strings.
inline constexpr Localized kShopFreeCoins = {"Free Coins", "Bedava Altın", "Gratis-Münzen", "Monedas gratis",
                                             "Monete gratis", "Бесплатные монеты", "免费金币", "無料コイン",
                                             "무료 코인"};
// Tells the player what the free coins cost, a video watched; like the row above it promises no
// number.
inline constexpr Localized kShopWatch = {"Watch a video", "Video izle", "Video ansehen", "Mira un vídeo",
                                         "Guarda un video", "Смотреть видео", "观看视频", "動画を見る",
                                         "동영상 보기"};
// "Regalo" stands in both the fourth and the fifth place, for Spanish and for Italian. It is not a
// duplicate to drop: with one of them gone, Russian would move into the Italian place.
inline constexpr Localized kShopGift = {"Gift", "Hediye", "Geschenk", "Regalo", "Regalo",
                                        "Подарок", "礼物", "ギフト", "선물"};
// Says two things, that the purchase was cancelled and that no money was taken, so it suits just a
// purchase that ended before payment.
inline constexpr Localized kShopBuyCancel = {"Purchase cancelled. Nothing was charged.",
                                             "Satın alma iptal edildi. Ücret alınmadı.",
                                             "Kauf abgebrochen. Nichts wurde berechnet.",
                                             "Compra cancelada. No se ha cobrado nada.",
                                             "Acquisto annullato. Nessun addebito.",
                                             "Покупка отменена. Деньги не списаны.",
                                             "购买已取消，未扣款。",
                                             "購入をキャンセルしました。請求はありません。",
                                             "구매가 취소되었습니다. 결제되지 않았습니다."};
// Differs from the cancelled text in that the player did not call the purchase off; the promise
// that nothing was charged is the same, and a change to that sentence belongs in both rows.
inline constexpr Localized kShopBuyFail = {"The purchase did not go through. Nothing was charged.",
                                           "Satın alma tamamlanamadı. Ücret alınmadı.",
                                           "Der Kauf ist fehlgeschlagen. Nichts wurde berechnet.",
                                           "La compra no se ha completado. No se ha cobrado nada.",
                                           "L'acquisto non è riuscito. Nessun addebito.",
                                           "Покупка не прошла. Деньги не списаны.",
                                           "购买未成功，未扣款。",
                                           "購入できませんでした。請求はありません。",
                                           "구매하지 못했습니다. 결제되지 않았습니다."};
// Speaks of levels in general, without saying how many there are or how much time each adds, so
// tuning those values leaves the hint true.
inline constexpr Localized kShopHint = {"Every level makes a booster last longer on the road.",
                                        "Her seviye güçlendiricinin yolda daha uzun sürmesini sağlar.",
                                        "Jede Stufe lässt einen Booster länger wirken.",
                                        "Cada nivel hace que un potenciador dure más.",
                                        "Ogni livello fa durare di più un potenziamento.",
                                        "Каждый уровень продлевает действие бустера.",
                                        "每升一级，道具效果持续更久。",
                                        "レベルが上がるほどブースターが長持ちします。",
                                        "레벨이 오를수록 부스터가 더 오래 지속됩니다."};
// Each of the nine strings has exactly one line break, after the first sentence, so the text takes
// two lines in every language. A new translation should keep it.
inline constexpr Localized kShopNotEnough = {"Not enough coins!\nCollect more on your runs.",
                                             "Yeterli altın yok!\nKoşularda daha fazla topla.",
                                             "Nicht genug Münzen!\nSammle mehr auf deinen Fahrten.",
                                             "¡No tienes monedas suficientes!\nRecoge más en tus carreras.",
                                             "Monete insufficienti!\nRaccoglile nelle tue corse.",
                                             "Не хватает монет!\nСобирай больше в заездах.",
                                             "金币不足！\n在骑行中收集更多吧。",
                                             "コインが足りません！\n走ってもっと集めよう。",
                                             "코인이 부족합니다!\n달리면서 더 모으세요."};
// Each booster has two rows, a short name and an "About" sentence of what it does. The name is
// kept brief: Italian says just "Calamita", magnet, without the coins.
inline constexpr Localized kShopMagnet = {"Coin Magnet", "Altın Mıknatısı", "Münzmagnet", "Imán de monedas",
                                          "Calamita", "Магнит для монет", "金币磁铁", "コインマグネット", "코인 자석"};
// Says "nearby" without a distance, so the magnet's reach can be tuned without a new translation.
inline constexpr Localized kShopMagnetAbout = {"Pulls in every coin nearby.",
                                               "Yakındaki tüm altınları çeker.",
                                               "Zieht alle Münzen in der Nähe an.",
                                               "Atrae todas las monedas cercanas.",
                                               "Attira tutte le monete vicine.",
                                               "Притягивает все монеты рядом.",
                                               "吸取附近所有金币。",
                                               "近くのコインをすべて引き寄せる。",
                                               "주변의 코인을 모두 끌어당깁니다."};
// A single word in each language, unlike the longer names of the other boosters.
inline constexpr Localized kShopShield = {"Shield", "Kalkan", "Schild", "Escudo", "Scudo",
                                          "Щит", "护盾", "シールド", "방패"};
// "For a while" leaves the length open, which fits a booster whose time grows with its level.
inline constexpr Localized kShopShieldAbout = {"Rides through everything for a while.",
                                               "Bir süre her şeyin içinden geçirir.",
                                               "Fährt eine Weile durch alles hindurch.",
                                               "Atraviesa todo durante un rato.",
                                               "Attraversa tutto per un po'.",
                                               "На время позволяет проезжать сквозь всё.",
                                               "一段时间内穿过一切障碍。",
                                               "しばらくの間、すべてをすり抜ける。",
                                               "잠시 동안 모든 것을 통과합니다."};
// The name speaks of time in general; that it works through the clocks of time missions is said
// just in the row below.
inline constexpr Localized kShopClock = {"Time Booster", "Zaman Güçlendirici", "Zeitbooster", "Potenciador de tiempo",
                                         "Bonus tempo", "Ускоритель времени", "时间加速", "タイムブースター",
                                         "시간 부스터"};
// This booster is described by the seconds each clock gives, not by how long it lasts, and the
// sentence limits it to time missions. Both points have to survive a rewording.
inline constexpr Localized kShopClockAbout = {"More seconds from every clock in a time mission.",
                                              "Süre görevlerinde her saat daha çok saniye verir.",
                                              "Jede Uhr gibt in Zeitmissionen mehr Sekunden.",
                                              "Cada reloj da más segundos en las misiones de tiempo.",
                                              "Ogni orologio dà più secondi nelle missioni a tempo.",
                                              "Каждые часы дают больше секунд в миссиях на время.",
                                              "限时任务中每个时钟给更多秒数。",
                                              "タイムミッションで時計ごとに秒数が増える。",
                                              "시간 미션에서 시계마다 더 많은 초를 줍니다."};
// The factor two is part of the name, in Japanese and Korean even as the digit 2. Another factor
// would need this row and the next one changed together.
inline constexpr Localized kShopDoubleCoins = {"Double Coins", "Çift Altın", "Doppelte Münzen", "Monedas dobles",
                                               "Monete doppie", "Двойные монеты", "双倍金币", "コイン2倍",
                                               "코인 2배"};
// Repeats the factor of the name as a sentence, "counts twice", in all nine languages.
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
    // Matched exactly and in full, case included. The names in the table are all lower case
    // without spaces.
    std::string_view name;
    // Points at one of the constants above, which live as long as the program, so nobody has to
    // free it.
    const Localized* text;
};
// Twenty rows, one for each constant above. A name must appear once: the search stops at the first
// match, so a second row of the same name would never be reached. The order does not matter to the
// search but follows kShopPage, which makes the two easy to compare.
inline constexpr ShopCaptionRow kShopCaptionRows[] = {
    {"title", &kShopTitle},           {"boosttab", &kShopBoostTab},     {"packtab", &kShopPackTab},
    {"bonus", &kShopBonus},           {"bonusabout", &kShopBonusAbout}, {"freecoins", &kShopFreeCoins},
    {"watch", &kShopWatch},           {"gift", &kShopGift},             {"buycancel", &kShopBuyCancel},
    {"buyfail", &kShopBuyFail},       {"hint", &kShopHint},             {"notenough", &kShopNotEnough},
    {"magnet", &kShopMagnet},         {"magnetabout", &kShopMagnetAbout}, {"shield", &kShopShield},
    {"shieldabout", &kShopShieldAbout}, {"clock", &kShopClock},         {"clockabout", &kShopClockAbout},
    {"doublecoins", &kShopDoubleCoins}, {"doublecoinsabout", &kShopDoubleCoinsAbout},
};

// The row of a caption name, or nullptr.
inline const Localized* shopCaption(std::string_view name) {
    // Goes through the rows from the top and compares whole names, so "shield" finds its own row
    // and not "shieldabout". With twenty rows a plain walk is enough, and the table needs no
    // sorting.
    for (const ShopCaptionRow& r : kShopCaptionRows)
        if (r.name == name) return r.text;
    // An unknown, misspelt or empty name ends here, so the caller has to test the result before
    // reading through it.
    return nullptr;
}

// Holds the texts by value, where the caption rows hold pointers, and carries no names. Being
// built from the constants, it follows a change of wording by itself, but a new constant is
// missing here until it is added.
inline constexpr Localized kShopPage[] = {kShopTitle,  kShopBoostTab,    kShopPackTab,     kShopBonus,
                                          kShopBonusAbout, kShopFreeCoins, kShopWatch, kShopGift,
                                          kShopBuyCancel, kShopBuyFail,
                                          kShopHint,   kShopNotEnough,   kShopMagnet,      kShopMagnetAbout,
                                          kShopShield, kShopShieldAbout, kShopClock,       kShopClockAbout,
                                          kShopDoubleCoins, kShopDoubleCoinsAbout};

}  // namespace game::texts
