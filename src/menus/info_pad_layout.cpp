// Builds the unit info pad. Positions are in the panel's coordinates, and `place` takes one for each pad height.
#include "data/unit_ids.h"
#include "engine/log.h"
#include "menus/info_pad.h"
#include "shell/ui/img_button.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"

// The recipe for one attribute bar, read by make_bar. The defaults matter: without an `info`, as
// for the critical bar, the first explanation starts blank, and a recipe that leaves `second_info`
// alone gets a grade label, unless its type is TB_TYPE_TWO_TEXTS.
struct R_InfoPad::BarLook {
    int type;  // any type above TB_TYPE_TWO_TEXTS has a third pop-up, for the breakdown
    const char* icon;
    int name;
    int info = TXT_BLANK;
    int second_info = TXT_ATTRIBUTE_GRADE_INFO;
};

namespace {

constexpr int SHORT = R_InfoPad::SHORT_HEIGHT;
constexpr int TALL = R_InfoPad::TALL_HEIGHT;

// Indexed by buff type, so the order must follow that enum. Too few pictures would still compile:
// std::array fills the rest with null, and buf_bar_init would pass that null on as a frame.
constexpr std::array<const char*, BUFF_TYPE_COUNT> BUFF_ICONS{
    nullptr,         "godareaico.png", "cutdef.png",   "incfire.png",      "inclight.png",    "decspeed.png",
    "incspeed.png",  "incwater.png",   "incarrow.png", "decmagic.png",     "decdamage.png",   "decattack.png",
    "incattack.png", "declucky.png",   "incgems.png",  "silverarrow1.png", "silverarrow2.png"};

// icon_x is the middle of the icon, so the name starts half the icon's width plus 2 to the right
// of it. With an icon 14 wide at -40, that is -40 + 7 + 2 = -31.
void add_bar_icon_and_name(TouchBar* bar, const char* icon_frame, const char* name, float icon_x) {
    const engine::Sprite* icon = add_sprite(bar, icon_frame, {.at = {icon_x, 0}});
    add_label(bar, name,
              {.at = {icon_x + icon->width() / 2 + 2, -1}, .anchor = ANCHOR_LEFT, .scale = pad_text_scale()});
}

void add_attribute_bar_ico(TouchBar* bar, const char* icon, const char* name) {
    add_bar_icon_and_name(bar, icon, name, -40);
}

void add_attribute_longbar_ico(TouchBar* bar, const char* icon, const char* name) {
    add_bar_icon_and_name(bar, icon, name, -45);
}

engine::Label* add_attribute_bar_value(TouchBar* bar) {
    return add_label(bar, "", {.at = {32, -1}, .anchor = ANCHOR_RIGHT, .scale = 0.6528f, .font = DIGITS_FONT});
}

engine::Label* add_attribute_bar_right_txt(TouchBar* bar, float at_x) {
    return add_label(bar, "", {.at = {at_x, -1}, .anchor = ANCHOR_RIGHT, .scale = pad_text_scale() * 0.96f});
}

engine::Label* add_attribute_bar_ev(TouchBar* bar) {
    return add_label(bar, "[??]", {.at = {50, 0}, .anchor = ANCHOR_RIGHT, .scale = 0.612f, .font = DIGITS_FONT});
}

// For a bar whose explanations are set by every refresh.
TouchBar* create_plain_bar(const char* frame) {
    return TouchBar::touchbar_create(TB_TYPE_TWO_TEXTS, frame, g_lang_txt[TXT_BLANK], g_lang_txt[TXT_BLANK]);
}

engine::Label* add_small_print(engine::Node* strip, engine::Vec2 at) {
    return add_label(strip, "", {.at = at, .anchor = ANCHOR_BOTTOM_LEFT, .scale = pad_text_scale()});
}

// The grid of the eight attribute bars.
engine::Vec2 bar_position(int column, int line, int pad_height) {
    return {61 + 104.5 * column, (pad_height == TALL ? -9.7 : 18.5) - 16 * line};
}

}  // namespace

