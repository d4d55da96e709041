/*
 * Defines the work done behind the title's progress bar as a table of steps, each with the
 * progress it stands for. Storage is opened first, then remote settings and the date are fetched,
 * then pictures are loaded, and only after that are catalogues, scenes and stages built. The final
 * steps load sounds and wait for the platform. Steps share their results through globals, so their
 * order matters. A missing sheet, picture or random pool, or an unfinished restore, leads to
 * exit_while_error.
 */
#include "shell/app/loader.h"

#include "battle/view/guide.h"
#include "campaign/regions.h"
#include "campaign/stage_table.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "services/bridge/bridge.h"
#include "services/bridge/visit_task.h"
#include "services/online/calendar.h"
#include "services/online/cloud_package.h"
#include "services/online/cloud_server.h"
#include "services/online/game_server.h"
#include "services/online/remote_config.h"
#include "services/online/store_export.h"
#include "services/storage/device_identity.h"
#include "services/storage/economy.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/user_behavior.h"
#include "services/storage/xdb.h"
#include "shell/app/all_sc_msg.h"
#include "shell/app/title_scene.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/random_pool.h"
#include "shell/ui/sound.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"
#include "units/unit_types.h"

using engine::PixelFormat;

namespace {

// Counted in starts of the game; see the remainder test in load_sounds_and_records.
constexpr int STARTS_PER_AUTHORISATION = 3;

// The title, the menus and every box are drawn from these, so the game cannot go on without one of them. The failure
// has been logged with the file's name, which is all the player can act on: the install is damaged.
void load_sheets(PixelFormat format, std::initializer_list<const char*> sheets) {
    // The default format is a global setting that outlives this call, so it also applies to
    // pictures loaded later by other code until someone sets it again.
    engine::set_default_pixel_format(format);
    for (const char* sheet : sheets) {
        if (!engine::load_sheet(sheet)) exit_while_error();
    }
}

void load_pictures(PixelFormat format, std::initializer_list<const char*> files) {
    engine::set_default_pixel_format(format);
    for (const char* file : files) {
        if (!engine::load_picture(file)) exit_while_error();
    }
}

// Replaces both lines of the title; the second is set to the blank text so that nothing from an
// earlier step stays beside the new status.
void show_status(TitleLayer& title, TextId text) {
    title.set_txt(g_lang_txt[text]);
    title.set_txt2(g_lang_txt[TXT_BLANK]);
}

void open_storage(TitleLayer& title) {
    C_J_func(JFUNC_LOADER_BEGIN, 0, nullptr);
    init_db();
    // Settled before load_stored_values and the other readers below, so they do not start from a
    // half-restored archive.
    if (!finish_interrupted_restore()) {
        engine::log(
            "Error, a restore of the cloud archive could neither be finished nor undone; let the game write "
            "every file in %s and start it again",
            engine::files::writable_path().c_str());
        exit_while_error();
    }
    init_key_data_protect();
    if (!read_rnd_pool_datafile()) {
        engine::log("##Error, read_rnd_pool_datafile fail, just exit\n");
        engine::log("Error, the random pool %s is missing or damaged", engine::files::full_path(RND_POOL_FILE).c_str());
        exit_while_error();
    }
    engine::log("read_rnd_pool_datafile success\n");

    init_regions();
    init_magic_number();
    init_lowid_magic_number();
    load_stored_values();
    // Takes the two flags as they stand after load_stored_values, so it must not move above that
    // call.
    reset_music_and_effect_stat(g_music_disabled, g_effect_disabled);
    get_act_star_info();
    check_db_to_file_data_num();
    show_status(title, TXT_CONNECTING);
}

// Blocks, as does the next step.
void fetch_remote_configuration(TitleLayer&) {
    engine::log("init statistics info...\n");
    general_statistics_info_init();
    get_lastloginday_info();

    engine::log("init all req_ret...\n");
    init_req1_ret_info();
    init_req2_ret_info();
    init_req7_ret_info();
    init_req8_ret_info();
    clear_req7_accessinfo();

    engine::log("get OSS config....\n");
    // The instructions are reset, then fetched, and the three calls after that work from what was
    // fetched. Moving one of them up would make it work from the reset state.
    init_g_oss_instructions();
    get_instructions_from_OSS();
    qzr_get_server_url_from_oss_instruction();
    qzr_get_cloudserver_url_from_oss_instruction();
    reset_update_info_from_oss_instruction();
}

void fetch_date(TitleLayer& title) {
    engine::log("get curl time....\n");
    get_curl_time();
    engine::log("reset daily task....\n");
    // Comes after the time request, so the daily reset can use its result.
    reset_daily_task();
    show_status(title, TXT_LOADING);
}

void load_resource1(TitleLayer&) {
    engine::log("loading resource.....\n");
    load_sheets(PixelFormat::RGBA4444, {"global/rgba4444/rgba4444.plist", "global/rgba44442/rgba44442.plist"});
}

void load_resource2(TitleLayer&) { load_sheets(PixelFormat::RGB565, {"global/rgb565/565.plist"}); }

// English is the fallback: any language other than LANG_CH and LANG_CHT, Korean included, gets the
// English sheet. A new translated sheet needs its own test here.
void load_resource_lang_related() {
    const char* sheet = "global/en4444/en4444.plist";
    if (get_cur_lang() == LANG_CH) sheet = "global/ch4444/ch4444.plist";
    if (get_cur_lang() == LANG_CHT) sheet = "global/cht4444/cht4444.plist";
    load_sheets(PixelFormat::RGBA4444, {sheet});
}

void load_resource3(TitleLayer&) {
    load_sheets(PixelFormat::RGBA8888, {"global/rgba8888/rgba8888.plist"});
    load_pictures(PixelFormat::RGBA4444, {"tap.png", "setting.png"});
    load_resource_lang_related();
    // Leaves full colour as the default for whatever is loaded after the sheets, since
    // load_resource_lang_related has just set RGBA4444.
    engine::set_default_pixel_format(PixelFormat::RGBA8888);
}

void fill_catalogues(TitleLayer&) {
    engine::log("init game public....\n");
    init_g_longest_font_v2();
    init_g_longest_font();
    init_g_mid_font();
    engine::log("init equipment....\n");
    init_all_eq_info();
    engine::log("init upgrade extra attribute.... \n");
    init_extra_attr_info();
    engine::log("init strategy tips...\n");
    init_strategy_tips();
}

void build_scenes(TitleLayer&) {
    engine::log("create scene.....\n");
    create_all_other_sc();
    add_imgbutton_blocker_for_all_other_sc();
}

void fill_stages(TitleLayer&) {
    engine::log("init all_sc_msg....\n");
    // Clears the raised flags, so a message sent during an earlier step is dropped here. The same
    // goes for a function scheduled before init_all_sc_delay_func.
    init_all_sc_msg();
    engine::log("init all_sc_delay_func...\n");
    init_all_sc_delay_func();
    engine::log("init stages....\n");
    init_tower_attr_inc_array();
    init_all_stages();
    engine::log("check role upgrade....\n");
    check_all_upgrade_info();
}

void load_sounds_and_records(TitleLayer&) {
    engine::log("pre loading effect and music....\n");
    pre_load_effect_and_music();

    get_wxinfo();
    dump_wxinfo();
    get_twtinfo();
    dump_twtinfo();
    clear_g_task_visit_rep_url();
    get_user_behavior();
    user_behavior_check_hour_with_reset();

    inc_login_times();
    // The count has just been raised, so the test holds on starts 1, 4, 7 and so on: 4 % 3 is 1,
    // while 5 and 6 give 2 and 0.
    if (get_login_times() % STARTS_PER_AUTHORISATION == 1) update_start_need_auth_info(1);
}

void tell_platform(TitleLayer&) { C_J_func(JFUNC_LOADER_STEP, 0, ""); }

// Asks the platform each time it is called and keeps no state; any answer other than 0 means
// ready.
bool platform_is_ready() { return C_J_func(JFUNC_LOADER_WAIT, 0, "") != 0; }

// Progress rises from row to row up to 1. A row may hold a function to run, an is_done test, or
// progress alone, as 0.79 and 0.82 do. Put a new step after those whose results it needs; scenes,
// for instance, come after the sheets.
constexpr LoaderStep STEPS[]{
    {0.10f, open_storage},
    {0.15f, fetch_remote_configuration},
    {0.25f, fetch_date},
    {0.30f, load_resource1},
    {0.40f, load_resource2},
    {0.50f, load_resource3},
    {0.60f, fill_catalogues},
    {0.70f, build_scenes},
    {0.75f, fill_stages},
    {0.79f},
    {0.82f},
    {0.87f, load_sounds_and_records},
    {0.92f, tell_platform},
    {.progress = 0.96f, .is_done = platform_is_ready},
    {1.00f},
};

}  // namespace

// Kept out of STEPS because the title and its progress bar need these pictures before the steps
// can be shown.
void load_title_resource() {
    load_sheets(PixelFormat::RGB565, {"global/firstsc565/firstsc565.plist"});
    load_pictures(PixelFormat::RGBA4444, {"pbarbody.png", "pbarindex.png"});
}

void load_first_policy_resource() {
    load_pictures(PixelFormat::RGBA4444,
                  {"policy/actinfobox2.png", "policy/bigmenu_bg2.png", "policy/gotopolicy2.png",
                   "policy/checkpolicy2.png", "policy/yes_normal2.png", "policy/no_normal2.png", "policy/plate.png"});
    load_pictures(PixelFormat::RGBA8888, {"policy/actinfobutton2.png"});
}

// The span points at the constant table, which lives as long as the program, so callers may keep
// it and have nothing to free.
std::span<const LoaderStep> loader_steps() { return STEPS; }
