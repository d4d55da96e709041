/*
 * Builds a modal box in one of three styles on a common frame: a title, two panels and a main
 * button. actinfobox_init creates only the nodes its style needs and leaves the other styles'
 * pointers null, so a refresh method may be called only on a box of its own style. The condition
 * and result boxes start with empty labels, which the reset methods fill from the current region,
 * act and language. Because a box is reused, those methods also undo whatever an earlier showing
 * left behind.
 */
#include "campaign/act_infobox.h"

#include <string>

#include "battle/rules/unit_kinds.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "menus/daily_tasks.h"
#include "shell/ui/img_button.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"
#include "shell/ui/text_format.h"

namespace act = engine::act;

namespace {

constexpr int STAR_SOUND_TIMER = 1;
// Paces both the stars' fading in and their sound, which keeps the two together.
constexpr float SECONDS_BETWEEN_STARS = 0.6f;

constexpr float BACKDROP_SCALE = 20;
constexpr float BUTTON_Y = 40;
constexpr float ICON_Y = 21;
constexpr engine::Color CURRENT_TIER_COLOR{250, 217, 15};
constexpr engine::Color OTHER_TIER_COLOR{136, 136, 136};

const char* title_font() { return g_cur_lang == LANG_EN ? COUNT_FONT : g_lang_txt[TXT_FONT_FILE]; }

engine::Sprite* add_icon(engine::Node* panel, const char* frame) {
    return add_sprite(panel, frame, {.at = {26, ICON_Y}});
}

// Where a panel's text is centred. Korean glyphs are set wider, and would run into the icon.
engine::Vec2 line_place(const engine::Node* panel, float rise, float korean_indent = 25) {
    return middle_of(panel) + engine::Vec2{g_cur_lang == LANG_KO ? korean_indent : 10, rise};
}

// Japanese and Korean take a fixed scale here instead of going through text_scale.
float line_scale() { return lang_is_jp_or_ko() ? 0.9f : text_scale(0.5f); }

engine::Label* add_amount(engine::Node* panel, engine::Vec2 at, engine::Vec2 anchor) {
    return add_label(panel, "", {.at = at, .anchor = anchor, .scale = text_scale(0.5f), .font = COUNT_FONT});
}

void add_heading(engine::Node* panel, const char* icon_frame, int text) {
    const engine::Sprite* icon = add_icon(panel, icon_frame);
    engine::Label* heading = add_label(panel, g_lang_txt[text], {.scale = text_scale(0.5f)});
    // A label is placed by its centre, so half its width is added to make longer translations grow
    // to the right, away from the icon.
    heading->set_position(heading->width() / 2 + icon->width() + 10, panel->height() / 2);
}

void add_hint(engine::Node* panel, const char* icon_frame, int first_line, int second_line) {
    add_icon(panel, icon_frame);
    const float scale = lang_is_jp_or_ko() ? 0.85f : text_scale(0.5f);
    // The two lines sit 8 above and 8 below the panel's middle.
    for (const auto& [text, rise] : {std::pair{first_line, 8.0f}, std::pair{second_line, -8.0f}}) {
        engine::Label* line = add_label(panel, g_lang_txt[text], {.at = line_place(panel, rise, 35), .scale = scale});
        reset_label_style_one_line_JP(line, 0.68f);
        reset_label_style_one_line_KO(line, 0.68f);
    }
}

void set_line(engine::Label* line, const std::string& text, engine::Vec2 at) {
    line->set_text(text);
    line->set_position(at);
}

const char* lose_condition() {
    switch (get_current_hero_type()) {
        case R_TYPE_HERO2: return g_lang_txt[TXT_HERO2_MUST_SURVIVE];
        case R_TYPE_HERO3: return g_lang_txt[TXT_HERO3_MUST_SURVIVE];
        case R_TYPE_HERO4: return g_lang_txt[TXT_HERO4_MUST_SURVIVE];
        case R_TYPE_HERO5: return g_lang_txt[TXT_HERO5_MUST_SURVIVE];
        // Hero 1 has no case of its own, so its line also serves any type not listed above.
        default: return g_lang_txt[TXT_HERO1_MUST_SURVIVE];
    }
}

}  // namespace

ActInfobox* ActInfobox::actinfobox_create(int style) {
    auto* box = engine::make<ActInfobox>();
    box->actinfobox_init(style);
    return box;
}

