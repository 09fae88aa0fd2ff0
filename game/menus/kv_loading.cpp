/*
 * CheckList polls the class-wide videoAdReady and sends SetContent once; itype then holds it back
 * until onEnable sets it to 0 again.
 */
#include "game/menus/kv_loading.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

using namespace eng::literals;

void KvLoading::describe(eng::ClassBuilder<KvLoading>& b) {
    b.field("sender", &KvLoading::sender);
    b.field("itype", &KvLoading::itype);
    b.message<&KvLoading::CheckList>("CheckList");
}

void KvLoading::CheckList() {
    if (itype == 1 || rt().context<ClassValues>().videoAdReady != 1) return;
    eng::send(sender, "SetContent"_n);
    itype = 1;
}

}  // namespace game