// The constructor builds no children; r_infopad_init does, and it must run just once, since a
// second run would add the pieces again.
R_InfoPad* R_InfoPad::r_infopad_create() {
    R_InfoPad* pad = engine::make<R_InfoPad>();
    pad->r_infopad_init();
    return pad;
}

R_InfoPad::R_InfoPad() { engine::log("new R_InfoPad\n"); }

R_InfoPad::~R_InfoPad() = default;

// The order matters: add_background makes panel_, which the later steps build on, and
// attribute_group_ has to exist before the five calls that follow it, as they hang their nodes on
// it.
void R_InfoPad::r_infopad_init() {
    add_pad_backdrop(this);
    add_background();
    add_exits();
    add_corner_buttons();
    add_heading();
    add_experience();

    // One node for descriptions, bars and their buttons, so they can be hidden or moved together.
    // The equipment hangs on panel_ itself and isn't affected.
    attribute_group_ = panel_->add_child(engine::Node::create(), 1);
    add_descriptions();
    add_attribute_bars();
    add_skill_and_state();
    add_card_state_button();
    add_recruit_button();

    add_equipment();
    inbattle_count_ = add_outlined_label({195, 30}, 1, DIGITS_FONT);
    element_count_ = add_outlined_label({195, -5}, 0.35f, g_cur_lang == LANG_EN ? DIGITS_FONT : nullptr);
    buf_bar_init();
}

// The panel is only the pad's middle band; strips above and below it make up either height.
void R_InfoPad::add_background() {
    panel_ = add_sprite(this, "r_bg_mid.png");
    background_.push_back(panel_);
    const auto add_piece = [this](const char* frame, engine::Vec2 anchor, float short_y, float tall_y) {
        background_.push_back(place(add_sprite(panel_, frame, {.anchor = anchor, .z = -3}), {0, short_y}, {0, tall_y}));
        return background_.back();
    };
    add_piece("r_bg_top.png", ANCHOR_BOTTOM_LEFT, 63.5f, 78.5f);
    add_piece("r_bg30.png", ANCHOR_BOTTOM_LEFT, 49.5f, 49.5f);
    // On the short pad this strip would run into the top piece at 63.5, hence its entry in
    // tall_only_ and the same position for both heights.
    tall_only_.push_back(add_piece("r_bg30.png", ANCHOR_BOTTOM_LEFT, 64, 64));
    add_piece("r_bg30.png", ANCHOR_TOP_LEFT, 0.5f, 0.5f);
    tall_only_.push_back(add_piece("r_bg30.png", ANCHOR_TOP_LEFT, -14, -14));
    // Strips hang from their top edge, 14.5 apart. The fifth starts at -13.5 - 58 = -71.5 and ends
    // at -86 on the short pad, or runs from -86.5 to -101 on the tall one. Either way a gap of 4
    // remains above the bottom piece at -90 or -105, and the last strip, scaled to 4 / 14.5, fills
    // it.
    for (int i = 0; i < 5; ++i) add_piece("r_bg30.png", ANCHOR_TOP_LEFT, -13.5f - 14.5f * i, -28.5f - 14.5f * i);
    add_piece("r_bg_bottom.png", ANCHOR_TOP_LEFT, -90, -105);
    // Only as high as the gap that it closes: in battle the pad is translucent, and an overlap would show as a band.
    add_piece("r_bg30.png", ANCHOR_BOTTOM_LEFT, -90, -105)->set_scale_y(4 / 14.5f);
}

