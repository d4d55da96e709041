/*
 * Shows the campaign map and turns taps on it into a choice of chapter or region. The nodes are
 * built once; a reset then reads the player's progress from the globals and decides which pads
 * work, which markers show and where the arrow rests. A tap on another chapter changes the current
 * act and runs the pad part of that reset again, while a tap on the current one, or on the open
 * tower, leads to the act selection scene.
 */
#include "menus/region_map.h"

#include <string>

#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "menus/act_map_scene.h"
#include "menus/daily_tasks.h"
#include "menus/widgets.h"
#include "services/storage/stored_values.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/infobox.h"
#include "shell/ui/infobox_types.h"
#include "shell/ui/input_gate.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/menu_button.h"
#include "shell/ui/pointers.h"
#include "shell/ui/sound.h"
#include "shell/ui/text_format.h"

namespace act = engine::act;

namespace {

// The tower opens once this act, the fifteenth, is passed.
constexpr int TOWER_OPENING_ACT = 14;

// One place serves the pad and the arrow, and for a chapter the marker too, so they coincide. The
// name goes to the log and to the input gate.
struct MapSpot {
    const char* pad_name;
    engine::Vec2 at;
};

constexpr std::array<MapSpot, CHAPTER_NUM> CHAPTER_PLACES{{
    {"pad1", {187, 47}},
    {"pad2", {187, 122}},
    {"pad3", {343, 139}},
    {"pad4", {491, 154}},
    {"pad5", {573, 132}},
    {"pad6", {610, 82}},
}};

// From the tower on. Only the tower has acts to play, so the others' pads stay disabled and their arrows hidden.
constexpr std::array<MapSpot, ACT_REGION_NUM - 1> REGION_PLACES{{
    {"pad_tower", {491, 46}},
    {"pad1_ex", {97, 76}},
    {"pad2_ex", {250, 130}},
    {"pad3_ex", {420, 133}},
    {"pad4_ex", {540, 206}},
    {"pad5_ex", {510, 101}},
    {"pad6_ex", {665, 119}},
    {"pad_rsv1", {30, 186}},
    {"pad_rsv2", {30, 136}},
}};

bool tower_is_open() { return g_pass_act_num >= TOWER_OPENING_ACT; }

void open_act_selection() { goto_sc(SC_ACT_SHOW, SC_ACTSELECT); }

void region_pad_callback(int region) {
    if (region == ACT_REGION_TOWER && !tower_is_open()) {
        engine::log("pad_tower_callback, need finish stage 1-15 first\n");
        // The two texts are joined by a comma, except in Japanese.
        const std::string text = format_text("%s%s%s", g_lang_txt[TXT_TOWER_LOCKED], g_cur_lang == LANG_JP ? "" : ",",
                                             g_lang_txt[TXT_TOWER_INFO]);
        return infobox_show_message(INFOBOX_MESSAGE, g_act_show, text.c_str());
    }
    // Before the scene changes, so that the act selection opens with the region already set.
    goto_region(region);
    open_act_selection();
}

engine::MenuItem* add_pad(engine::Menu* menu, const MapSpot& place, const std::function<void()>& action) {
    // The action is copied into the button's handler, since the reference would be dead by the
    // time of a tap.
    engine::MenuItem* pad = menu->add_child(create_button("rangebg.png", [name = place.pad_name, action] {
        engine::log("ActShowLayer::%s_callback is called\n", name);
        if (gate_is_open(name)) action();
    }));
    pad->set_position(place.at);
    // The pad is invisible, as the map picture already shows the place; it serves only to catch
    // taps.
    pad->set_opacity(0);
    pad->set_scale(0.88f);
    return pad;
}

// Takes the node's present position as the rest point, so the node must be placed first and any
// earlier hover stopped. A rise of -5 from y 119 swings down to 114 and back, without end.
void hover(engine::Node* node, float rise, float seconds) {
    const engine::Vec2 rest = node->position();
    node->run_action(act::forever(
        act::sequence({act::move_to(seconds, rest + engine::Vec2{0, rise}), act::move_to(seconds, rest)})));
}

void add_particles(engine::Node* parent, const char* file, engine::Vec2 at, bool additive) {
    engine::ParticleSystem* particles = parent->add_child(engine::ParticleSystem::create(file));
    // The map does without an effect that could not be made.
    if (!particles) return;
    particles->set_position(at);
    particles->set_position_type(engine::ParticleSystem::PositionType::Relative);
    particles->set_additive(additive);
}

}  // namespace

// Can be called again at any time: the old actions are stopped first, or a second hover would
// fight the first. The swing and the glow both take 0.6 seconds each way, so the glow is brightest
// when the arrow is lowest.
void MapItem::Arrow::rest_at(engine::Vec2 place) const {
    picture->stop_all_actions();
    picture->set_position(place);
    hover(picture, -8, 0.6f);
    glow->stop_all_actions();
    glow->set_opacity(0);
    glow->run_action(act::forever(act::sequence({act::fade_in(0.6f), act::fade_out(0.6f)})));
}

MapItem* MapItem::mapitem_create() {
    auto* map = engine::make<MapItem>();
    map->mapitem_init();
    return map;
}

MapItem::MapItem() { engine::log("new MapItem\n"); }

MapItem::~MapItem() { engine::log("~MapItem\n"); }