void ActInfobox::actinfobox_init(int style) {
    style_ = style;
    // At z -1 the backdrop lies behind the box, which is added to the same parent.
    add_child(create_dimming_button(BLACKBLOCK, {0, 0}, PRIORITY_ACTINFOBOX), -1)->set_scale_value(BACKDROP_SCALE);
    box_ = add_sprite(this, "actinfobox.png");
    // The small pop from 0.8 to full size belongs to the result and game-over boxes and is started
    // here, not by the refresh methods.
    if (style != ACTINFOBOX_CONDITION) {
        box_->set_scale(0.8f);
        box_->run_action(act::scale_to(0.06f, 1));
    }
    upper_panel_ = add_sprite(box_, "actinfoboxindex.png", {.at = {box_->width() / 2, box_->height() - 65}});
    // The upper panel must exist first, as its height sets this place. The centres end up one
    // panel height plus 5 apart: in a box 260 high with panels 42 high they are at 195 and 148,
    // which leaves a gap of 5.
    lower_panel_ = add_sprite(box_, "actinfoboxindex.png",
                              {.at = {box_->width() / 2, box_->height() - upper_panel_->height() - 70}});

    // The panels have to be in place by now, because all three functions fill them. These
    // functions also create title_ and main_button_, which set_title and pulse_main_button use
    // without a null check.
    switch (style) {
        case ACTINFOBOX_CONDITION: return actinfobox_init_condition();
        case ACTINFOBOX_RESULT: return actinfobox_init_result();
        case ACTINFOBOX_GAMEOVER: return actinfobox_init_gameover();
    }
}

void ActInfobox::add_title(const char* text, const char* font, float scale) {
    title_ = add_label(box_, text,
                       {.at = {box_->width() / 2, box_->height() - 18}, .scale = text_scale(scale), .font = font});
}

IMGButton* ActInfobox::add_button(int type, const char* frame, engine::Vec2 position) {
    return add_imgbutton(box_, type, frame, position, PRIORITY_ACTINFOBOX);
}

// Returns the caption and not the button, so that the caller can adjust its scale for a language;
// the button stays reachable as main_button_.
engine::Label* ActInfobox::add_main_button(int type, int caption) {
    main_button_ = add_button(type, "actinfobutton.png", {box_->width() / 2, BUTTON_Y});
    return add_label(main_button_, g_lang_txt[caption], {.scale = text_scale(0.6f)});
}

void ActInfobox::set_title(const char* text) {
    // Null keeps the title already shown.
    if (text) title_->set_text(text);
}

void ActInfobox::actinfobox_init_condition() {
    add_title("", title_font(), 0.6f);
    add_icon(upper_panel_, "ico_wincondition.png");
    for (engine::Label*& line : upper_lines_) line = add_label(upper_panel_, "", {.scale = line_scale()});
    lose_icon_ = add_icon(lower_panel_, "ico_lostcondition.png");
    lower_line_ = add_label(lower_panel_, "", {.scale = line_scale()});

    const float gem_x = lower_panel_->width() / 2;
    // A bare node that groups the icon, gem, amount and status, so one set_visible call switches
    // the whole tower line.
    tower_reward_ = lower_panel_->add_child(engine::Node::create());
    add_icon(tower_reward_, "ico_reward.png");
    add_sprite(tower_reward_, "gem.png", {.at = {gem_x, ICON_Y}, .scale = 0.85f});
    // Anchored on the left, the amount grows to the right from gem_x + 9. The status begins at
    // gem_x + 40, which leaves the amount 31 units.
    tower_gems_ = add_amount(tower_reward_, {gem_x + 9, ICON_Y}, ANCHOR_LEFT);
    tower_status_ =
        add_label(tower_reward_, "", {.at = {gem_x + 40, ICON_Y}, .anchor = ANCHOR_LEFT, .scale = line_scale()});

    add_main_button(BUTTON_ACTINFOBOX_YES, TXT_START);
    add_button(BUTTON_ACTINFOBOX_EXIT, "actinfoexit.png", {box_->width() - 12, box_->height() - 19});
    add_hard_level_tabs();
}

