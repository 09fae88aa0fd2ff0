#include "engine/core/name.h"

#include <deque>
#include <unordered_map>

namespace eng {
namespace {

struct NameTable {
    std::deque<std::string> texts{std::string{}};  // deque: references stay valid as it grows
    std::unordered_map<std::string_view, std::uint32_t> ids{{std::string_view{}, 0}};
};

NameTable& table() {
    static NameTable t;
    return t;
}

}  // namespace

Name::Name(std::string_view text) {
    NameTable& t = table();
    if (auto it = t.ids.find(text); it != t.ids.end()) {
        id_ = it->second;
        return;
    }
    id_ = static_cast<std::uint32_t>(t.texts.size());
    t.texts.emplace_back(text);
    t.ids.emplace(t.texts.back(), id_);
}

const std::string& Name::str() const { return table().texts[id_]; }

std::size_t Name::count() { return table().texts.size(); }

}  // namespace eng
