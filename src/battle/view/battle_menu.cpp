/*
 * Builds the in-battle menu once and shows it by attaching bigmenu_node to the battle layer.
 * create_bigmenu_node() has to run before the menu is opened, since it sets the layer, the items
 * and the labels that the other functions use. The input gate decides whether a button may close
 * the menu, raise a question box or flip a sound setting. After a flip the icons are set from the
 * settings themselves, so they show the stored state and not the click.
 */
#include "battle/view/battle_menu.h"

#include <cinttypes>
#include <string>

#include "battle/rules/battle_state.h"
#include "battle/rules/rewards.h"
#include "battle/view/battle_layer.h"
#include "campaign/regions.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "services/online/cloud_save.h"
#include "services/settings.h"
#include "shell/app/scene_layer.h"
#include "shell/ui/battle_msgbox.h"
#include "shell/ui/button_types.h"
#include "shell/ui/img_button.h"
#include "shell/ui/input_gate.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/menu_button.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"
#include "shell/ui/text_format.h"

// The Ref keeps the menu alive while it is closed and has no parent.
engine::Ref<engine::Node> bigmenu_node;

namespace {

constexpr int BIGMENU_Z = 2;

// The menu callbacks are plain functions without a context argument, so they reach the layer
// through this pointer.
Gravelor* battle_layer = nullptr;
// A sound switch is two items on one spot, of which the one that matches the setting shows.
engine::MenuItem* bigmenu_effect_yes = nullptr;
engine::MenuItem* bigmenu_effect_no = nullptr;
engine::MenuItem* bigmenu_music_yes = nullptr;
engine::MenuItem* bigmenu_music_no = nullptr;
engine::Sprite* score_bg = nullptr;
engine::Label* the_army_score_txt = nullptr;

// Common start of the plain buttons. When the gate is closed the click is dropped before the
// button sound, and the caller must do nothing.
bool accept_click(const char* callback_name) {
    if (!gate_is_open(callback_name)) return false;
    play_button_effect();
    engine::log("%s is called\n", callback_name);
    return true;
}

// A click that lands on the dimmed background ends here and leaves the menu open.
void bigmenu_bg_callback() { engine::log("bigmenu_bg_callback is called,nothing to do\n"); }

void bigmenu_back_callback() {
    if (accept_click("bigmenu_back_callback")) close_bigmenu();
}

// Only asks. The restart itself follows when the answer reaches
// Gravelor::msgbox_yes_func_clicked().
void bigmenu_restart_callback() {
    if (accept_click("bigmenu_restart_callback")) msgbox_show(battle_layer, MSGBOX_RESTART);
}

void bigmenu_upmenu_callback() {
    if (accept_click("bigmenu_upmenu_callback")) msgbox_show(battle_layer, MSGBOX_MAINMENU);
}

void bigmenu_cloud_save_callback() {
    // Outside G_STAT_QUEUEING the player gets a toast instead of the cloud save. While the image
    // buttons are disabled this test is skipped, and accept_click() leaves the decision to the
    // gate.
    if (g_all_imgbutton_enabled && get_stat() != G_STAT_QUEUEING)
        return sc_show_toast_single_txt(g_lang_txt[TXT_USE_AFTER_BATTLE]);
    if (accept_click("bigmenu_cloud_save_callback")) cloud_button_click();
}

// Tells whether the flip took place. It plays no sound itself, because that is wanted in only one
// of the four cases.
bool flip_switch(const char* callback_name, void (*set_enable)(bool), bool on) {
    if (!gate_is_open(callback_name)) return false;
    engine::log("%s\n", callback_name);
    set_enable(on);
    update_sound_button_stat();
    return true;
}

// The "yes" item shows while the sound is on, so a click on it switches off; the "no" item does
// the reverse.
void bigmenu_effect_yes_callback() { flip_switch("bigmenu_effect_yes_callback", set_effect_enable, false); }
void bigmenu_effect_no_callback() {
    // The click sound has to follow the flip, because effects are still off before it.
    if (flip_switch("bigmenu_effect_no_callback", set_effect_enable, true)) play_button_effect();
}
void bigmenu_music_yes_callback() { flip_switch("bigmenu_music_yes_callback", set_music_enable, false); }
void bigmenu_music_no_callback() { flip_switch("bigmenu_music_no_callback", set_music_enable, true); }

// The caption goes 2 below the item's lower edge, which is y less half the height as long as the
// item is anchored at its centre.
void add_back_caption(const engine::MenuItem* item) {
    engine::Label* caption = add_label(bigmenu_node, g_lang_txt[TXT_BACK],
                                       {.at = {item->x(), item->y() - item->height() / 2 - 2},
                                        .scale = by_lang<float>({.en = 1, .ch = 1, .jp = 0.8f, .ko = 0.675f})});
    reset_label_style_one_line_KO(caption, 0.675f);
}

// Like the back caption, but 8 below the item. The shift moves the text sideways in Korean only;
// callers that leave it out get a centred caption.
void add_row_caption(const engine::MenuItem* item, int text, float korean_shift = 0) {
    const float x = item->x() + (g_cur_lang == LANG_KO ? korean_shift : 0);
    engine::Label* caption = add_label(bigmenu_node, g_lang_txt[text],
                                       {.at = {x, item->y() - item->height() / 2 - 8},
                                        .scale = by_lang<float>({.en = 1, .ch = 1, .jp = 0.65f, .ko = 0.675f})});
    reset_label_style_one_line_JP(caption, 0.62f);
    reset_label_style_one_line_KO(caption, 0.675f);
}

void add_items() {
    engine::Menu* stage_bigmenu1 = bigmenu_node->add_child(engine::Menu::create());
    // Places are offsets from the screen centre. The row lies at y 25 in steps of 65, from -130 to
    // 130, and the back button sits below it at -35.
    const auto add_item = [stage_bigmenu1](const char* frame, engine::Vec2 from_centre, void (*callback)()) {
        engine::MenuItem* item = stage_bigmenu1->add_child(create_button(frame, callback));
        item->set_position(screen_centre() + from_centre);
        return item;
    };
    add_back_caption(add_item("back_normal.png", {0, -35}, bigmenu_back_callback));
    add_row_caption(add_item("restart_normal.png", {-130, 25}, bigmenu_restart_callback), TXT_RESTART);
    add_row_caption(add_item("upmenu_normal.png", {-65, 25}, bigmenu_upmenu_callback), TXT_MAIN_MENU);
    add_row_caption(add_item("cloudsave.png", {0, 25}, bigmenu_cloud_save_callback), TXT_CLOUD_SAVE, 5);

    bigmenu_effect_yes = add_item("effect_yes_normal.png", {65, 25}, bigmenu_effect_yes_callback);
    bigmenu_effect_no = add_item("effect_no_normal.png", {65, 25}, bigmenu_effect_no_callback);
    bigmenu_music_yes = add_item("music_yes_normal.png", {130, 25}, bigmenu_music_yes_callback);
    bigmenu_music_no = add_item("music_no_normal.png", {130, 25}, bigmenu_music_no_callback);
    // One caption serves both items of a switch, since they share the same spot.
    add_row_caption(bigmenu_effect_yes, TXT_SOUND_EFFECT, 5);
    add_row_caption(bigmenu_music_yes, TXT_MUSIC);
    // Until this runs, both items of each switch would be visible.
    update_sound_button_stat();
}

std::string community_text() {
    // The group numbers need both a Chinese text and a non-empty setting; otherwise the welcome
    // stands alone.
    if (!lang_is_chinese() || g_settings.community_groups.empty()) return g_lang_txt[TXT_COMMUNITY_WELCOME];
    return format_text("%sQQ%s:%s %s", g_lang_txt[TXT_COMMUNITY_PREFIX], g_lang_txt[TXT_COMMUNITY_SUFFIX],
                       g_settings.community_groups.c_str(), g_lang_txt[TXT_COMMUNITY_WELCOME]);
}

void add_community_lines() {
    const auto add_line = [](const std::string& text, float y) {
        return add_label(bigmenu_node, text,
                         {.at = {screen_centre().x, g_origin.y + y}, .anchor = ANCHOR_BOTTOM, .font = get_main_font()});
    };
    add_line(community_text(), 12);
    engine::Label* BBS_info = add_line(g_lang_txt[TXT_FORUM_LINE], 28);
    // The coloured range and the button offset below are fixed numbers that fit the Chinese line,
    // so the other languages stop here with plain text.
    if (!lang_is_chinese()) return;

    // The coloured words are a link: an invisible button lies over them.
    set_label_part_color(BBS_info, 23, 28, {2, 192, 214});
    IMGButton* goto_BBS_button = add_imgbutton(bigmenu_node, BUTTON_GOTO_BBS, "gotopolicy.png",
                                               BBS_info->position() + engine::Vec2{158, 9.5f}, PRIORITY_INFOBOX);
    goto_BBS_button->set_adjust_rect_size(0, 24);
    goto_BBS_button->set_opacity(0);
}

std::string score_text() {
    const int number = get_actid_in_stage(g_cur_act);
    if (g_cur_region == ACT_REGION_TOWER) {
        const HardLevel tier = get_tower_hard_level(g_cur_act);
        // Floors are numbered afresh in each tier. For a tier of value 1, act number
        // TOWER_FLOOR_NUM + 3 is shown as floor 3.
        return format_text("%s-%d %s", get_cur_region_name(), number - tier * TOWER_FLOOR_NUM,
                           get_hard_level_name(tier));
    }
    // g_cur_map counts from 0, so act 4 on map 0 reads "1-4". Regions other than the normal one
    // show their name in place of the map number.
    const std::string place = g_cur_region == ACT_REGION_NORMAL ? std::to_string(g_cur_map + 1) : get_cur_region_name();
    // The score is a 64-bit number, and PRIu64 supplies the matching conversion on every platform.
    return format_text("%s-%d %s:%" PRIu64, place.c_str(), number, g_lang_txt[TXT_SCORE], get_army_score());
}

}  // namespace

