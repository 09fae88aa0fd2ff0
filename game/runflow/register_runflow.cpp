/*
 * Adds the run's component classes to the engine's registry: camera and HUD, pause and result
 * panels, booster bars, the tutorial and the word's letters. Including a header registers nothing;
 * a class also needs its add call below. The function has to run before anything looks these
 * classes up in the registry.
 */
#include "engine/core/component_registry.h"
#include "game/register.h"
#include "game/runflow/auto_pause_head.h"
#include "game/runflow/bares_controller.h"
#include "game/runflow/con_load.h"
#include "game/runflow/continue_controller.h"
#include "game/runflow/education_set.h"
#include "game/runflow/end_mp_header.h"
#include "game/runflow/end_scene_head.h"
#include "game/runflow/final_cnvs_manager.h"
#include "game/runflow/final_load.h"
#include "game/runflow/first_bar.h"
#include "game/runflow/game_camera_manager.h"
#include "game/runflow/game_sfx_head.h"
#include "game/runflow/game_ui_controller.h"
#include "game/runflow/gold_anim.h"
#include "game/runflow/high_tuto.h"
#include "game/runflow/mause_controller.h"
#include "game/runflow/mission_fail.h"
#include "game/runflow/mission_success.h"
#include "game/runflow/mp_designer.h"
#include "game/runflow/obj_bar.h"
#include "game/runflow/on_game_manager.h"
#include "game/runflow/pause_controller.h"
#include "game/runflow/run_journal.h"
#include "game/runflow/scnd_bar.h"
#include "game/runflow/second_bar.h"
#include "game/runflow/set_button.h"
#include "game/runflow/set_pause_button.h"
#include "game/runflow/sfx_controller.h"
#include "game/runflow/tap_for_play.h"
#include "game/runflow/time_controller.h"
#include "game/runflow/tuto_trigger.h"
#include "game/runflow/tutorial_manager.h"
#include "game/runflow/word_on_game.h"
#include "game/runflow/set_word_char.h"

namespace game {

// The panels and displays added here carry their own kClassName and static describe, so names,
// fields and messages are kept with the class and not repeated in this list.
void registerRunflowComponents(eng::ComponentRegistry& r) {
    r.add<GameCameraManager>();
    r.add<RunJournal>();
    r.add<OnGameManager>();
    r.add<GameUiController>();
    r.add<SetButton>();
    r.add<SetPauseButton>();
    r.add<TapForPlay>();
    r.add<GameSfxHead>();
    r.add<SfxController>();
    r.add<ContinueController>();
    r.add<TimeController>();
    r.add<ConLoad>();
    r.add<PauseController>();
    // The mission counterpart of PauseController, with the goal and its progress in place of live
    // score and coins.
    r.add<MauseController>();
    // This class and MissionFail each hold a MissionOutcome as a plain member; it is no component
    // and needs no line of its own.
    r.add<MissionSuccess>();
    r.add<MissionFail>();
    r.add<AutoPauseHead>();
    r.add<FinalCnvsManager>();
    r.add<EndMpHeader>();
    r.add<MpDesigner>();
    r.add<FinalLoad>();
    r.add<EndSceneHead>();
    r.add<GoldAnim>();
    // Booster bars.
    r.add<BaresController>();
    r.add<FirstBar>();
    r.add<SecondBar>();
    r.add<ObjBar>();
    r.add<ScndBar>();
    // The first run's tutorial.
    r.add<TutoTrigger>();
    r.add<TutorialManager>();
    r.add<HighTuto>();
    r.add<EducationSet>();
    // The letters of the word of the day.
    r.add<WordOnGame>();
    r.add<SetWordChar>();
}

}  // namespace game