void ActInfobox::add_hard_level_tabs() {
    struct TabArt {
        int button_type;
        const char* lit;
        const char* unlit;
    };
    // Indexed by HardLevel, so the rows must stay in the order normal, hard, hell.
    static constexpr std::array<TabArt, HARD_LEVEL_NUM> ART{{
        {BUTTON_ACTINFOBOX_TAB_NORMAL, "hardlv_normal.png", "hardlv_normal_unlight.png"},
        {BUTTON_ACTINFOBOX_TAB_HARD, "hardlv_hard.png", "hardlv_hard_unlight.png"},
        {BUTTON_ACTINFOBOX_TAB_HELL, "hardlv_hell.png", "hardlv_hell_unlight.png"},
    }};
    constexpr float SCALE = 0.95f;

    for (const HardLevel tier : {HARD_LEVEL_NORMAL, HARD_LEVEL_HARD, HARD_LEVEL_HELL}) {
        Tab& tab = tabs_[tier];
        tab.button = box_->add_child(
            IMGButton::imgbutton_create(ART[tier].button_type, "tabnotuse.png", "tablight.png", PRIORITY_ACTINFOBOX));
        tab.button->set_scale_value(SCALE);
        // The hard tab is the middle one and its neighbours lie 75 to each side before scaling.
        // SCALE applies to the whole position: in a box 400 wide the normal tab's x is (200 + 12 -
        // 75) * 0.95 = 130.15. The negative y puts the tabs below the box's lower edge.
        tab.button->set_position(
            engine::Vec2{box_->width() / 2 + 12 + 75.0f * static_cast<float>(tier - HARD_LEVEL_HARD), -23} * SCALE);
        tab.lit = add_sprite(tab.button, ART[tier].lit, {.at = {0, 10 * SCALE}, .scale = SCALE});
        tab.unlit = add_sprite(tab.button, ART[tier].unlit, {.at = {0, 10 * SCALE}, .scale = SCALE});
        tab.label = add_label(tab.button, get_hard_level_name(tier),
                              {.at = {0, -20.5f * SCALE}, .scale = g_lang_num[1] * 0.75f * SCALE});
    }
}

// The same box serves the tower and the other regions, so everything that belongs to just one of
// them is switched on every refresh, in both directions.
void ActInfobox::reset_infobox_condition() {
    const bool in_tower = g_cur_region == ACT_REGION_TOWER;
    set_hard_level_tab_visible(in_tower);
    tower_reward_->set_visible(in_tower);
    lose_icon_->set_visible(!in_tower);
    if (in_tower)
        show_tower_reward();
    else
        show_win_conditions();
}

void ActInfobox::show_win_conditions() {
    set_line(upper_lines_[0], format_text("%s %s", g_lang_txt[TXT_WIN_CONDITION_PREFIX], g_lang_txt[TXT_WIN_CONDITION]),
             line_place(upper_panel_, 0));
    // Clears the second line that the tower's text may have left.
    upper_lines_[1]->set_text("");
    set_line(lower_line_, format_text("%s %s", g_lang_txt[TXT_LOSE_CONDITION_PREFIX], lose_condition()),
             line_place(lower_panel_, 0));
}

void ActInfobox::show_tower_reward() {
    const HardLevel tier = get_tower_hard_level(g_cur_act);
    // The current tier is the one passed as false: an act of the hard tier gives true, false,
    // true.
    reset_hard_level_tab(tier != HARD_LEVEL_NORMAL, tier != HARD_LEVEL_HARD, tier != HARD_LEVEL_HELL);
    set_line(upper_lines_[0], g_lang_txt[TXT_TOWER_DAILY_1], line_place(upper_panel_, 10));
    set_line(upper_lines_[1], g_lang_txt[TXT_TOWER_DAILY_2], line_place(upper_panel_, -10));
    // Shifted left of the middle to leave room for the gem, which stands at the panel's centre.
    set_line(lower_line_, g_lang_txt[TXT_WILL_REWARD],
             middle_of(lower_panel_) - engine::Vec2{lang_is_jp_or_ko() ? 56 : 45, 0});

    const TaskReward reward = get_act_task_reward(g_cur_act);
    tower_gems_->set_text(format_text("x%d", reward.gems));
    // An open reward is one still to be earned, hence the "not completed" text.
    tower_status_->set_text(
        format_text("[%s]", reward.is_open ? g_lang_txt[TXT_TOWER_NOT_COMPLETED] : g_lang_txt[TXT_TOWER_COMPLETED]));
}