void create_bigmenu_node(Gravelor* layer) {
    battle_layer = layer;
    bigmenu_node = engine::Node::create();
    bigmenu_node->add_child(create_dimming_menu(bigmenu_bg_callback));
    add_sprite(bigmenu_node, "ingame_menu.png", {.at = screen_centre()});
    add_items();
    score_bg = add_sprite(bigmenu_node, "scorebg.png",
                          {.at = {screen_centre().x, visible_rect().top()}, .anchor = ANCHOR_TOP});
    the_army_score_txt = add_label(score_bg, get_mid_font(), {.at = middle_of(score_bg), .scale = g_lang_num[1]});
    // English shows no community lines; of the other languages, Chinese also gets the forum link.
    if (g_cur_lang != LANG_EN) add_community_lines();
}

void open_bigmenu() {
    update_sound_button_stat();
    // Detaching first lets this work on a menu that is already open, since a node can have only
    // one parent.
    close_bigmenu();
    battle_layer->add_child(bigmenu_node, BIGMENU_Z);
    reset_bigmenu_score();
}

void close_bigmenu() { bigmenu_node->remove_from_parent(false); }

void update_sound_button_stat() {
    // The last of the four items that add_items() makes, so testing it alone covers the others.
    if (!bigmenu_music_no) return engine::log("update_sound_button_stat error.button not inited\n");
    bigmenu_effect_yes->set_visible(get_effect_enabled());
    bigmenu_effect_no->set_visible(!get_effect_enabled());
    bigmenu_music_yes->set_visible(get_music_enabled());
    bigmenu_music_no->set_visible(!get_music_enabled());
}

void reset_bigmenu_score() {
    const engine::Vec2 rest{screen_centre().x, visible_rect().top() + 2};
    // A slide still under way is stopped, or it would compete with the new one for the position.
    score_bg->stop_all_actions();
    // Starts one background height above the resting place, and so slides down into view in 0.35
    // seconds.
    score_bg->set_position(rest.x, rest.y + score_bg->height());
    score_bg->run_action(engine::act::move_to(0.35f, rest));
    // Written at each opening, because the act and the score change while the menu is closed.
    the_army_score_txt->set_text(score_text());
}
