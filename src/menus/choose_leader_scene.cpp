/*
 * Builds the five leader cards and carries the player's choice into a resumed or a new game.
 * init() lays out the cards, the start button and the empty text lines once; onEnter() then fills
 * in the levels and picks the first leader. A tap on another card goes through choose_hero(),
 * which relights the cards, stores chosen_type_, rewrites the texts and rebuilds the preview of
 * the starting team. A tap on the start button or on the chosen card ends in next_func(), which
 * reads chosen_type_ and leaves the scene. Cards, LEADERS rows and g_hero_lv share one index, and
 * the unit type is R_TYPE_HERO1 plus that index.
 */
#include "menus/choose_leader_scene.h"

#include <string>

#include "battle/rules/grid.h"
#include "battle/rules/unit_kinds.h"
#include "campaign/regions.h"
#include "campaign/saved_game.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "menus/act_map_scene.h"
#include "services/bridge/bridge.h"
#include "services/storage/stored_values.h"
#include "shell/app/new_game.h"
#include "shell/app/scene_manager.h"
#include "shell/app/start_notices.h"
#include "shell/ui/infobox.h"
#include "shell/ui/infobox_types.h"
#include "shell/ui/input_gate.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/menu_button.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"
#include "shell/ui/text_format.h"
#include "units/unit_types.h"

namespace act = engine::act;

ChooseHeroLayer* g_sc_choosehero = nullptr;
// Global and not a member, so a new scene object does not show the box again in the same run.
int g_has_shown_infobox_daily_gem = 0;
int g_init_when_enter_map_has_done = 0;

namespace {

// The texts are ids into g_lang_txt and are looked up when a card is chosen. Index order is not
// screen order: the last row has dx 0 and stands in the middle.
struct Leader {
    float dx;  // of the card, from the screen's centre
    const char* picture;
    const char* grey_picture;
    int hero_skill;
    int upgrade1;
    int upgrade2;
    int team_skill;
};

// From R_TYPE_HERO1 on.
constexpr std::array<Leader, ChooseHeroLayer::LEADER_NUM> LEADERS{{
    {-157, "Arthur.png", "Arthurbw.png", TXT_HERO1_SKILL, TXT_HERO1_A, TXT_HERO1_B, TXT_HERO1_AURA},
    {-78, "Merlin.png", "Merlinbw.png", TXT_HERO2_SKILL, TXT_HERO2_A, TXT_HERO2_B, TXT_HERO2_AURA},
    {78, "Guinevere.png", "Guineverebw.png", TXT_HERO3_SKILL, TXT_HERO3_A, TXT_HERO3_B, TXT_HERO3_AURA},
    {157, "Lancelot.png", "Lancelotbw.png", TXT_HERO4_SKILL, TXT_HERO4_A, TXT_HERO4_B, TXT_HERO4_AURA},
    {0, "dracula.png", "draculabw.png", TXT_HERO5_SKILL, TXT_HERO5_A, TXT_HERO5_B, TXT_HERO5_AURA},
}};

constexpr engine::Color NOTE_COLOR{196, 210, 232};
// Seconds between two pieces. The first preview unit has order 3, so it starts to fade in after
// 0.9 seconds.
constexpr float REVEAL_STEP = 0.3f;

// Sets the anchor itself, whatever the caller put in the look, and mirrors the picture.
engine::Sprite* add_portrait(engine::Node* card, const char* frame, Look look) {
    look.anchor = ANCHOR_BOTTOM_LEFT;
    engine::Sprite* portrait = add_sprite(card, frame, look);
    portrait->set_flip_x(true);
    return portrait;
}

// What describes a leader appears piece by piece, in this order.
void reveal(engine::Node* node, int order) {
    // Choosing another leader before the last reveal has ended would otherwise leave two fades
    // working on one node.
    node->stop_all_actions();
    node->set_opacity(0);
    node->run_action(act::sequence({act::wait(static_cast<float>(order) * REVEAL_STEP), act::fade_in(0.5f)}));
}

// Chinese splits the level into a number and a separate word, whose places depend on the count of
// digits. Other languages put it all in the number label and hide the word: 9 gives "Level 9", 10
// gives "  Lv 10" and 100 gives "Lv 100", a shorter prefix making room for more digits.
void set_lv_tmp_buf(int level, engine::Label* number, engine::Label* word) {
    word->set_visible(lang_is_chinese());
    if (!lang_is_chinese()) {
        number->set_text(format_text(level > 99 ? "Lv %d" : level > 9 ? "  Lv %d" : "Level %d", level));
        return;
    }
    number->set_text(std::to_string(level));
    number->set_scale(0.65f);
    number->set_x(level > 9 ? 28 : 27.5f);
    word->set_x(level > 99 ? 39.5f : level > 9 ? 38 : 35);
}

}  // namespace

engine::Scene* ChooseHeroLayer::scene() { return make_scene(engine::make<ChooseHeroLayer>()); }

