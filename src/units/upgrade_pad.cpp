/*
 * Shows the variants of focus_rock side by side and sells them. One pad is kept in g_upgrade_pad;
 * upgrade_pad_show detaches it, refreshes it from focus_rock, attaches it to the given parent and
 * starts the title's animation. The pad stores nothing about the unit, so what it displays is only
 * as fresh as the last reset. A click on an upgrade works out the price anew, takes payment,
 * changes the unit, commits the change and hides the pad.
 */
#include "units/upgrade_pad.h"

#include "battle/rules/focus.h"
#include "battle/rules/rock.h"
#include "engine/log.h"
#include "menus/card_actions.h"
#include "menus/saved_change.h"
#include "services/storage/xdb.h"
#include "shell/ui/img_button.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/text_format.h"
#include "units/extra_attributes.h"
#include "units/sub_types.h"

// This reference keeps the pad alive while it hangs on no parent, so hiding only detaches it and
// the next show reuses it.
engine::Ref<UPGRAD_Pad> g_upgrade_pad;

namespace {

namespace act = engine::act;

constexpr float PAD_LEFT = -195;
constexpr float COLUMN_X = 96;
// From a column's middle.
constexpr float TEXT_X = -62;
constexpr engine::Vec2 BUTTON_AT{0, -74};

bool has_variant(int A_or_B) {
    return A_or_B == VARIANT_A ? check_rock_sub_type_A_exist(focus_rock) : check_rock_sub_type_B_exist(focus_rock);
}

// The existence test has to come first. A missing variant reads as SUB_TYPE_NONE, which equals the
// sub_type of a unit that was never upgraded, and would otherwise count as chosen.
bool is_chosen(int A_or_B) {
    return has_variant(A_or_B) && focus_rock->sub_type == _get_rock_sub_type(A_or_B, focus_rock);
}

// Both the price tag and the purchase take their price from here, so the player is charged the
// amount and currency that the pad displays.
Price upgrade_price(int A_or_B) {
    const int amount = get_rock_sub_type_upgrade_price(A_or_B, focus_rock);
    return get_rock_sub_type_upgrade_cost_gem_or_gold(A_or_B, focus_rock) ? in_gold(amount) : in_gems(amount);
}

// Each name stands a little left of its column's middle, to leave room for the grade.
float name_x(int A_or_B, bool lone_column) {
    if (lone_column) return by_lang<float>({.en = -14, .ch = -14, .jp = -19, .ko = -10});
    // In Japanese this gives -14 - 5 = -19 for the first column and -12 - 5 = -17 for the second.
    return (A_or_B == VARIANT_A ? -14 : -12) - (g_cur_lang == LANG_JP ? 5 : 0);
}

engine::Label* add_note(engine::Node* column, const char* text, float at_y) {
    return add_label(
        column, text,
        {.at = {TEXT_X, at_y}, .anchor = ANCHOR_BOTTOM_LEFT, .scale = pad_text_scale(), .color = COLOR_CREAM});
}

Description add_description(engine::Node* column, float at_y, int lines) {
    return {add_note(column, "", at_y),
            {.style = reset_label_style_short_for_upgrade_pad, .lines = lines, .spare_width = 1.06f}};
}

PriceTag add_caption_and_price(IMGButton* button, int caption) {
    add_label(button, g_lang_txt[caption], {.at = {0, 5}, .scale = pad_text_scale()});
    return PriceTag::add(button);
}

// Opens the node sideways: its width starts at 0 while its height is already at full scale, and
// after 0.3 s it widens within 0.15 s. Earlier actions are stopped so that two runs can't fight
// over the scale. The given scale is the one at which the node comes to rest on both axes.
void unroll(engine::Node* node, float scale) {
    node->stop_all_actions();
    node->set_scale(0, scale);
    node->run_action(act::sequence({act::wait(0.3f), act::scale_to(0.15f, scale)}));
}

}  // namespace

UPGRAD_Pad* UPGRAD_Pad::upgrade_pad_create() {
    UPGRAD_Pad* pad = engine::make<UPGRAD_Pad>();
    pad->upgrade_pad_init();
    return pad;
}

UPGRAD_Pad::UPGRAD_Pad() { engine::log("new UPGRRAD_Pad\n"); }

