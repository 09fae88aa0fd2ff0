#pragma once
// The word gift of the run: after the word strip folds away on a run that
// starts with the word of the day complete, a small panel pays one pizza
// slice for that word, once (daily_rules.h, runWordGiftOpen). Its clip calls
// AddGift (the slice is paid), GiftClosing and GoneGift (the panel goes).
//
//   imge   the panel's picture, lower on a very tall screen
#include "engine/core/class_info.h"

namespace game {

class WiftManager : public eng::ComponentOf<WiftManager> {
public:
    static constexpr const char* kClassName = "WiftManager";
    static void describe(eng::ClassBuilder<WiftManager>& b);

    void awake() override;
    void AddGift();
    void GiftClosing();
    void GoneGift();
    void CheckDeviceRatio();
};

}  // namespace game
