/*
 * Builds the card of one unit, or an empty slot when there is none. Both factories share the
 * constructor: card_create() finds the unit by page and position and adds its state icon, while
 * showcase_create() takes the unit directly and centres the card. The parts hang on background_,
 * where fade_in() finds them as children. A card is filled when it is made, so later changes to
 * the unit do not show by themselves.
 */
#include "battle/view/card_view.h"

#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/view/unit_look.h"
#include "engine/log.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"
#include "units/equipment.h"

namespace {

// By the number of digits of the level, less one.
struct LevelLayout {
    const char* latin_prefix;
    float chinese_level_x;
    float chinese_word_x;
};

// More digits leave less room: the Latin prefix gets shorter, while in Chinese the number moves
// left and the word right.
constexpr LevelLayout LEVEL_LAYOUTS[] = {{"Level ", 57.5f, 69.3f}, {"  Lv ", 55, 72.7f}, {"Lv ", 53, 76}};

const char* card_stat_icon(int card_stat) {
    if (card_stat == CARD_STAT_INBATTLE) return "card_stat_flg.png";
    // Every state other than in battle or wounded gets the rest icon.
    return card_stat == CARD_STAT_WOUD ? "card_stat_wound.png" : "card_stat_rest.png";
}

engine::Sprite* add_facing_right(engine::Node* parent, const Rock* rock, const Look& look) {
    engine::Sprite* picture = add_sprite(parent, get_rock_animation_file_consider_sub_type(rock), look);
    if (picture) picture->set_flip_x(true);
    return picture;
}

void add_level(engine::Node* background, int level) {
    engine::Label* word = add_label(background, g_lang_txt[TXT_LEVEL]);
    engine::Label* number = add_label(background, "", {.font = COUNT_FONT});
    // Also writes the text into the shared tmp_buf, which has to be read before the next
    // format_tmp() overwrites it.
    set_lv_tmp_buf_for_card(level, number, word);
    number->set_text(tmp_buf);
}

void add_name(engine::Node* background, const Rock* rock) {
    const float scale = g_lang_num[1] * 0.7f;
    engine::Label* name =
        add_label(background, get_rock_final_name(rock),
                  {.at = {8, 2}, .anchor = ANCHOR_BOTTOM_LEFT, .scale = scale, .color = engine::BLACK});
    reset_label_style_one_line(name, scale);
}

}  // namespace

CardSlot* CardSlot::card_create(int page, int position) {
    if (position < 0 || position >= CARDS_PER_PAGE) {
        engine::log("Error,card_create, id out of range\n");
        return nullptr;
    }
    if (page < 0 || page >= CARD_PAGES) {
        engine::log("Error,card_create, n out of range\n");
        return nullptr;
    }
    // With the checks above, the index stays below CARD_PAGES * CARDS_PER_PAGE. Position 1 on page
    // 2 gives 2 * CARDS_PER_PAGE + 1.
    CardSlot* card = engine::make<CardSlot>(g_cardslot[page * CARDS_PER_PAGE + position]);
    // An empty slot has a null unit, whose state cannot be read.
    if (card->card_rock) card->add_state_icon();
    return card;
}

CardSlot* CardSlot::showcase_create(Rock* rock) {
    CardSlot* card = engine::make<CardSlot>(rock);
    card->background_->set_anchor(ANCHOR_CENTRE);
    return card;
}

CardSlot::CardSlot(Rock* rock) : card_rock(rock) {
    // False for a null unit too, so the eq_type lookups below happen only when there is a unit.
    const bool equipped = rock && is_eq_type(rock->eq_type);
    engine::Color ground{225, 225, 224};
    if (rock) ground = equipped ? engine::Color{152, 115, 71} : engine::Color{245, 245, 243};

    background_ = add_sprite(this, rock ? "cardbgenable.png" : "cardbg.png", {.anchor = ANCHOR_BOTTOM_LEFT});
    add_sprite(background_, "eqbg.png", {.at = {65.5, 32}, .color = ground, .z = -1});
    add_sprite(background_, equipped ? get_eq_ico(rock->eq_type) : "noeq.png",
               {.at = {66.5, 32.5}, .scale = equipped ? 0.376f : 1, .z = 1});
    if (rock) add_unit();
}

void CardSlot::add_unit() {
    // The shadow is the unit's own picture in faint black, 4 to the right of and 1.5 above the
    // real one, which is added after it.
    rock_shadow = add_facing_right(
        background_, card_rock, {.at = {6, 21.5}, .anchor = ANCHOR_BOTTOM_LEFT, .color = engine::BLACK, .opacity = 90});
    rock_picture = add_facing_right(background_, card_rock, {.at = {2, 20}, .anchor = ANCHOR_BOTTOM_LEFT});
    add_level(background_, card_rock->level);
    add_name(background_, card_rock);
    card_mask = add_sprite(background_, "cardmask.png", {.at = {4, 20.5}, .anchor = ANCHOR_BOTTOM_LEFT, .opacity = 90});
    card_mask->set_additive(true);
}

void CardSlot::add_state_icon() {
    add_sprite(background_, card_stat_icon(card_rock->card_stat),
               {.at = {background_->width() - 7, 1}, .anchor = ANCHOR_BOTTOM_RIGHT});
}

void CardSlot::fade_in(float seconds) {
    const auto fade = [seconds](engine::Node* part) {
        // Read before it is lowered, so that each part fades back to its own value: the shadow and
        // the mask end at 90, not at full opacity.
        const int opacity = part->opacity();
        part->set_opacity(20);
        part->run_action(engine::act::fade_to(seconds, opacity));
    };
    fade(background_);
    for (engine::Node* part : background_->children()) fade(part);
}

void set_lv_tmp_buf_for_card(int level, engine::Label* level_label, engine::Label* word_label) {
    // Level 7 picks entry 0, 42 entry 1 and 120 entry 2, which gives "Level 7", "  Lv 42" and "Lv
    // 120". Higher levels stay with the last entry.
    const LevelLayout& layout = LEVEL_LAYOUTS[(level > 9 ? 1 : 0) + (level > 99 ? 1 : 0)];
    // Chinese puts its word for "level" after the number, in a label of its own font.
    const bool chinese = lang_is_chinese();
    format_tmp("%s%d", chinese ? "" : layout.latin_prefix, level);
    // Either label may be null; the text is written to tmp_buf in any case.
    if (level_label) {
        level_label->set_anchor(ANCHOR_BOTTOM_LEFT);
        level_label->set_scale(0.8f);
        level_label->set_position(chinese ? engine::Vec2{layout.chinese_level_x, 48} : engine::Vec2{53, 50});
    }
    if (word_label) {
        // In the other languages the prefix already holds the word, so its label is hidden.
        word_label->set_visible(chinese);
        word_label->set_scale(0.68f);
        if (chinese) word_label->set_position(layout.chinese_word_x, 53.5f);
    }
}
