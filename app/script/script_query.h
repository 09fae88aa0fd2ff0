#pragma once
// What scripts read from the running game: objects named by the end of their
// path, their fields as printed text, class-wide values and profile keys; and
// how a read value compares with the one a script expects.
#include <string>
#include <string_view>

#include "app/script/script_command.h"

namespace eng {
class GameObject;
class Runtime;
}  // namespace eng

namespace app::script {

class ScriptQuery {
public:
    explicit ScriptQuery(eng::Runtime& rt) : rt_(rt) {}

    // The one live object whose path ends with `path` (inactive ones too);
    // nullptr with a message naming the path when none or several match.
    eng::GameObject* findOne(const std::string& path, std::string& error) const;

    // The subject's value as print shows it; false with a message when the
    // path, or the component the field needs, is missing.
    bool read(const Subject& subject, std::string& value, std::string& error) const;

private:
    bool readField(const eng::GameObject& o, const Subject& subject, std::string& value, std::string& error) const;

    eng::Runtime& rt_;
};

// Compares numerically when both sides are numbers, else as texts (== and !=
// only). False with a message for an ordering of texts.
bool compareValues(const std::string& actual, Op op, const std::string& expected, bool& holds, std::string& error);

// Up to three decimals, trailing zeros dropped: 1.5, -0.25, 2.
std::string formatNumber(float v);

}  // namespace app::script
