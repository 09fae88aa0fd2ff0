#pragma once
// The options page's own captions beyond its switches and the language list
// (those rows are in game/core/text_tables.h): the links to the privacy policy
// and the contact page. Each caption names its row (MenuCaption table=options
// txt=NAME), one text per language (English, Turkish, German, Spanish,
// Italian, Russian, Chinese, Japanese, Korean).
#include <string_view>

#include "game/core/language.h"

namespace game::texts {

inline constexpr Localized kOptionsPolicy = {"Privacy Policy", "Gizlilik Politikası", "Datenschutz", "Privacidad",
                                             "Privacy", "Конфиденциальность", "隐私政策", "プライバシー",
                                             "개인정보 처리방침"};
inline constexpr Localized kOptionsSupport = {"Contact Us", "Bize Ulaşın", "Kontakt", "Contacto", "Contatti",
                                              "Связаться с нами", "联系我们", "お問い合わせ", "문의하기"};

struct OptionsCaptionRow {
    std::string_view name;
    const Localized* text;
};
inline constexpr OptionsCaptionRow kOptionsCaptionRows[] = {
    {"policy", &kOptionsPolicy},
    {"support", &kOptionsSupport},
};

// The row of a caption name, or nullptr.
inline const Localized* optionsCaption(std::string_view name) {
    for (const OptionsCaptionRow& r : kOptionsCaptionRows)
        if (r.name == name) return r.text;
    return nullptr;
}

inline constexpr Localized kOptionsLinks[] = {kOptionsPolicy, kOptionsSupport};

}  // namespace game::texts
