/*
 * Enters the menu component classes into the engine's registry through one function that receives
 * the registry by reference. Each line hands over a type and nothing else, so the class must be
 * complete here, which is why the includes above go along with the list. A new menu component
 * needs both its include and its own add line.
 */
#include "game/register.h"

#include "engine/core/component_registry.h"
#include "game/core/demo_components.h"
#include "game/menus/back_key.h"
#include "game/menus/board_switch.h"
#include "game/menus/blurly_manager.h"
#include "game/menus/boost_header.h"
#include "game/menus/boost_hit_head.h"
#include "game/menus/boost_war_head.h"
#include "game/menus/button_header.h"
#include "game/menus/button_header_rh.h"
#include "game/menus/button_tag_sender.h"
#include "game/menus/carrier_manager.h"
#include "game/menus/char_select_head.h"
#include "game/menus/char_select_upper.h"
#include "game/menus/cs_price_button.h"
#include "game/menus/classic/canvas_head_manager.h"
#include "game/menus/classic/classic_menu_button.h"
#include "game/menus/classic/daily_task_manager.h"
#include "game/menus/classic/launch_scene.h"
#include "game/menus/classic/main_menu_controller.h"
#include "game/menus/classic/main_scene_manager.h"
#include "game/menus/classic/set_splash_screen.h"
#include "game/menus/classic/top_games_head.h"
#include "game/menus/down_cnvs_manager.h"
#include "game/menus/home_sfx_vol.h"
#include "game/menus/home_showcase.h"
#include "game/menus/home_video_button.h"
#include "game/menus/kv_loading.h"
#include "game/menus/locked_package.h"
#include "game/menus/main_bus_head.h"
#include "game/menus/main_char_head.h"
#include "game/menus/main_camera_manager.h"
#include "game/menus/main_go_button.h"
#include "game/menus/menu_caption.h"
#include "game/menus/menu_char_head.h"
#include "game/menus/menu_scooter.h"
#include "game/menus/menu_train.h"
#include "game/menus/motion_switch.h"
#include "game/menus/music_manager.h"
#include "game/menus/option_header.h"
#include "game/menus/options_controller.h"
#include "game/menus/set_mfx.h"
#include "game/menus/quality_switch.h"
#include "game/menus/par_button_head.h"
#include "game/menus/play_sound_fx.h"
#include "game/menus/profile_notice.h"
#include "game/menus/pressed_button.h"
#include "game/menus/scooters/char_select_manager.h"
#include "game/menus/scooters/select_scene_manager.h"
#include "game/menus/select_chr_btn.h"
#include "game/menus/shop_free_button.h"
#include "game/menus/sfx_vol.h"
#include "game/menus/shop/kv_in_app.h"
#include "game/menus/splash_scene.h"
#include "game/menus/shop/shop_scene_controller.h"
#include "game/menus/shop_head_manager.h"
#include "game/menus/up_menu_manager.h"
#include "game/menus/up_right_head.h"
#include "game/menus/up_upper_head.h"
#include "game/menus/warning_header.h"

namespace game {

// The calls pass no names: a class such as QualitySwitch carries its name in kClassName and its
// fields and messages in describe, so those are changed in the class and not in this list.
void registerMenusComponents(eng::ComponentRegistry& r) {
    r.add<ProfileNotice>();
    r.add<BackKey>();
    r.add<MainCameraManager>();
    r.add<UpMenuManager>();
    r.add<DownCnvsManager>();
    r.add<BlurlyManager>();
    r.add<HomeShowcase>();
    r.add<MenuScooter>();
    r.add<MenuCharHead>();
    // Its start makes the music object through makeMusicOnce from music_manager.h, so it works
    // with the music classes further down although it stands apart from them.
    r.add<SetMfx>();
    r.add<SetSplashScreen>();
    r.add<MenuCaption>();
    // The home shop page.
    r.add<ShopHeadManager>();
    // Looks for ShopHeadManager on the page it is given and passes it the local prices, so the two
    // classes are used as a pair.
    r.add<KvInApp>();
    r.add<ShopSceneController>();
    r.add<MainMenuController>();
    r.add<CanvasHeadManager>();
    r.add<MainSceneManager>();
    r.add<LaunchScene>();
    r.add<ClassicMenuButton>();
    r.add<DailyTaskManager>();
    r.add<TopGamesHead>();
    // Reads "Fx" once, in start, so a later change of the setting does not reach a source through
    // this class until a new instance starts.
    r.add<SfxVol>();
    r.add<SplashScene>();
    r.add<MainCharHead>();
    r.add<CharSelectHead>();
    // This class and the next drive the scooter scene together. They talk by message name through
    // object references, and neither source includes the other's header.
    r.add<CharSelectManager>();
    r.add<SelectSceneManager>();
    r.add<KvLoading>();
    r.add<BoostHeader>();
    r.add<BoostHitHead>();
    r.add<CarrierManager>();
    r.add<CharSelectUpper>();
    // The options page and the music.
    r.add<OptionsController>();
    r.add<QualitySwitch>();
    r.add<MotionSwitch>();
    r.add<BoardSwitch>();
    r.add<OptionHeader>();
    r.add<MusicManager>();
    r.add<HomeSfxVol>();
    // Button relays.
    r.add<ButtonHeader>();
    r.add<ButtonHeaderRh>();
    r.add<MainGoButton>();
    r.add<ParButtonHead>();
    // What the receiver gets is the name of the pressed object, so renaming such a button in a
    // scene changes the command it gives.
    r.add<SelectChrBtn>();
    r.add<CSPriceButton>();
    r.add<HomeVideoButton>();
    r.add<ShopFreeButton>();
    // No include above bears this class's name; its declaration comes in with another header.
    r.add<ShopFreeHead>();
    r.add<ButtonTagSender>();
    r.add<PressedButton>();
    // Menu sounds and closers.
    r.add<PlaySoundFx>();
    r.add<MenuTrain>();
    r.add<MainBusHead>();
    r.add<UpUpperHead>();
    r.add<UpRightHead>();
    r.add<WarningHeader>();
    r.add<BoostWarHead>();
    r.add<LockedPackage>();
    r.add<DemoMover>();
    r.add<DemoGate>();
    r.add<DemoLamp>();
}

}  // namespace game
