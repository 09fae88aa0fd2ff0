/*
 * Keeps pointers to class records in the order added, and finds one by a linear search on its
 * name.
 */
#include "engine/core/component_registry.h"

#include <algorithm>

namespace eng {

void ComponentRegistry::add(const ClassInfo& info) {
    // The first record of a name wins; a later one is dropped silently.
    if (!find(info.name)) classes_.push_back(&info);
}

const ClassInfo* ComponentRegistry::find(std::string_view name) const {
    for (const ClassInfo* c : classes_)
        if (c->name == name) return c;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const ClassInfo* c : classes_) out.push_back(c->name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace eng
