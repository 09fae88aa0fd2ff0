#include "game/progression/daily/wift_manager.h"

#include "engine/runtime.h"
#include "game/progression/daily/daily_rules.h"
#include "game/progression/daily/word_manager.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void WiftManager::describe(eng::ClassBuilder<WiftManager>& b) {
    b.message<&WiftManager::AddGift>("AddGift");
    b.message<&WiftManager::GiftClosing>("GiftClosing");
    b.message<&WiftManager::GoneGift>("GoneGift");
    b.message<&WiftManager::CheckDeviceRatio>("CheckDeviceRatio");
}

void WiftManager::awake() { CheckDeviceRatio(); }

void WiftManager::CheckDeviceRatio() {
    eng::GameObject* imge = object().child("imge");
    if (!imge) return;
    eng::Vec3 p = imge->localPosition();
    p.x = 0;
    p.y = panels::tallScreen(rt()) ? WordManager::kTallY : 0;
    imge->setLocalPosition(p);
}

// The slice and the word's mark land together; a panel shown again for a word
// already paid (the clip run twice) pays nothing and stays silent.
void WiftManager::AddGift() {
    if (daily::takeRunWordGift(rt().store())) eng::send(rt().mainCamera(), "PlaySos"_n, 6);
}

void WiftManager::GiftClosing() { eng::send(rt().mainCamera(), "PlaySos"_n, 3); }

void WiftManager::GoneGift() { object().setActive(false); }

}  // namespace game
