#include "app/script/script_command.h"

#include <charconv>
#include <cmath>

namespace app::script {

const char* opText(Op op) {
    switch (op) {
        case Op::Eq: return "==";
        case Op::Ne: return "!=";
        case Op::Lt: return "<";
        case Op::Le: return "<=";
        case Op::Gt: return ">";
        case Op::Ge: return ">=";
    }
    return "?";
}

bool parseScriptNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    // from_chars takes "inf" and "nan" too; scripts only mean digits.
    const char first = text[0] == '-' ? (text.size() > 1 ? text[1] : '\0') : text[0];
    if (!(first >= '0' && first <= '9') && first != '.') return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace app::script
