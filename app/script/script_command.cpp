/*
 * Gives comparison operators their script spelling and reads script numbers with the engine's own
 * reader.
 */
#include "app/script/script_command.h"

#include <charconv>
#include <cmath>

#include "engine/data/text_limits.h"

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
    // For a value outside the enum; the named operators all return above.
    return "?";
}

bool parseScriptNumber(std::string_view text, double& out) { return eng::readNumber(text, out); }

}  // namespace app::script
