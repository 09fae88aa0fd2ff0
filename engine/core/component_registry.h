#pragma once
// The component classes scene data may name, by class name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.h"

namespace eng {

class ComponentRegistry {
public:
    void add(const ClassInfo& info);
    template <class T>
    void add() {
        add(classInfoOf<T>());
    }
    const ClassInfo* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::vector<const ClassInfo*> classes_;
};

}  // namespace eng
