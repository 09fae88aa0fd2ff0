#pragma once
// The gift slots of the two daily pages ("d0".."d6"). Each slot is
//
//   dN/head            the slot's picture
//   dN/head/cap        its caption ("Day 3"), hidden once taken
//   dN/head/imge/in    the gift's amount; imge/icn its coin or pizza
//   dN/head/imge/war   the badge of the slot that can be taken
//   dN/head/imge/ok    the tick of a taken slot
//   dN/head/click      the press area (DayButtonHead on the slot relays it)
//
// The last slot keeps its own picture (the big gift).
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resource_refs.h"

namespace eng {
class Runtime;
}

namespace game::daily {

enum class SlotLook { Waiting, Open, Taken };

struct SlotPage {
    eng::Runtime& rt;
    eng::GameObject& page;
    const std::vector<eng::SpriteRef>& dimges;  // [0] waiting, [1] open or taken
    int count;                                  // 5 or 7 slots
};

eng::GameObject* slot(const SlotPage& p, int index);
std::string slotName(int index);
// The slot index of a name "d0".."d6", or -1.
int slotIndex(const std::string& name, int count);

void drawSlot(const SlotPage& p, int index, SlotLook look);
// The amount in "in" with thousands grouped, and the currency's icon.
void drawGift(const SlotPage& p, int index, int amount, bool pizza);
// Draws every slot with its gift: taken, open (the slot `open`, -1 for
// none) or waiting.
void drawSlots(const SlotPage& p, std::span<const int> taken, std::span<const int> gifts, int open);
// The sparkle on the open slot (the last slot has its own look); parked when
// none is open.
void placeSparkle(const SlotPage& p, eng::GameObject* coinFx, int open);
// A slot just taken: drawn taken, the sparkle parked, the coins rising.
void showTaken(const SlotPage& p, int index, eng::GameObject* coinFx, eng::GameObject* collec);
// The last slot's big gift taken: a copy of the gem effect `gemFx` bursts
// from its head (the copy removes itself). Other slots: nothing.
void gemBurst(const SlotPage& p, int index, const eng::GameObject* gemFx);
// Replays each slot's appearing clip (its end calls ItemEnable).
void replaySlots(const SlotPage& p);

// Puts an effect onto a slot's picture (local 0, scale 1) and shows it.
void putOn(eng::GameObject* effect, eng::GameObject* slot, eng::Vec3 at);
// Puts an effect back under the page, hidden.
void park(eng::GameObject* effect, eng::GameObject& page);

// Plays clip k of the list on the source (nothing outside the list).
void playClip(const eng::CompRef<eng::AudioSource>& sfx, const std::vector<eng::SoundRef>& clips, int k);

// The pages' sounds: clip 0 as a page opens, 1 as it comes in by its tab,
// 2 as a slot is taken.
inline constexpr int kTabClip = 1;
inline constexpr int kTakeClip = 2;
// A page's opening chime: the tabs come back if something hid them, and
// clip 0 plays on the source.
void openingSound(eng::GameObject* downbar, const eng::CompRef<eng::AudioSource>& source,
                  const std::vector<eng::SoundRef>& clips);

}  // namespace game::daily