void R_InfoPad::add_exits() {
    constexpr int Z = -2;
    const float right = panel_->width();

    IMGButton* exit = add_imgbutton(panel_, BUTTON_INFOPAD_EXIT, "actinfoexit.png", {});
    exit->set_z(Z);
    exit->set_adjust_rect_size(10, 10);
    place(exit, {right - 8, SHORT - 15}, {right - 8, TALL - 15});
    const bool korean = g_cur_lang == LANG_KO;
    back_to_battle_bubble =
        add_bubble(exit, g_lang_txt[TXT_GUIDE_BACK_TO_BATTLE],
                   {.at = {-80, korean ? 21 : 23},
                    .flip_x = true,
                    .picture_scale = korean ? 0.76f : 0.7f,
                    .text_at = {by_lang<float>({.en = -50, .ch = -50, .jp = -60, .ko = -67.5f}), -1}});

    // Four large areas around the panel carry the same button type as the exit, so a touch beside
    // the pad counts as a press on it. Both pairs are centred on y = 25, as (356 - 306) / 2 and
    // (370 - 320) / 2 agree, so just the upper and lower ones move with the height.
    add_close_area(panel_, BUTTON_INFOPAD_EXIT, {-165, 25}, 6.5f, Z);
    add_close_area(panel_, BUTTON_INFOPAD_EXIT, {right + 165, 25}, 6.5f, Z);
    place(add_close_area(panel_, BUTTON_INFOPAD_EXIT, {}, 8, Z), {right / 2, 356}, {right / 2, 370});
    place(add_close_area(panel_, BUTTON_INFOPAD_EXIT, {}, 8, Z), {right / 2, -306}, {right / 2, -320});
}

void R_InfoPad::add_corner_buttons() {
    const auto add_corner_button = [this](int type, int caption, float below_top) {
        const CoveredButton covered = CoveredButton::add(panel_, type, "r_button_s.png");
        covered.button->set_z(1);
        add_label(covered.button, g_lang_txt[caption], {.scale = g_cur_lang == LANG_EN ? 0.748f : 0.68f});
        place(covered.button, {32, SHORT - below_top}, {32, TALL - below_top});
        return covered;
    };
    delete_ = add_corner_button(BUTTON_INFOPAD_DELHERO, TXT_DELETE, 23.5f);
    delete_.button->set_adjust_rect_size(6, 6);
    upgrade_ = add_corner_button(BUTTON_INFOPAD_UPGRADEHERO, TXT_UPGRADE, 45.5f);
    upgrade_.button->set_adjust_rect_size(16, 10);

    available_bubble_ = add_bubble(
        upgrade_.button, g_lang_txt[TXT_AVAILABLE],
        {.at = {40, 23},
         .picture_scale = g_cur_lang == LANG_KO ? 0.55f : 0.48f,
         .text_at = by_lang<engine::Vec2>({.en = {-36, -3}, .ch = {-36, -3}, .jp = {-39, -1.5}, .ko = {-45.5, -3}})});
    if (g_cur_lang == LANG_JP) available_bubble_->set_txt_scale(0.7f);
}

void R_InfoPad::add_heading() {
    // Fully transparent at the start, so the bar shows no frame; it is there for its two
    // explanations, whose positions are shifted here to suit the heading.
    grade_instruction_bar_ = panel_->add_child(create_plain_bar("rangebg.png"), 1);
    grade_instruction_bar_->set_opacity(0);
    grade_instruction_bar_->reset_txt1_pos(-40, -15);
    grade_instruction_bar_->reset_txt2_pos(10, -15);
    place(grade_instruction_bar_, {163, SHORT - 60}, {163, TALL - 60});

    portrait_ = place(panel_->add_child(engine::Node::create()), {85, 102}, {85, 117});
    const Look level_look{.scale = 0.86f, .color = COLOR_GOLD, .font = lang_is_chinese() ? nullptr : DIGITS_FONT};
    level_ = place(add_label(panel_, "", level_look), {167, 119}, {167, 134});
    const float name_x = by_lang<float>({.en = 157, .ch = 162, .jp = 157, .ko = 162});
    name_ = place(add_label(panel_, "", {.scale = g_lang_num[0] * 1.1f}), {name_x, 102}, {name_x, 117});
    grade_ = place(add_label(panel_, "", {.scale = 0.9f, .font = DIGITS_FONT}), {0, 103}, {0, 118});
}

