#pragma once
// The scooter on show: a copy of the chosen scooter ("scoud") parked beside
// the shop front, and the two arrows that say which way the display turns.
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace game {

class CreatePizzaStore : public eng::ComponentOf<CreatePizzaStore> {
public:
    static constexpr const char* kClassName = "CreatePizzaStore";
    static void describe(eng::ClassBuilder<CreatePizzaStore>& b);

    std::vector<eng::ObjRef> arrows;     // 2
    std::vector<eng::PrefabRef> motos;   // the scooter display models by scooter id
    int activePart = 0;

    void CreaCses();
    void SetActivePart(int part);
};

}  // namespace game
