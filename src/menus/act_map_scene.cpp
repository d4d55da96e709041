/*
 * Builds the act map screen and brings it up to date on entry. init makes the controls once, while
 * onEnter restarts their motion, corrects a wounded hero and decides which pointers show. The maps
 * sit in a horizontal table that is not reloaded on the spot: a request sets a flag, and
 * update_scene carries it out.
 */
#include "menus/act_map_scene.h"

#include <algorithm>

#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_state.h"
#include "campaign/regions.h"
#include "campaign/saved_game.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "menus/card_actions.h"
#include "menus/daily_tasks.h"
#include "menus/region_map.h"
#include "menus/saved_change.h"
#include "menus/widgets.h"
#include "services/storage/save_files.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/button_types.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"
#include "units/behaviours/blocks/area.h"

namespace act = engine::act;

ActShowLayer* g_act_show = nullptr;
engine::TableView* g_tableView_map = nullptr;
// While this is non-zero, the bubble that points at the tasks is left hidden on entry.
int g_player_has_checked_task = 0;
int g_player_has_checked_tower = 0;

namespace {

// Tells a cell that already holds a region map from a fresh one.
constexpr int REGION_MAP_TAG = 199;

// Being a flag and not a count, it turns several requests before an update into one reload.
int g_tableView_map_need_update = 0;

// The task in question is shared on a Chinese platform.
bool should_point_at_tasks() {
    return !g_player_has_checked_task && g_cur_region == ACT_REGION_NORMAL && g_reachable_act > 0 &&
           !check_task_is_finished(TASK_ELITE_SHARE) && g_cur_lang == LANG_CH;
}

}  // namespace

engine::Scene* ActShowLayer::scene() { return make_scene(engine::make<ActShowLayer>()); }

ActShowLayer::ActShowLayer() : MenuLayer(SC_ACT_SHOW, "ActShowLayer") {}

bool ActShowLayer::init() {
    g_act_show = this;
    add_backdrop();
    init_ctrls();
    init_ctrls2();
    return true;
}

void ActShowLayer::init_ctrls() {
    g_tableView_map =
        add_table_view(this, {g_origin + engine::Vec2{0, 57}, {g_visible_size.width, MapItem::SIZE.height}},
                       engine::TableView::Direction::Horizontal);
    start_button_ = add_child(IMGButton::imgbutton_create(BUTTON_SCMAP_NEXT, "start.png", "start.png"), 1);
    start_button_->set_position(start_button_place(start_button_));
}

// The tabs must come first: the back button is added through them, and the wound pointer takes its
// place from the camp tab.
void ActShowLayer::init_ctrls2() {
    tabs_ = add_child(engine::make<SceneTabs>(std::array<int, SceneTabs::TAB_COUNT>{BUTTON_SCMAP_MAP, BUTTON_SCMAP_HERO,
                                                                                    BUTTON_SCMAP_SHOP}),
                      1);
    back_button_ = tabs_->add_back_button(BUTTON_SCMAP_BACK);
    add_task_button();
    add_gem_banner(true);
    add_save_banner();
    add_wound_pointer();
}

// The button hangs on an invisible sign, whose swinging is not disturbed by the button's own pulse.
void ActShowLayer::add_task_button() {
    engine::Sprite* sign = add_sprite(this, "taskunlight.png", {.anchor = {0.5f, 0.85f}, .opacity = 0, .z = 1});
    sign->set_position(visible_rect().right() - sign->width() / 2 - 10, visible_rect().top() - 30);
    // The turns add up to zero (10 - 20 + 15 - 10 + 7 - 4 + 2), so the sign ends each round at the
    // angle it began with. Changing one of them alone would make it drift further round by round.
    sign->run_action(act::forever(act::sequence(
        {act::wait(2), act::rotate_by(0.2f, 10), act::rotate_by(0.2f, -20), act::rotate_by(0.2f, 15),
         act::rotate_by(0.2f, -10), act::rotate_by(0.1f, 7), act::rotate_by(0.06f, -4), act::rotate_by(0.06f, 2)})));

    // As a child of the sign, the button swings along with it and can still run actions of its
    // own.
    task_button_ =
        sign->add_child(IMGButton::imgbutton_create(BUTTON_SCMAP_TASK, "taskunlight.png", "tasklight.png"), 1);
    task_button_->set_anchor(0.5f, 0);
    task_button_->set_position(middle_of(sign));
    add_label(task_button_, g_lang_txt[TXT_TASK]);

    // The bubble is placed from the sign's position, so the sign has to be in place by now.
    task_pointer_ = add_bubble(this, g_lang_txt[TXT_DAILY_TASK_TODO],
                               {.at = sign->position() - engine::Vec2{75, 50},
                                .flip_x = true,
                                .flip_y = true,
                                // The English text is the longest, and needs a wider bubble.
                                .picture_scale = g_cur_lang == LANG_EN ? 0.95f : 0.86f,
                                .text_at = {g_cur_lang == LANG_EN ? -83 : -76.5f, -17},
                                .z = 1});
}