void R_InfoPad::add_experience() {
    // Moving this one node by 15 between the heights carries the caption, value, bar and button
    // along, so none of them needs a place call.
    exp_group_ = place(panel_->add_child(engine::Node::create()), {0, 71}, {0, 86});
    add_label(exp_group_, lang_is_chinese() ? g_lang_txt[TXT_EXP] : "EXP",
              {.at = {22, 0}, .scale = 0.68f, .color = COLOR_GOLD, .font = lang_is_chinese() ? nullptr : DIGITS_FONT});
    exp_value_ = add_label(exp_group_, "", {.at = {51, 0}, .font = COUNT_FONT});
    exp_frame_ = add_sprite(exp_group_, "expbar_border.png", {.at = {72, 0}, .anchor = ANCHOR_LEFT});
    exp_fill_ =
        add_sprite(exp_frame_, "expbar_index.png", {.at = {2, exp_frame_->height() / 2}, .anchor = ANCHOR_LEFT});
    // The frame is anchored at its left, so x + width is its right edge. With a frame 60 wide, the
    // button lands at 72 + 60 + 13 = 145.
    buy_level_button_ = add_imgbutton(exp_group_, BUTTON_INFOPAD_BUYLEVEL, "r_button_ss.png",
                                      {exp_frame_->x() + exp_frame_->width() + 13, 3});
    buy_level_button_->set_adjust_rect_size(10, 10);
}

void R_InfoPad::add_descriptions() {
    constexpr Description::Room TWO_LINES{.style = reset_label_style, .lines = 2};
    // Of the three strips, this one alone moves: it is 18 higher on the tall pad, where the
    // variant strip and its arrow take the space below it. The other two keep one place because
    // they are listed as tall-only.
    engine::Sprite* type_strip = place(add_sprite(attribute_group_, "txtbar1.png"), {113, 44.5}, {113, 62.5});
    type_description_ = {add_small_print(type_strip, {3, 15}), TWO_LINES};

    engine::Sprite* variant_strip = add_sprite(attribute_group_, "txtbar1.png", {.at = {113, 31}});
    variant_description_ = {add_small_print(variant_strip, {3, 13}), TWO_LINES};
    add_sprite(variant_strip, "arrow_green.png", {.at = {variant_strip->width() / 2, 30}})->set_rotation(90);

    engine::Sprite* extra_strip = add_sprite(attribute_group_, "txtbar3.png", {.at = {113, 6.8}});
    // The three labels of this strip begin at the same x of 3 and are empty so far. Whoever fills
    // more than one must set them side by side, or they are drawn over each other.
    extra_attr_text_ = add_small_print(extra_strip, {3, 1});
    extra_attr_grade_ = add_label(extra_strip, "",
                                  {.at = {3, 1.5}, .anchor = ANCHOR_BOTTOM_LEFT, .scale = 0.612f, .font = DIGITS_FONT});
    extra_attr_max_ = add_small_print(extra_strip, {3, 1});

    refresh_attr_button_ =
        add_imgbutton(attribute_group_, BUTTON_INFOPAD_REFRESH_ATTRIBUTE, "r_button_ss2.png", {206, 6.8});
    refresh_attr_button_->set_adjust_rect_size(10, 10);
    // The labels and the arrow go with these strips as their children. The refresh button is a
    // child of the group and isn't listed here, so its visibility has to be set separately.
    tall_only_.insert(tall_only_.end(), {variant_strip, extra_strip});
}

// Builds a bar and sets its cell for both heights but doesn't attach it, so that
// add_attribute_bars can choose which bars go on the pad at once.
R_InfoPad::Bar R_InfoPad::make_bar(const BarLook& look, int column, int line) {
    TouchBar* bar =
        TouchBar::touchbar_create(look.type, "touchbar.png", g_lang_txt[look.info], g_lang_txt[look.second_info]);
    place(bar, bar_position(column, line, SHORT), bar_position(column, line, TALL));
    add_attribute_bar_ico(bar, look.icon, g_lang_txt[look.name]);
    if (look.type == TB_TYPE_TWO_TEXTS) return {bar, add_attribute_bar_right_txt(bar, 42)};
    // The second explanation decides about the grade: a bar whose text explains grades gets a
    // grade label. The range bar names TXT_RANGE_INFO there, so its last member is null.
    const bool graded = look.second_info == TXT_ATTRIBUTE_GRADE_INFO;
    return {bar, add_attribute_bar_value(bar), graded ? add_attribute_bar_ev(bar) : nullptr};
}

