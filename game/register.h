/*
 * Declares the functions that fill the component registry, one for each subsystem.
 */
#pragma once
// Each subsystem folder lists its component classes in one function.
namespace eng {
// A forward declaration is enough here, as the functions take the registry by reference.
class ComponentRegistry;
}

namespace game {

void registerMenusComponents(eng::ComponentRegistry& registry);
void registerWorldComponents(eng::ComponentRegistry& registry);
void registerRiderComponents(eng::ComponentRegistry& registry);
void registerRunflowComponents(eng::ComponentRegistry& registry);
void registerServicesComponents(eng::ComponentRegistry& registry);
void registerDailyComponents(eng::ComponentRegistry& registry);
void registerAchievementComponents(eng::ComponentRegistry& registry);
// Adds the gift and chest classes too, besides those of the missions.
void registerMissionComponents(eng::ComponentRegistry& registry);

}  // namespace game
