#pragma once
// Named placeholders in the game's texts: "Collect  {target}  Coins". A
// translation may move them, never drop or add one. Braces only ever open
// and close a placeholder; its name is lower-case letters, digits and '_'.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The placeholder names of a text, in order of appearance; false with the
// reason when a brace does not form one.
bool findPlaceholders(std::string_view text, std::vector<std::string>& names, std::string& why);

struct Placeholder {
    std::string_view name;
    std::string_view value;
};
// The text with each {name} given a value replaced; other names stay as written.
std::string fillPlaceholders(std::string_view text, std::initializer_list<Placeholder> values);

}  // namespace game