ChooseHeroLayer::ChooseHeroLayer() : MenuLayer(SC_CHOOSEHERO, "ChooseHeroLayer"), chosen_type_(R_TYPE_HERO1) {}

bool ChooseHeroLayer::init() {
    g_sc_choosehero = this;
    add_backdrop();
    init_ctrls();
    return true;
}

void ChooseHeroLayer::init_ctrls() {
    const engine::Vec2 centre = screen_centre();
    engine::Label* note = add_label(this, g_lang_txt[TXT_LEADERS_SHARE_INFO],
                                    {.at = {centre.x - 196, g_origin.y + 28},
                                     .anchor = ANCHOR_BOTTOM_LEFT,
                                     .scale = g_lang_num[1],
                                     .color = NOTE_COLOR});
    reset_label_style(note, 0.68f * g_lang_num[1]);

    engine::Menu* menu = add_child(engine::Menu::create(), 2);
    start_button_ = menu->add_child(create_button("start.png", [this] { next_func_wrap(); }));
    start_button_->set_position(start_button_place(start_button_));
    // The assignment stores the card before its item is taken, so the next loop finds the confirm
    // buttons in cards_.
    for (int i = 0; i < LEADER_NUM; ++i) menu->add_child((cards_[i] = make_card(i)).item);
    for (const LeaderCard& card : cards_) menu->add_child(card.confirm);

    const float left = centre.x - (g_cur_lang == LANG_EN ? 180.0f : 160.0f);
    // The distance counts downwards from the centre, so a larger number gives a lower line.
    const auto add_line = [&](const std::string& text, float below_centre, int z) {
        return add_label(this, text,
                         {.at = {left, centre.y - below_centre},
                          .anchor = ANCHOR_BOTTOM_LEFT,
                          .scale = 0.85f * g_lang_num[1],
                          .z = z});
    };
    // Both skill lines stay empty until choose_hero() fills them through reset_txt().
    skill_line_ = add_line("", 55, 0);
    team_skill_line_ = add_line("", 72, 0);
    team_title_ = add_line(format_text("%s:", g_lang_txt[TXT_INIT_TEAM]), 95, 1);
    reset_label_style_one_line_KO(team_title_, 0.7f);
    add_gem_banner();
}

// Returns the confirm button without a parent; init_ctrls() has to add it to the menu.
ChooseHeroLayer::LeaderCard ChooseHeroLayer::make_card(int index) {
    const Leader& row = LEADERS[index];
    LeaderCard card;
    // The third picture is the disabled frame, which set_chosen() uses to light up the chosen
    // card.
    card.item =
        create_button("leaderbg2.png", "leaderbg2.png", "leaderbg1.png", [this, index] { herobutton_callback(index); });
    card.item->set_position(screen_centre() + engine::Vec2{row.dx, 25});
    card.confirm = create_button("leaderbg2.png", [this] { next_func_wrap(); });
    card.confirm->set_position(card.item->position());
    card.confirm->set_opacity(0);

    // A shadow: the same picture in black, 4 to the right of the real one and 1.5 above it. It is
    // added first to lie beneath, and it stays when the coloured and grey pictures swap.
    add_portrait(card.item, row.picture, {.at = {6, 47.5f}, .color = engine::BLACK, .opacity = 90});
    card.picture = add_portrait(card.item, row.picture, {.at = {2, 46}});
    card.grey_picture = add_portrait(card.item, row.grey_picture, {.at = {2, 46}});

    card.level = add_label(card.item, "", {.at = {32, 15}, .scale = 0.7f, .font = COUNT_FONT});
    card.level_word = add_label(card.item, g_lang_txt[TXT_LEVEL], {.at = {35, 15}, .scale = 0.58f});
    engine::Label* name =
        add_label(card.item, get_rockname(R_TYPE_HERO1 + index), {.at = {32, 34}, .scale = 0.7f * g_lang_num[1]});
    reset_label_style_one_line_JP(name, 0.7f);
    recentre_label(name);
    return card;
}

// Levels are read here and not in init(), so a return to the scene shows their present values.
void ChooseHeroLayer::onEnter() {
    for (int i = 0; i < LEADER_NUM; ++i) set_lv_tmp_buf(g_hero_lv[i], cards_[i].level, cards_[i].level_word);
    set_jump_action(start_button_, START_BUTTON_JUMP_DELAY);
    // next_func() disabled it on the way out. The confirm buttons are set again by choose_hero()
    // below.
    start_button_->set_enabled(true);
    // A return to the scene starts from the first leader again, whoever was chosen before.
    choose_hero(0);
    if (!g_has_shown_infobox_daily_gem) {
        g_has_shown_infobox_daily_gem = 1;
        infobox_show(INFOBOX_GETDAILYGEM, this, g_lang_txt[TXT_REWARD], g_lang_txt[TXT_LOGIN_GEM]);
    }
    goto_region(ACT_REGION_NORMAL);
    MenuLayer::onEnter();
    if (is_update_offered() && g_is_force_update == 1) update_is_due_ = true;
}

