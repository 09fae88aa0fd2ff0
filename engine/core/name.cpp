#include "engine/core/name.h"

#include <deque>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace eng {
namespace {

// Shared by every runtime of the process; the score server replays runs on
// several threads at once, so lookups share a lock and a new name takes it alone.
struct NameTable {
    std::shared_mutex lock;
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
    {
        std::shared_lock read(t.lock);
        if (auto it = t.ids.find(text); it != t.ids.end()) {
            id_ = it->second;
            return;
        }
    }
    std::unique_lock write(t.lock);
    if (auto it = t.ids.find(text); it != t.ids.end()) {
        id_ = it->second;
        return;
    }
    id_ = static_cast<std::uint32_t>(t.texts.size());
    t.texts.emplace_back(text);
    t.ids.emplace(t.texts.back(), id_);
}

const std::string& Name::str() const {
    NameTable& t = table();
    std::shared_lock read(t.lock);
    return t.texts[id_];
}

std::size_t Name::count() {
    NameTable& t = table();
    std::shared_lock read(t.lock);
    return t.texts.size();
}

}  // namespace eng