void ActInfobox::pulse_main_button() {
    const engine::Action beat = act::sequence({act::scale_to(0.096f, 1.12f), act::scale_to(0.096f, 1)});
    // A second call would otherwise run two endless loops at once, and stopping one in mid-beat
    // would leave the button enlarged, so both the actions and the scale are reset. One round
    // lasts 0.4 + 4 * 0.096 + 0.5 = 1.284 seconds.
    main_button_->stop_all_actions();
    main_button_->set_scale(1);
    main_button_->run_action(act::forever(act::sequence({act::wait(0.4f), beat, beat, act::wait(0.5f)})));
}

void ActInfobox::set_hard_level_tab_visible(bool visible) {
    for (const Tab& tab : tabs_) tab.button->set_visible(visible);
}

void ActInfobox::reset_hard_level_tab(bool normal, bool hard, bool hell) {
    const std::array<bool, HARD_LEVEL_NUM> can_pick{normal, hard, hell};
    for (int tier = 0; tier < HARD_LEVEL_NUM; ++tier) {
        const Tab& tab = tabs_[tier];
        // The current tier's tab is disabled as well as highlighted. keep_tab_stat depends on
        // this, as it has no other record of the current tier.
        const bool is_current = !can_pick[tier];
        tab.button->set_enable(!is_current);
        tab.button->set_highlight(is_current);
        tab.lit->set_visible(is_current);
        tab.unlit->set_visible(!is_current);
        tab.label->set_color(is_current ? CURRENT_TIER_COLOR : OTHER_TIER_COLOR);
    }
}

// Reads the tiers back from the buttons' enabled flags and repaints. With hard current the flags
// are true, false, true, so a highlight left on the hell tab goes out and hard stays lit.
void ActInfobox::keep_tab_stat() {
    reset_hard_level_tab(tabs_[HARD_LEVEL_NORMAL].button->isEnabled(), tabs_[HARD_LEVEL_HARD].button->isEnabled(),
                         tabs_[HARD_LEVEL_HELL].button->isEnabled());
}

void ActInfobox::actinfobox_init_result() {
    add_title("", title_font(), 0.55f);
    add_heading(upper_panel_, "ico_ev.png", TXT_EVALUATION);
    for (int i = 0; i < MAX_ACT_STARS; ++i)
        stars_[i] = add_sprite(upper_panel_, "star.png",
                               {.at = middle_of(upper_panel_) + engine::Vec2{18 * i, 0}, .scale = 1.2f});

    const float packet_x = lower_panel_->width() / 2;
    add_heading(lower_panel_, "ico_reward.png", TXT_REWARD_GOLD);
    add_sprite(lower_panel_, "goldpacket.png", {.at = {packet_x, ICON_Y}});
    gold_ = add_amount(lower_panel_, {packet_x + 12, ICON_Y}, ANCHOR_LEFT);
    // The zero x values of the gem, its amount and the caption are provisional; reset_task_gem
    // lays the three out once their texts are known.
    task_gem_icon_ = add_sprite(lower_panel_, "gem.png", {.at = {0, ICON_Y}});
    task_gems_ = add_amount(lower_panel_, {0, ICON_Y}, ANCHOR_CENTRE);
    task_caption_ = add_label(lower_panel_, format_text("[%s]", g_lang_txt[TXT_TASK]),
                              {.at = {0, ICON_Y}, .anchor = ANCHOR_LEFT, .scale = text_scale(0.5f)});

    add_main_button(BUTTON_PASSRESULT_YES, TXT_CONTINUE);
}

void ActInfobox::reset_infobox_result_param() {
    eva_star = get_act_eva_star();
    reward_gold_num = get_act_eva_gold(g_cur_act, eva_star);

    for (int i = 0; i < MAX_ACT_STARS; ++i) {
        engine::Sprite* star = stars_[i];
        // Ends a fade that may still be running from the last showing, before the star is made
        // transparent again.
        star->stop_all_actions();
        star->set_visible(i < eva_star);
        star->set_opacity(0);
        // Star i starts to fade in after (i + 1) * 0.6 seconds, so three stars begin at 0.6, 1.2
        // and 1.8. Stars not earned run the same action unseen.
        star->run_action(
            act::sequence({act::wait(static_cast<float>(i + 1) * SECONDS_BETWEEN_STARS), act::fade_in(0.25f)}));
    }
    // The last argument counts repeats after the first call: three stars give 2, and so three
    // sounds, each as its star begins to appear.
    schedule(
        STAR_SOUND_TIMER, [this](float dt) { play_star_sound(dt); }, SECONDS_BETWEEN_STARS, eva_star - 1);

    // Must come before reset_task_gem, which measures this label to place the gem line.
    gold_->set_text(format_text("x%d", reward_gold_num));
    reset_task_gem(g_cur_act);
    engine::log("eva_star=%d, reward_gold_num=%d\n", eva_star, reward_gold_num);
}

