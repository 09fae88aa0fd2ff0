/*
 * Puts a copy of the scooter model picked by the stored "scoud" number under this object, and
 * switches two arrows so that one shows at a time.
 */
#include "game/world/create_pizza_store.h"

#include "engine/runtime.h"

namespace game {

void CreatePizzaStore::describe(eng::ClassBuilder<CreatePizzaStore>& b) {
    b.field("arrows", &CreatePizzaStore::arrows);
    b.field("motos", &CreatePizzaStore::motos);
    b.field("activePart", &CreatePizzaStore::activePart);
    b.message<&CreatePizzaStore::CreaCses>("CreaCses");
    b.message<&CreatePizzaStore::SetActivePart>("SetActivePart");
}

void CreatePizzaStore::CreaCses() {
    const int k = rt().store().getInt("scoud");
    // A stored number outside the model list leaves the display empty instead of reading past the
    // end.
    if (k < 0 || static_cast<std::size_t>(k) >= motos.size()) return;
    const eng::GameObject* proto = motos[static_cast<std::size_t>(k)].proto.get();
    if (!proto) return;
    eng::GameObject* m = rt().world.instantiate(*proto, &object());
    m->setLocalEuler({0, 160, 0});
    m->setLocalPosition({-90, -33, 44});
}

void CreatePizzaStore::SetActivePart(int part) {
    if (part != 0 && part != 1) return;
    activePart = part;
    // Missing or unset arrows are skipped. Part 1 shows arrow 0, part 0 shows arrow 1.
    const auto show = [&](std::size_t i, bool on) {
        if (i < arrows.size())
            if (eng::GameObject* a = arrows[i].get()) a->setActive(on);
    };
    show(0, part == 1);
    show(1, part == 0);
}

}  // namespace game