void MapItem::mapitem_init() {
    picture_ =
        add_sprite(this, g_cur_lang == LANG_CH ? "acts_map_ch.png" : "acts_map.png", {.anchor = ANCHOR_BOTTOM_LEFT});
    engine::Menu* pads = picture_->add_child(engine::Menu::create());

    for (int chapter = 0; chapter < CHAPTER_NUM; ++chapter) {
        const MapSpot& place = CHAPTER_PLACES[chapter];
        chapter_markers_[chapter] = add_sprite(picture_, "actpoint.png", {.at = place.at});
        chapter_pads_[chapter] = add_pad(pads, place, [this, chapter] { chapter_pad_callback(chapter); });
    }
    chapter_arrow_ = add_arrow("act_arrow.png", 1);

    for (int region = ACT_REGION_TOWER; region < ACT_REGION_NUM; ++region) {
        // The tables for regions begin with the tower, so the tower is entry 0.
        const int i = region - ACT_REGION_TOWER;
        add_pad(pads, REGION_PLACES[i], [region] {
            region_pad_callback(region);
        })->set_enabled(region == ACT_REGION_TOWER);
        region_arrows_[i] = add_arrow("act_arrow2.png", 0.7f);
        region_arrows_[i].picture->set_visible(region == ACT_REGION_TOWER);
    }

    // A node of its own, so that reset_scenery can clear the effects without touching pads or
    // arrows.
    scenery_ = picture_->add_child(engine::Node::create(), 2);
    tower_pointer_ = add_bubble(picture_, g_lang_txt[TXT_REWARD_OPEN],
                                {.at = {431, 68},
                                 .flip_x = true,
                                 .picture_scale = 0.55f,
                                 .text_at = {g_cur_lang == LANG_JP ? -43.8f : -39.0f, -2.5f},
                                 .z = 2});
    // Last, because the reset works on the nodes made above.
    mapitem_reset();
}

// The glow is a child of the arrow's picture and so follows its hover. The arrow has no place yet;
// rest_at gives it one.
MapItem::Arrow MapItem::add_arrow(const char* frame, float scale) {
    engine::Sprite* picture = add_sprite(picture_, frame, {.scale = scale, .z = 1});
    engine::Sprite* glow = add_sprite(picture, "act_arrow_mask.png", {.at = middle_of(picture)});
    glow->set_additive(true);
    return {picture, glow};
}

void MapItem::mapitem_reset() {
    reset_scenery();
    // The bubble invites to the tower only while it is open, not yet visited, and its daily task
    // is unfinished, and only from the normal region.
    tower_pointer_->set_visible(!g_player_has_checked_tower && g_cur_region == ACT_REGION_NORMAL && tower_is_open() &&
                                !check_task_is_finished(TASK_TOWER));
    reset_all_map_pad();
}

void MapItem::reset_scenery() {
    // Without this, each reset would add another set of flames and smoke to the last.
    scenery_->remove_all_children();
    add_particles(scenery_, "p/smoke.plist", {547, 150}, false);
    add_particles(scenery_, "p/towerfire.plist", {468, 40}, true);
    add_particles(scenery_, "p/towerfire.plist", {510, 50}, true);
    hover(add_sprite(scenery_, "towerring.png", {.at = {478, 119}}), -5, 1.2f);
    hover(add_sprite(scenery_, "towergem.png", {.at = {478, 124}, .scale = 0.8f}), 3, 1.7f);
}

void MapItem::reset_all_map_pad() {
    for (int chapter = 0; chapter < CHAPTER_NUM; ++chapter) {
        // Outside the normal region no chapter counts as reached, so all their pads are off and
        // their markers hidden.
        const bool reached = g_cur_region == ACT_REGION_NORMAL && g_reachable_act >= CHAPTER_FIRST_ACT[chapter];
        chapter_pads_[chapter]->set_enabled(reached);
        chapter_markers_[chapter]->set_visible(reached);
    }
    // After the loop, which has just shown the marker that this call hides beneath the arrow.
    reset_act_map_arrow();
}

void MapItem::reset_act_map_arrow() {
    // In another region the arrows and g_cur_map are left as they were.
    if (g_cur_region != ACT_REGION_NORMAL) return;
    const int chapter = get_act_xmap(g_cur_act);
    if (chapter < 0 || chapter >= CHAPTER_NUM)
        return engine::log("Error,reset_act_map_arrow,g_cur_act is out of range!, g_cur_act = %d\n", g_cur_act);

    // chapter_pad_callback compares the next tap with this value, which is how it knows a second
    // tap from a first.
    g_cur_map = chapter;
    chapter_markers_[chapter]->set_visible(false);
    chapter_arrow_.rest_at(CHAPTER_PLACES[chapter].at);
    // The region arrows do not change place, but restarting them here keeps them all in time with
    // the chapter's arrow.
    for (std::size_t i = 0; i < region_arrows_.size(); ++i) region_arrows_[i].rest_at(REGION_PLACES[i].at);
}

// The first tap on a chapter moves the arrow there, the second enters it.
void MapItem::chapter_pad_callback(int chapter) {
    if (chapter == g_cur_map) return open_act_selection();
    play_act_select_effect();
    // Choosing a chapter selects its first act. If the arrow is on chapter index 0 and index 2 is
    // tapped, the reset below derives g_cur_map as 2 from the new act, and the next tap there
    // opens the act selection.
    set_act(CHAPTER_FIRST_ACT[chapter], g_reachable_act);
    reset_all_map_pad();
}