void ChooseHeroLayer::herobutton_callback(int index) {
    // The gate is asked by a name that counts from 1: index 0 gives "herobutton1_callback".
    const std::string name = format_text("herobutton%d_callback", index + 1);
    if (!gate_is_open(name.c_str())) return;
    engine::log("%s\n", name.c_str());
    choose_hero(index);
}

void ChooseHeroLayer::choose_hero(int index) {
    // Goes over all the cards, so the one chosen before turns grey and exactly one stays lit.
    for (int i = 0; i < LEADER_NUM; ++i) cards_[i].set_chosen(i == index);
    // Has to be set before reset_preview(), which reads the team of this type.
    chosen_type_ = R_TYPE_HERO1 + index;
    reset_txt(index);
    reset_preview();
    play_rock_speak(chosen_type_);
}

void ChooseHeroLayer::LeaderCard::set_chosen(bool chosen) const {
    item->set_enabled(!chosen);  // its disabled frame is the lit one
    confirm->set_enabled(chosen);
    picture->set_visible(chosen);
    grey_picture->set_visible(!chosen);
    // A card tapped away from while still growing must stop, or it would go on to the large size.
    // The chosen one overshoots to 1.5 and settles at 1.38.
    item->stop_all_actions();
    item->set_scale(1);
    if (chosen) item->run_action(act::sequence({act::scale_to(0.1f, 1.5f), act::scale_to(0.03f, 1.38f)}));
}

void ChooseHeroLayer::reset_txt(int index) {
    const Leader& row = LEADERS[index];
    // The upgrade's number follows this directly, so Korean gets a space before it and the other
    // languages do not.
    const std::string upgrade = format_text("%s%s", g_lang_txt[TXT_UPGRADE], g_cur_lang == LANG_KO ? " " : "");
    skill_line_->set_text(format_text("%s: %s   %s1: %s   %s2: %s", g_lang_txt[TXT_HERO_SKILL],
                                      g_lang_txt[row.hero_skill], upgrade.c_str(), g_lang_txt[row.upgrade1],
                                      upgrade.c_str(), g_lang_txt[row.upgrade2]));
    reset_label_style_one_line_KO(skill_line_, 0.7f);
    team_skill_line_->set_text(format_text("%s: %s", g_lang_txt[TXT_TEAM_SKILL], g_lang_txt[row.team_skill]));
    reset_label_style_one_line_JP(team_skill_line_, 0.7f);
    reset_label_style_one_line_KO(team_skill_line_, 0.7f);

    reveal(skill_line_, 0);
    reveal(team_skill_line_, 1);
    reveal(team_title_, 2);
}

// Slots follow the order of the team list. A team may not exceed STARTING_TEAM_SIZE, and a shorter
// one would leave sprites of the previous leader in the slots it does not reach.
void ChooseHeroLayer::reset_preview() {
    int slot = 0;
    for (const StartingUnit& companion : get_starting_team(chosen_type_)) {
        engine::log("actor_arrary[%d][%d]=%d", GRID_ROWS - 1 - companion.row, companion.col, -companion.type);
        do_preview(slot++, companion.type);
    }
}

void ChooseHeroLayer::do_preview(int slot, int type) {
    engine::log("do_preview:type=%d", type);
    // The slot is empty only before the first choice; after that the old sprite has to go before
    // its pointer is overwritten.
    if (preview_team_[slot]) preview_team_[slot]->remove_from_parent();
    preview_team_[slot] = add_sprite(this, r_info[type].animation_file,
                                     {.at = screen_centre() + engine::Vec2{-82 + 43 * slot, -88}, .scale = 0.7f});
    reveal(preview_team_[slot], 3 + slot);
}

// Both the start button and the confirm buttons come through here. next_func() itself tests
// neither condition.
void ChooseHeroLayer::next_func_wrap() {
    if (g_all_imgbutton_enabled && !update_is_due_) next_func();
}

void ChooseHeroLayer::next_func() {
    engine::log("next_func is called");
    // Set before the call, so the platform side is told once in a run, however often the player
    // comes back to this scene.
    if (!g_init_when_enter_map_has_done) {
        g_init_when_enter_map_has_done = 1;
        engine::log("android will call JFUNC_INIT_WHEN_ENTER_MAP");
        C_J_func(JFUNC_INIT_WHEN_ENTER_MAP, 0, nullptr);
    }
    play_button_effect();
    // A second tap while the scene changes must not start the game twice. onEnter() makes the
    // buttons usable again.
    start_button_->set_enabled(false);
    for (const LeaderCard& card : cards_) card.confirm->set_enabled(false);

    // resume_saved_game() takes no argument, so the leader has to be set before it is asked for a
    // saved game. If it finds none to resume, a new game starts.
    set_current_hero_type(chosen_type_);
    engine::log("choosed hero is %d", chosen_type_);
    if (resume_saved_game())
        goto_sc(SC_CHOOSEHERO, SC_ACT_SHOW);
    else
        sc_first_start_new_game();
}
