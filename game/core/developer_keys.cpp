/*
 * Keeps the switch in the Runtime's own context, so each Runtime has its own.
 */
#include "game/core/developer_keys.h"

#include "engine/runtime.h"

namespace game {

void enableDeveloperKeys(eng::Runtime& rt) { rt.context<DeveloperKeys>().on = true; }

bool developerKeysOn(const eng::Runtime& rt) { return rt.context<DeveloperKeys>().on; }

}  // namespace game