void UPGRAD_Pad::upgrade_pad_init() {
    add_pad_backdrop(this);
    add_background();
    // Two passes place four areas, left, right, below and above the pad. They share the exit
    // button's type, so a tap beside the pad acts like a tap on the exit picture.
    for (const float side : {-1.0f, 1.0f}) {
        add_close_area(this, BUTTON_UPGRADEPAD_EXIT, {360 * side, 0}, 6.5f);
        add_close_area(this, BUTTON_UPGRADEPAD_EXIT, {0, 325 * side}, 8);
    }
    add_imgbutton(this, BUTTON_UPGRADEPAD_EXIT, "actinfoexit.png", {187, 110})->set_adjust_rect_size(10, 10);
    // The order must match VariantSlot, because columns_ is indexed with VARIANT_A and VARIANT_B
    // directly.
    columns_ = {add_column(BUTTON_UPGRADEPAD_A), add_column(BUTTON_UPGRADEPAD_B)};
    add_title_and_hints();
}

void UPGRAD_Pad::add_background() {
    const auto add_piece = [this](const char* frame, engine::Vec2 anchor, float at_y) {
        return add_sprite(this, frame, {.at = {PAD_LEFT, at_y}, .anchor = anchor});
    };
    add_piece("up_bg1.png", ANCHOR_TOP_LEFT, 125);
    add_piece("up_bg1.png", ANCHOR_BOTTOM_LEFT, -125)->set_flip_y(true);
    add_piece("up_bg2.png", ANCHOR_TOP_LEFT, 105);
    add_piece("up_bg2.png", ANCHOR_BOTTOM_LEFT, -105);
    // Each pass lays a piece and its mirror image about the middle line. At -0.5 one piece grows
    // upward from -0.5 and the other downward from 0.5, so the two overlap by one unit in the
    // middle and leave no gap.
    for (const float at_y : {-0.5f, 24.0f, 48.5f, 73.0f}) {
        add_piece("up_bg2.png", ANCHOR_BOTTOM_LEFT, at_y);
        add_piece("up_bg2.png", ANCHOR_TOP_LEFT, -at_y);
    }
}

UPGRAD_Pad::Column UPGRAD_Pad::add_column(int upgrade_button_type) {
    // These nodes are built once and then kept; a refresh changes their texts, places, scales and
    // visibility. Only the icon is built anew, which is why it has a holder of its own.
    Column column;
    engine::Node* node = column.node = add_child(engine::Node::create());
    add_sprite(node, "bigmenu_bg.png", {.at = {0, 28}, .color = {33, 24, 24}})->set_scale(2.9f, 4.84f);
    column.icon_holder = node->add_child(engine::Node::create());
    column.icon_holder->set_position(0, 70.5f);
    column.name = add_label(node, "", {.at = {0, 29.5}});
    column.grade = add_label(node, "", {.at = {0, 30.6}, .scale = 0.9f, .font = DIGITS_FONT});
    column.instruction = add_description(node, -2, 3);

    // Grouping the notes under one node lets reset_column switch them all with a single call. The
    // refresh button hangs on the column itself and is switched separately.
    engine::Node* notes = column.owned_notes = node->add_child(engine::Node::create());
    reset_label_style_one_line_KO(add_note(notes, g_lang_txt[TXT_ALREADY_UPGRADED], -2), pad_text_scale());
    column.attribute = add_note(notes, "", -17);
    column.attribute_grade = add_label(
        notes, "", {.at = {TEXT_X, -17}, .anchor = ANCHOR_BOTTOM_LEFT, .scale = pad_text_scale(), .font = DIGITS_FONT});
    add_description(notes, -32, 1).set_text(g_lang_txt[TXT_CLICK_TO_REFRESH_EXTRA_ATTR]);

    column.refresh_button = add_imgbutton(node, BUTTON_UPGRADEPAD_REFRESH_ATTRIBUTE, "r_button_big.png", BUTTON_AT);
    column.refresh_price = add_caption_and_price(column.refresh_button, TXT_GET_OR_REFRESH);

    // This button shares BUTTON_AT with the refresh button. That works because reset_column never
    // shows both: one needs the variant to be chosen, the other needs it not to be.
    column.upgrade = CoveredButton::add(node, upgrade_button_type, "r_button_big.png", BUTTON_AT);
    column.upgrade.cover->set_scale(1.1f);
    column.upgrade_price = add_caption_and_price(column.upgrade.button, TXT_UPGRADE_CONFIRM);

    // As a child of the upgrade button, the pointer moves and disappears together with it.
    column.level_pointer = column.upgrade.button->add_child(GuidePointer::guidepointer_create(POINTERBOX2, ""));
    column.level_pointer->set_position(0, 22);
    column.level_pointer->set_txt_scale(0.75f);
    column.level_pointer->set_txt_pos(by_lang<float>({.en = -43.8f, .ch = -43.8f, .jp = -30, .ko = -35}), -3);
    return column;
}