void R_InfoPad::add_attribute_bars() {
    // Of these two families, a refresh attaches the one bar that fits the unit.
    attack_bars_[ATTACK_TYPE_PHY] = make_bar({1, "att_phy.png", TXT_ATT, TXT_PHYSICAL_ATTACK_INFO}, 0, 0);
    attack_bars_[ATTACK_TYPE_MAGIC] = make_bar({1, "att_magic.png", TXT_ATT, TXT_MAGIC_ATTACK_INFO}, 0, 0);
    attack_bars_[ATTACK_TYPE_PRAY] = make_bar({1, "att_pray.png", TXT_ATT, TXT_PRAY_ATTACK_INFO}, 0, 0);
    defence_bars_[ARMY_TYPE_PHY] = make_bar({1, "def_phy.png", TXT_DEF, TXT_PHYSICAL_ARMOR_INFO}, 1, 0);
    defence_bars_[ARMY_TYPE_LIGHT] = make_bar({2, "def_normal.png", TXT_DEF, TXT_LIGHT_ARMOR_INFO}, 1, 0);
    defence_bars_[ARMY_TYPE_MAGIC] = make_bar({2, "def_magic.png", TXT_DEF, TXT_MAGIC_ARMOR_INFO}, 1, 0);
    defence_bars_[ARMY_TYPE_BUILDING] = make_bar({2, "def_building.png", TXT_DEF, TXT_BUILDING_ARMOR_INFO}, 1, 0);

    life_bar_ = make_bar({3, "stamina.png", TXT_STR, TXT_STR_INFO}, 0, 1);
    speed_bar_ = make_bar({4, "speed.png", TXT_SPEED, TXT_SPEED_INFO}, 1, 1);
    critical_bar_ = make_bar({5, "critical.png", TXT_CRIT}, 0, 2);
    wisdom_bar_ = make_bar({6, "intelligence.png", TXT_WISE, TXT_WISE_INFO}, 1, 2);
    range_bar_ = make_bar({7, "att_range.png", TXT_RANGE, TXT_RANGE_INFO, TXT_RANGE_INFO}, 0, 3);
    aura_bar_ = make_bar({TB_TYPE_TWO_TEXTS, "lightring.png", TXT_AURA}, 1, 3);
    // The attack and defence bars are missing here because three of the former share cell (0, 0)
    // and four of the latter (1, 0); attaching them all would pile them up.
    for (const Bar* fixed : {&life_bar_, &speed_bar_, &critical_bar_, &wisdom_bar_, &range_bar_, &aura_bar_}) {
        attribute_group_->add_child(fixed->bar, 1);
    }
    // Sits below the last row of bars, whose y is 18.5 - 48 = -29.5 on the short pad and -9.7 - 48
    // = -57.7 on the tall one. A change to bar_position has to be matched here.
    place(add_sprite(attribute_group_, "yellowline.png", {.anchor = ANCHOR_BOTTOM_LEFT, .z = 1}), {8, -43}, {8, -69});
}

