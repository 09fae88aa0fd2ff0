/*
 * Enters the rider's component types in the engine's registry through a single function, which
 * keeps no state of its own. Each add call passes nothing but the type, so a class's name, fields
 * and messages have to come from the class itself, through kClassName and describe.
 */
#include "engine/core/component_registry.h"
#include "game/register.h"
#include "game/rider/char_collider_controller.h"
#include "game/rider/character_anim_manager.h"
#include "game/rider/check_resolution.h"
#include "game/rider/coin_controller.h"
#include "game/rider/coin_effect.h"
#include "game/rider/coin_header.h"
#include "game/rider/coin_taker.h"
#include "game/rider/game_resolutions.h"
#include "game/rider/head_relay.h"
#include "game/rider/kv_score_manager.h"
#include "game/rider/magnet_controller.h"
#include "game/rider/mission_relay.h"
#include "game/rider/mix_colly.h"
#include "game/rider/planor_controller.h"
#include "game/rider/scooter_controller.h"
#include "game/rider/shield_glow.h"
#include "game/rider/speed_manager.h"
#include "game/rider/strip_relay.h"
#include "game/rider/touch_controller.h"

namespace game {

void registerRiderComponents(eng::ComponentRegistry& r) {
    r.add<TouchController>();
    r.add<ScooterController>();
    r.add<StripRelay>();
    r.add<HeadRelay>();
    r.add<MissionRelay>();
    r.add<SpeedManager>();
    r.add<CharColliderController>();
    r.add<MixColly>();
    r.add<CharacterAnimManager>();
    // Coins, pickups and bonus scores.
    r.add<CoinTaker>();
    r.add<CoinController>();
    r.add<CoinHeader>();
    r.add<CoinEffect>();
    // These two stay separate types although both bob through the same helper, because the step is
    // a constant of the class: 0.3 units against 1.
    r.add<MagnetController>();
    r.add<PlanorController>();
    r.add<KvScoreManager>();
    r.add<ShieldGlow>();
    // Drawing quality by machine.
    r.add<GameResolutions>();
    r.add<CheckResolution>();
}

}  // namespace game