void ActShowLayer::add_wound_pointer() {
    BubbleLook look{.at = tabs_->tab(SceneTabs::CAMP)->position() + engine::Vec2{75, 40}, .z = 1};
    if (lang_is_jp_or_ko()) {
        look.picture_scale = 1.1f;
        look.text_at = {g_cur_lang == LANG_KO ? -68.5f : -80.0f, 15};
        look.text_scale = g_cur_lang == LANG_KO ? 0.84f : 1.0f;
    }
    wound_pointer_ = add_bubble(this, g_lang_txt[TXT_HERO_WOUNDED], look);
}

void ActShowLayer::onEnter() {
    engine::log("############################ ActShowLayer::onEnter\n");
    tabs_->show(SceneTabs::MAP);
    // Set back on each entry, so that the slide to 0 has a way to go even when the tabs already
    // stood there.
    tabs_->set_x(-10);
    tabs_->slide_to(0);
    for (IMGButton* button : {back_button_, task_button_, start_button_}) rearm_button(button);
    set_jump_action(start_button_, START_BUTTON_JUMP_DELAY);
    sc_actshow_map_update_later();

    e_a_data.not_won = 0;
    // This comes before the cure price is counted, so that a hero who is put right here no longer
    // brings up the wound pointer.
    check_hero_stat_and_correct();
    wound_pointer_->set_visible(count_cure_all_price() > 0);
    // Coming from any other scene, the music that is playing is left alone.
    if (sc_manager.pre_sc == SC_BATTLE) change_music(SOUND_GRAVELOR_BG);
    goto_region(ACT_REGION_NORMAL);
    // Asked after goto_region, because the answer depends on the current region.
    task_pointer_->set_visible(should_point_at_tasks());
    MenuLayer::onEnter();
    if (const std::string notice = take_set_aside_save_notice(); !notice.empty())
        infobox_show_message(INFOBOX_MESSAGE, this, notice.c_str());
}

void ActShowLayer::sc_actshow_map_update_later() { g_tableView_map_need_update = 1; }

void ActShowLayer::update_scene(float) {
    if (take_request(g_tableView_map_need_update)) g_tableView_map->reload();
    clamp_row_scroll(g_tableView_map, MapItem::SIZE.width);
}

engine::Size ActShowLayer::tableCellSizeForIndex(engine::TableView*, int) { return MapItem::SIZE; }

// The index is not used, so a cell's place in the row does not choose its content. A reused cell
// has its map reset instead of getting a second one. The cast is unchecked, so the tag must be
// given to nothing but a MapItem.
engine::TableCell* ActShowLayer::tableCellAtIndex(engine::TableView* view, int) {
    engine::TableCell* cell = view->free_cell();
    if (auto* map = static_cast<MapItem*>(cell->child_by_tag(REGION_MAP_TAG)))
        map->mapitem_reset();
    else
        cell->add_child(MapItem::mapitem_create(), 0, REGION_MAP_TAG);
    return cell;
}

// Gives the place of the button's centre, half its size in from the edges. With the right edge at
// 960, an adjustment of 20 and a width of 200, x is 840.
engine::Vec2 start_button_place(const engine::Node* button) {
    return {visible_rect().right() - static_cast<float>(banner_pos_x_adjust()) - button->width() / 2,
            g_origin.y + button->height() / 2};
}

// Stopping the old actions keeps a second call from running two pulses at once, but it also ends
// any other action on the node. The scale is reset because the old pulse may have been stopped
// halfway.
void set_jump_action(engine::Node* node, float delay) {
    node->stop_all_actions();
    node->set_scale(1);
    // The last wait makes up for the first, so nodes with different delays keep the same rhythm. A
    // delay of 0.5 gives 0.5 + 0.36 + 0.8, or 1.66 seconds, as does any delay from 0 to 1.3;
    // beyond that the round grows longer.
    node->run_action(act::forever(act::sequence({act::wait(delay), act::scale_to(0.2f, 1.2f), act::scale_to(0.1f, 0.9f),
                                                 act::scale_to(0.06f, 1), act::wait(std::max(1.3f - delay, 0.0f))})));
}

// Cures the hero in the current slot when it is marked as wounded, and saves the game at once. Any
// other state is left untouched and nothing is saved.
void check_hero_stat_and_correct() {
    Rock* hero = get_cur_hero_from_slot();
    if (!hero) return engine::log("Error, check_hero_stat_and_correct r is null\n");
    if (hero->card_stat != CARD_STAT_WOUD) return;

    engine::log("Warning, a hero wounded is saved.try to correct\n");
    if (!cure_a_rock(hero, false)) return engine::log("Error, check_hero_stat_and_correct fail to cure hero.\n");
    // A cured hero in an unexpected state is only logged, and the cure is still saved.
    if (hero->card_stat != CARD_STAT_INBATTLE)
        engine::log("Warning, check_hero_stat_and_correct fail to let hero inbattle.\n");
    // When saving fails the player is told, while the cure stays in effect in memory.
    if (!save_game()) return tell_game_not_saved();
    engine::log("Correct a hero wound save.\n");
}