void R_InfoPad::add_skill_and_state() {
    const auto add_long_bar = [this](const char* icon, int name, float short_y, float tall_y) {
        TouchBar* bar = attribute_group_->add_child(create_plain_bar("touchbar_long.png"), 1);
        place(bar, {81.5, short_y}, {81.5, tall_y});
        add_attribute_longbar_ico(bar, icon, g_lang_txt[name]);
        return Bar{bar, add_attribute_bar_right_txt(bar, 50)};
    };
    skill_bar_ = add_long_bar("skill.png", TXT_PASSIVE, -54.5f, -81);
    skill_alert_bubble = add_bubble(
        skill_bar_.bar, g_lang_txt[TXT_CLICK_FOR_DETAIL],
        {.at = {-33, 15},
         .flip_x = true,
         .picture_scale = 0.58f,
         .text_at = by_lang<engine::Vec2>({.en = {-52, -3}, .ch = {-52, -3}, .jp = {-50.5, -1}, .ko = {-33, -3}})});
    if (g_cur_lang == LANG_JP) skill_alert_bubble->set_txt_scale(0.72f);

    state_bar_ = add_long_bar("stat_ico.png", TXT_STATUS, -79.5f, -99.5f);
    // The status has one explanation, so both texts get it; otherwise the second would stay blank
    // from create_plain_bar.
    state_bar_.bar->reset_txt1(g_lang_txt[TXT_STATUS_INFO]);
    state_bar_.bar->reset_txt2(g_lang_txt[TXT_STATUS_INFO]);

    change_skill_ = CoveredButton::add(attribute_group_, BUTTON_INFOPAD_CHANGESKILL, "r_button_mid.png");
    place(change_skill_.button, {172, -55}, {172, -80});
    add_label(change_skill_.button, g_lang_txt[TXT_CHANGE_SKILL], {.scale = pad_text_scale()});
}

void R_InfoPad::add_card_state_button() {
    card_state_ = CoveredButton::add(attribute_group_, BUTTON_INFOPAD_CHANGECARDSTAT, "r_button_mid.png");
    // The same y as the state bar at either height, -79.5 and -99.5, so the two form one row; move
    // them together.
    IMGButton* button = place(card_state_.button, {172, -79.5}, {172, -99.5});
    card_state_caption_ = add_label(button, "", {.scale = pad_text_scale()});
    cure_price_ = PriceTag::add(button, {-3, 0}, {3, 0});
    to_camp_arrow_ = add_sprite(button, "arrow_green.png");
    to_battle_arrow_ = add_sprite(button, "arrow_red.png");

    // One of these four looks is picked. Those for Japanese and Korean carry their text scale,
    // while English and Chinese get theirs from the set_txt_scale call below, so a change of text
    // size has two places to go.
    to_battle_bubble = add_bubble(
        button, g_lang_txt[TXT_GUIDE_TO_BATTLE],
        by_lang<BubbleLook>({
            .en = {.at = {52, -16}, .flip_y = true, .picture_scale = 0.6f, .text_at = {-52, -13}},
            .ch = {.at = {52, -16}, .flip_y = true, .picture_scale = 0.55f, .text_at = {-50, -14}},
            .jp = {.at = {78, -15}, .flip_y = true, .picture_scale = 0.65f, .text_at = {-60, -9}, .text_scale = 0.75f},
            .ko =
                {.at = {78, -15}, .flip_y = true, .picture_scale = 0.65f, .text_at = {-58.5, -9}, .text_scale = 0.72f},
        }));
    if (!lang_is_jp_or_ko()) to_battle_bubble->set_txt_scale(lang_is_chinese() ? 0.8f : 0.85f);
}

void R_InfoPad::add_recruit_button() {
    recruit_ = CoveredButton::add(attribute_group_, BUTTON_INFOPAD_BUYROCK, "r_button_big.png");
    IMGButton* button = place(recruit_.button, {108, -84}, {108, -104});
    recruit_keeper_ = button;
    recruit_caption_ = add_label(button, "", {.scale = pad_text_scale()});
    recruit_price_ = PriceTag::add(button);
    click_to_buy_bubble_ =
        add_bubble(button, g_lang_txt[TXT_CLICK_TO_BUY],
                   {.at = {65, -28.5},
                    .flip_y = true,
                    .picture_scale = 0.7f,
                    .text_at = g_cur_lang == LANG_KO ? engine::Vec2{-38, -16.5} : engine::Vec2{-52, -15}});
}

