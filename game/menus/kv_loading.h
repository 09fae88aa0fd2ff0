#pragma once
// A video button's waiting sign: its looping clip calls CheckList, and the
// first time a rewarded video is ready it tells the button (SetContent to
// `sender`), which shows its content and click area again.
#include "engine/core/class_info.h"

namespace game {

class KvLoading : public eng::ComponentOf<KvLoading> {
public:
    static constexpr const char* kClassName = "KvLoading";
    static void describe(eng::ClassBuilder<KvLoading>& b);

    eng::ObjRef sender;
    int itype = 0;  // 1 once it has reported

    void onEnable() override { itype = 0; }
    void CheckList();
};

}  // namespace game