void UPGRAD_Pad::add_title_and_hints() {
    constexpr engine::Vec2 TITLE_AT{PAD_LEFT, 126};
    title_banner_ = add_sprite(this, "green_title.png", {.at = TITLE_AT, .anchor = ANCHOR_BOTTOM_LEFT});
    title_ = add_label(this, g_lang_txt[TXT_UPGRADE_CHOICE],
                       {.at = TITLE_AT + engine::Vec2{5, 5}, .anchor = ANCHOR_BOTTOM_LEFT});

    const auto add_hint = [this](int text, float korean_x, float at_y) {
        const float scale = pad_text_scale() * 0.95f;
        const Look look{.at = {g_cur_lang == LANG_KO ? korean_x : 0, at_y}, .scale = scale, .color = COLOR_CREAM};
        reset_label_style_one_line_KO(add_label(this, g_lang_txt[text], look), scale);
    };
    add_hint(TXT_EXTRA_ATTR_HINT_1, 23, -103);
    add_hint(TXT_EXTRA_ATTR_HINT_2, 20, -115);
}

void UPGRAD_Pad::button_upgrade_set_enabled(int A_or_B, bool enable) { columns_[A_or_B].upgrade.set_enabled(enable); }

void UPGRAD_Pad::reset_upgrade_pad() {
    reset_column(VARIANT_A);
    reset_column(VARIANT_B);
    reset_attribute_label();
}

void UPGRAD_Pad::reset_column(int A_or_B) {
    const Column& column = columns_[A_or_B];
    const bool exists = has_variant(A_or_B);
    const bool chosen = is_chosen(A_or_B);
    column.node->set_visible(exists);
    column.instruction.label()->set_visible(!chosen);
    column.owned_notes->set_visible(chosen);
    // A unit that has one variant still gets the upgrade button in the other's column, and buying
    // there replaces the first, since sub_type holds a single value.
    column.upgrade.button->set_visible(exists && !chosen);
    column.refresh_button->set_visible(chosen);
    // Visibility is settled before this return, so a variant that the type lacks leaves nothing on
    // display from the unit shown before.
    if (!exists) return;

    const bool lone = get_rock_sub_type_num(focus_rock) == 1;
    // A lone variant moves to the pad's middle whichever slot it fills: a type with only the
    // second one gets x = 0 instead of 96.
    column.node->set_x(lone ? 0 : A_or_B == VARIANT_A ? -COLUMN_X : COLUMN_X);
    // The old picture goes first, or the icons of successive units would pile up. Without a file
    // name the holder stays empty.
    column.icon_holder->remove_all_children();
    if (const char* frame = get_rock_sub_type_ico_file(A_or_B, focus_rock)) add_unit_picture(column.icon_holder, frame);

    column.name->set_x(name_x(A_or_B, lone));
    column.name->set_text(get_rock_sub_type_name(A_or_B, focus_rock));
    reset_label_style_one_line_KO(column.name, 1);
    show_grade(column.grade, get_rock_sub_type_ev(A_or_B, focus_rock));
    // The grade is set against the name's right edge, so the name needs its final text, place and
    // style first, and the grade its text. With that edge at 20 and a grade 10 wide, x becomes 20
    // + 5 - 1 = 24, or 22 in Korean.
    column.grade->set_x(column.name->bounding_box().right() + column.grade->width() / 2 -
                        (g_cur_lang == LANG_KO ? 3 : 1));
    column.instruction.set_text(get_rock_sub_type_instruction(A_or_B, focus_rock));

    reset_upgrade_price_txt(A_or_B);
    reset_refresh_price_txt(A_or_B);
    reset_pointer_and_if_enable(A_or_B);
}

void UPGRAD_Pad::reset_upgrade_price_txt(int A_or_B) { columns_[A_or_B].upgrade_price.show(upgrade_price(A_or_B)); }

void UPGRAD_Pad::reset_refresh_price_txt(int A_or_B) {
    // The cost of a new extra attribute follows the variant's grade, not the unit's level or its
    // present attribute.
    columns_[A_or_B].refresh_price.show(get_extra_attr_price(get_rock_sub_type_ev(A_or_B, focus_rock)));
}

void UPGRAD_Pad::reset_pointer_and_if_enable(int A_or_B) {
    const int unlock_level = get_rock_sub_type_unlock_level(A_or_B, focus_rock);
    // The unlock level itself is enough: with 5 required, a unit at level 4 is locked and one at
    // level 5 is not.
    const bool locked = focus_rock->level < unlock_level;
    button_upgrade_set_enabled(A_or_B, !locked && !is_chosen(A_or_B));

    GuidePointer* pointer = columns_[A_or_B].level_pointer;
    pointer->reset_txt(format_tmp(g_cur_lang == LANG_KO ? "%s %d" : "%s%d", g_lang_txt[TXT_NEED_LEVEL], unlock_level));
    pointer->set_visible(locked);
    if (!locked) return;
    // The pointer starts invisible at scale 0 and pops up after 0.7 s. When the pad opens, that is
    // after the title has unrolled, which takes 0.3 + 0.15 = 0.45 s.
    pointer->set_scale(0);
    pointer->run_action(act::sequence({act::wait(0.7f), act::scale_to(0.15f, 1)}));
}