void R_InfoPad::add_equipment() {
    const bool korean = g_cur_lang == LANG_KO;

    change_eq_ = CoveredButton::add(panel_, BUTTON_INFOPAD_CHANGEEQ, "r_button_s.png");
    place(change_eq_.button, {245, SHORT - 23.5}, {245, TALL - 23.5})->set_adjust_rect_size(6, 6);
    add_label(change_eq_.button, g_lang_txt[TXT_CHANGE_EQUIPMENT], {.scale = g_cur_lang == LANG_EN ? 0.748f : 0.6f});

    eq_button_ = add_imgbutton(panel_, BUTTON_INFOPAD_BUYORLEVELUPEQ, "r_button_big.png", {296, -72});
    eq_button_caption_ = add_label(eq_button_, "");
    eq_hammer_ = add_sprite(eq_button_, "hammer.png", {.at = {korean ? 26 : 21, 5}});
    eq_price_ = PriceTag::add(eq_button_);

    eq_frame_ = add_sprite(panel_, "eq_border.png", {.at = {301, 99}});
    eq_name_ =
        add_label(panel_, "", {.at = {korean ? 306.5 : 301, 68}, .scale = korean ? 1 : 1.05f, .color = COLOR_GOLD});
    engine::Sprite* strip = add_sprite(panel_, "txtbar2.png", {.at = {303, 48}});
    engine::Label* description = add_small_print(strip, {lang_is_jp_or_ko() ? 1.5 : 3, 10});
    if (lang_is_jp_or_ko()) description->set_scale(0.65f);
    eq_description_ = {description,
                       {.style = reset_label_style_short_eq_instruction, .lines = 2, .spare_width = 1.09f}};

    float row_y = 23;
    // Rows go down from 23 in steps of 16: 23, 7 and so on. next_box is a sibling of the row, not
    // its child, so hiding or moving a row doesn't take the box along.
    for (EqRow& line : eq_rows_) {
        line.row = add_sprite(panel_, "touchbar.png", {.at = {274, row_y}});
        line.next_box =
            add_sprite(panel_, g_cur_lang == LANG_CH ? "nextbar_ch.png" : "nextbar.png", {.at = {274 + 78, row_y}});
        row_y -= 16;
    }
    eq_note_ = add_label(panel_, "",
                         {.at = {249, by_lang<float>({.en = -37, .ch = -37, .jp = -33, .ko = -31})},
                          .anchor = ANCHOR_BOTTOM_LEFT,
                          .scale = pad_text_scale() * (korean ? 0.8f : 0.86f),
                          .color = COLOR_GOLD});
}

// Fakes an outline with four black copies shifted by `outline` and a cream one in the middle. At
// {195, 30} with outline 1, the black ones stand at x 196 and 194 and at y 31 and 29. A new text
// must be set on all five, and they start at opacity 0, so they also have to be made visible
// together.
R_InfoPad::OutlinedLabel R_InfoPad::add_outlined_label(engine::Vec2 at, float outline, const char* font) {
    const auto add_copy = [&](engine::Vec2 shift, engine::Color color) {
        return add_label(panel_, "", {.at = at + shift * outline, .color = color, .opacity = 0, .z = 2, .font = font});
    };
    // Braced initialisers are evaluated left to right, so the cream copy is added last. All five
    // share z = 2, so adding it earlier could put black copies over it.
    return {add_copy({1, 0}, engine::BLACK), add_copy({-1, 0}, engine::BLACK), add_copy({0, 1}, engine::BLACK),
            add_copy({0, -1}, engine::BLACK), add_copy({0, 0}, COLOR_CREAM)};
}

// Makes one bar per buff type and keeps it in buf_bar_ under that type, without attaching it to a
// parent. The slot of BUFF_TYPE_NONE isn't filled, so a reader must rule out that type before
// using the entry.
void R_InfoPad::buf_bar_init() {
    for (int kind = BUFF_TYPE_NONE + 1; kind < BUFF_TYPE_COUNT; ++kind) {
        TouchBar* bar = create_plain_bar(BUFF_ICONS[kind]);
        bar->set_scale(0.6f);
        bar->set_adjust_rect_size(10, 15);
        buf_bar_[kind] = bar;
    }
}
