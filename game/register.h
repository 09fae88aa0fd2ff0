#pragma once
// Each subsystem folder lists its component classes in one function.
namespace eng {
class ComponentRegistry;
}

namespace game {

void registerCoreComponents(eng::ComponentRegistry& registry);

}  // namespace game