void UPGRAD_Pad::reset_attribute_label() {
    // Without a chosen variant the labels keep their old text, which does no harm because
    // reset_column hides the notes that hold them. Past this line one variant is chosen, so ruling
    // out the first leaves the second.
    if (!focus_rock || (!is_chosen(VARIANT_A) && !is_chosen(VARIANT_B))) return;
    const Column& column = columns_[is_chosen(VARIANT_A) ? VARIANT_A : VARIANT_B];
    const int id = focus_rock->extra_attribute_id;
    // Cleared up front because two of the paths below return without setting a grade: an id out of
    // range and a unit without an extra attribute.
    column.attribute_grade->set_text("");
    // The id indexes extra_attr_info further down, so it is checked against both ends first.
    if (id < EXTRA_ATTR_NO || id > EXTRA_ATTR_LAST) {
        engine::log("Error, reset_attribute_lable focus_rock->extra_attribute_id out of range\n");
        column.attribute->set_text("");
        return;
    }
    const int value = focus_rock->extra_attribute_value;
    column.attribute->set_text(id == EXTRA_ATTR_NO ? g_lang_txt[TXT_NO_EXTRA_ATTR]
                                                   : describe_extra_attr(extra_attr_info[id], value));
    reset_label_style_one_line_KO(column.attribute, pad_text_scale());
    if (id == EXTRA_ATTR_NO) return;

    show_grade(column.attribute_grade, grade_extra_attr(extra_attr_info[id], value));
    if (g_cur_lang == LANG_KO && id == EXTRA_ATTR_CRIT_HARM) {
        engine::log("focus_rock->extra_attribute_id == EXTRA_ATTR_CRIT_HARM\n");
    }
    // Measured last, once the attribute's text and style are final, so that the grade begins where
    // the text ends.
    column.attribute_grade->set_x(laid_out_right(column.attribute));
}

void UPGRAD_Pad::do_title_action() {
    unroll(title_banner_, 1);
    unroll(title_, lang_is_jp_or_ko() ? 0.85f : 1);
}

void upgrade_pad_show(engine::Node* parent) {
    engine::log("upgrade_pad_show is called\n");
    // An early return here leaves a pad that is already open untouched. The pad itself must have
    // been created by now.
    if (!parent || !focus_rock) return;
    // Detached first, because that cancels the animations which the refresh starts.
    g_upgrade_pad->remove_from_parent();
    g_upgrade_pad->reset_upgrade_pad();
    parent->add_child(g_upgrade_pad, 1);
    pop_in_pad(g_upgrade_pad);
    g_upgrade_pad->do_title_action();
}

void upgrade_pad_hide() {
    engine::log("upgrade_pad_hide is called\n");
    if (g_upgrade_pad) g_upgrade_pad->remove_from_parent();
}

// Every check comes before the payment, so each early return leaves the unit and the player's
// money as they were. If the price can't be afforded, the pad also stays open.
void upgrade_button_click(int A_or_B) {
    engine::log("upgrade_button_click is called\n");
    if (!focus_rock) return engine::log("Error, upgrade_button_click focus_rock is NULL\n");
    if (A_or_B != VARIANT_A && A_or_B != VARIANT_B) {
        return engine::log("Error, upgrade_button_click A_or_B out of range\n");
    }
    const int variant = _get_rock_sub_type(A_or_B, focus_rock);
    if (variant == SUB_TYPE_NONE) return engine::log("Error, upgrade_button_click the_sub_type is 0\n");
    const Price price = upgrade_price(A_or_B);
    if (!afford_on_pad(g_upgrade_pad, price)) return;

    // Both objects are made before the first alteration and the commit follows the last one, so
    // the payment, the new variant and the reset attribute all fall between them. The pad needs no
    // refresh afterwards, since upgrade_pad_show does that at the next opening.
    SavedChange change;
    const StoreTransaction purchase;
    pay(price);
    focus_rock->sub_type = variant;
    reset_extra_attr(focus_rock, true);
    commit_unit_change(change);
    upgrade_pad_hide();
}

void upgrade_A_click() { upgrade_button_click(VARIANT_A); }

void upgrade_B_click() { upgrade_button_click(VARIANT_B); }

void upgradepad_button_refresh_attribute_click() {
    engine::log("upgradepad_button_refresh_attribute_click\n");
    ask_to_refresh_extra_attr();
}
