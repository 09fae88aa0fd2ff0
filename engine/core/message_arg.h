#pragma once
// The one optional argument a named message carries: nothing, an integer,
// a text, an object or an integer array.
#include <string>
#include <variant>
#include <vector>

namespace eng {

class GameObject;

using MessageArg = std::variant<std::monostate, int, std::string, GameObject*, std::vector<int>>;

// What kind of argument a message handler takes.
enum class ArgKind { None, Int, Text, Object, IntArray };

inline ArgKind argKindOf(const MessageArg& a) { return static_cast<ArgKind>(a.index()); }
const char* argKindName(ArgKind k);

}  // namespace eng