void ActInfobox::reset_task_gem(int act) {
    const auto show_line = [this](bool visible) {
        task_gem_icon_->set_visible(visible);
        task_gems_->set_visible(visible);
        task_caption_->set_visible(visible);
    };
    // Hidden first, so that both early returns below leave no task line from an earlier act.
    show_line(false);
    if (g_cur_region == ACT_REGION_TOWER && !check_act_range_in_cur_region(act))
        return engine::log("Error, reset_task_gem _act_id in region_tower out of range\n");
    const TaskReward reward = get_act_task_reward(act);
    if (!reward.is_open) return;

    engine::log(reward.task == TASK_TOWER ? "show task gem ico for tower task\n" : "show task gem ico\n");
    task_gems_->set_text(format_text("x%d", reward.gems + reward.extra_gems));
    // Each item is placed from the one before it, so the order matters and the texts must already
    // be set. With gold_ at 100 and 40 wide, and an amount 30 wide, the icon lands at 150, the
    // amount at 170 and the caption at 200.
    task_gem_icon_->set_x(gold_->x() + gold_->width() / 2 + 30);
    task_gems_->set_x(task_gem_icon_->x() + task_gems_->width() / 2 + 5);
    task_caption_->set_x(task_gems_->x() + task_gems_->width() / 2 + 15);
    show_line(true);
}

void ActInfobox::play_star_sound(float) {
    engine::log("play star sound\n");
    play_effect(SOUND_HOLYLIGHT);
}

// All text here is fixed when the box is built, apart from the price, which
// set_infobox_gameover_style fills in.
void ActInfobox::actinfobox_init_gameover() {
    add_title(g_lang_txt[TXT_MISSION_FAILED], g_lang_txt[TXT_FONT_FILE], 0.6f);
    add_hint(upper_panel_, "ico_tips1.png", TXT_REPLAY_HINT_1, TXT_REPLAY_HINT_2);
    add_hint(lower_panel_, "ico_tips2.png", TXT_SAVE_HINT_1, TXT_SAVE_HINT_2);

    engine::Label* caption = add_main_button(BUTTON_GAMEOVER_YES, TXT_BACK_TO_MAP);
    reset_label_scale_with_lang(caption, LANG_JP, 1);
    reset_label_scale_with_lang(caption, LANG_KO, 0.78f);
    if (g_cur_lang == LANG_KO) caption->set_x(5);
    add_buy_pass_button();
}

void ActInfobox::add_buy_pass_button() {
    buy_pass_button_ = add_button(BUTTON_GAMEOVER_EXTRA, "actinfobutton.png", {box_->width() / 2 - 75, BUTTON_Y});
    engine::Label* caption =
        add_label(buy_pass_button_, g_lang_txt[TXT_BUY_OVER_ACT], {.at = {0, 7}, .scale = text_scale(0.4f)});
    reset_label_scale_with_lang(caption, LANG_JP, 0.7f);
    reset_label_scale_with_lang(caption, LANG_KO, 0.6f);
    add_sprite(buy_pass_button_, "gem.png", {.at = {-12, -6}, .scale = 0.8f});
    pass_price_ = add_amount(buy_pass_button_, {6, -6}, ANCHOR_CENTRE);
}

void ActInfobox::set_infobox_gameover_style(int style) {
    // The buy button and its price exist only in the game-over box; in the other styles the
    // pointers used below are null.
    if (style_ != ACTINFOBOX_GAMEOVER) return;
    const bool offers_pass = style == 1;
    buy_pass_button_->set_visible(offers_pass);
    pass_price_->set_text(format_text("x%d", get_buy_act_pass_cost()));
    // The main button makes room for the offer: in a box 300 wide the two stand at 75 and 225, and
    // without the offer the main button returns to 150.
    main_button_->set_x(box_->width() / 2 + (offers_pass ? 75.0f : 0.0f));
}
