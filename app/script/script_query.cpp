/*
 * Reads the value a script names out of the running game as text, and compares such texts for
 * conditions. Class-wide values and profile keys are looked up by name; for an object, the path
 * must match exactly one, except when its matches are only being counted. Floats go through
 * formatNumber, so prints and comparisons see the same rounded value. Failures come back as false
 * with a message in `error`.
 */
#include "app/script/script_query.h"

#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"
#include "game/core/profile_keys.h"

namespace app::script {
namespace {

constexpr std::size_t kListedMatches = 5;

std::string formatVec(eng::Vec3 v) { return formatNumber(v.x) + "," + formatNumber(v.y) + "," + formatNumber(v.z); }

// Returns null and sets `error` when the object lacks the component, so the callers leave `value`
// untouched in that case.
template <class T>
const T* component(const eng::GameObject& o, const Subject& s, const char* className, std::string& error) {
    const T* c = o.get<T>();
    if (!c) error = s.name + " has no " + className + " (its " + s.fieldName + " needs one)";
    return c;
}

}  // namespace

// Rounds to three decimals and drops what says nothing: 2.500 becomes 2.5 and 100.000 becomes 100,
// because the stripping of zeros stops at the point. A tiny negative such as -0.0001 prints as
// -0.000, shrinks to -0 and ends as 0. Conditions see the rounded value, so 1.0004 equals 1.
std::string formatNumber(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// A path that matches several objects is an error, not a pick of the first. The message lists up
// to kListedMatches full paths to help write a longer one; with 7 matches it ends in "and 2 more".
eng::GameObject* ScriptQuery::findOne(const std::string& path, std::string& error) const {
    const std::vector<eng::GameObject*> found = rt_.world.findBySuffix(path);
    if (found.size() == 1) return found[0];
    if (found.empty()) {
        error = "no object matches '" + path + "'";
        return nullptr;
    }
    error = "'" + path + "' matches " + std::to_string(found.size()) + " objects:";
    for (std::size_t i = 0; i < found.size() && i < kListedMatches; ++i)
        error += (i ? ", " : " ") + found[i]->path();
    if (found.size() > kListedMatches) error += " and " + std::to_string(found.size() - kListedMatches) + " more";
    return nullptr;
}

bool ScriptQuery::read(const Subject& s, std::string& value, std::string& error) const {
    switch (s.kind) {
        case Subject::Kind::Var: {
            int v = 0;
            if (!rt_.context<game::ClassValues>().get(s.name, v)) {
                error = "'" + s.name + "' is not a class-wide value";
                return false;
            }
            value = std::to_string(v);
            return true;
        }
        case Subject::Kind::Profile: {
            const game::ProfileKey* key = game::findProfileKey(s.name);
            if (!key) {
                error = "'" + s.name + "' is not a profile key";
                return false;
            }
            // Reads by the key's kind, the same rule by which parseProfile chooses between a
            // number and a text.
            value = key->kind == game::ProfileKind::Int ? std::to_string(rt_.store().getInt(s.name))
                                                        : rt_.store().getString(s.name);
            return true;
        }
        case Subject::Kind::Object:
            break;
    }
    // Must come before findOne(), which fails on no match or several, while here 0 and 3 are
    // ordinary answers.
    if (s.field == Field::Count) {
        value = std::to_string(rt_.world.findBySuffix(s.name).size());
        return true;
    }
    const eng::GameObject* o = findOne(s.name, error);
    return o && readField(*o, s, value, error);
}

bool ScriptQuery::readField(const eng::GameObject& o, const Subject& s, std::string& value, std::string& error) const {
    switch (s.field) {
        // Reports the state with the parents taken into account, as 1 or 0, so a script writes
        // `active == 1`.
        case Field::Active: value = o.activeInHierarchy() ? "1" : "0"; return true;
        case Field::Name: value = o.name(); return true;
        case Field::Tag: value = o.tag(); return true;
        case Field::Position: value = formatVec(o.localPosition()); return true;
        case Field::PositionX: value = formatNumber(o.localPosition().x); return true;
        case Field::PositionY: value = formatNumber(o.localPosition().y); return true;
        case Field::PositionZ: value = formatNumber(o.localPosition().z); return true;
        case Field::World: value = formatVec(o.worldPosition()); return true;
        case Field::WorldX: value = formatNumber(o.worldPosition().x); return true;
        case Field::WorldY: value = formatNumber(o.worldPosition().y); return true;
        case Field::WorldZ: value = formatNumber(o.worldPosition().z); return true;
        case Field::Text: {
            const auto* t = component<eng::Text>(o, s, "Text", error);
            if (t) value = t->text;
            return t != nullptr;
        }
        case Field::Sprite: {
            const auto* i = component<eng::Image>(o, s, "Image", error);
            if (i) value = i->sprite.path;
            return i != nullptr;
        }
        case Field::State: {
            const auto* a = component<eng::Animator>(o, s, "Animator", error);
            if (a) value = a->currentState().str();
            return a != nullptr;
        }
        case Field::Count: break;  // read() answers it without one object
    }
    error = "internal: field " + s.fieldName + " has no reader";
    return false;
}

// When both sides parse as numbers they are compared as numbers, so 9 < 10 holds although the text
// "9" sorts after "10". Otherwise only == and != work, on the exact text: a position given as `1,
// 2, 0` does not equal `1,2,0`.
bool compareValues(const std::string& actual, Op op, const std::string& expected, bool& holds, std::string& error) {
    double a = 0, b = 0;
    if (parseScriptNumber(actual, a) && parseScriptNumber(expected, b)) {
        switch (op) {
            case Op::Eq: holds = a == b; break;
            case Op::Ne: holds = a != b; break;
            case Op::Lt: holds = a < b; break;
            case Op::Le: holds = a <= b; break;
            case Op::Gt: holds = a > b; break;
            case Op::Ge: holds = a >= b; break;
        }
        return true;
    }
    if (op == Op::Eq || op == Op::Ne) {
        // The second comparison flips the result for !=: with different texts and Op::Ne it is
        // false == false, so `holds` becomes true.
        holds = (actual == expected) == (op == Op::Eq);
        return true;
    }
    // Blames the actual value because the parser has already refused an ordering whose expected
    // side is not a number.
    error = std::string("'") + opText(op) + "' compares numbers and the value '" + actual +
            "' is not one (texts compare only with == and !=)";
    return false;
}

}  // namespace app::script
