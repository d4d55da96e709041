// The boxes in which the player confirms a card action.
#include "battle/rules/focus.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_prices.h"
#include "services/storage/economy.h"
#include "shell/ui/infobox.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "shell/ui/text_format.h"

namespace {

// A question short enough to stand on one line in the middle of the strip.
engine::Label* add_one_line_strip(InfoBox& box, const char* text) {
    // The strip is made without a text of its own. The label added next takes that role and is
    // stored in index_txt, and it needs the strip's width to find the middle.
    box.add_text_strip(nullptr);
    box.index_txt = add_label(box.index_bg, text, {.at = {box.index_bg->width() / 2, 50}, .scale = g_lang_num[0]});
    return box.index_txt;
}

void add_price_and_buttons(InfoBox& box, CostCurrency currency, int amount, ButtonType confirm) {
    box.infobox_index_cost_part_init(currency, amount);
    // This only displays the amount. The charge is made by the confirm button's handler, so both
    // must take the price from the same source.
    box.add_exit_button();
    box.add_main_button(confirm, g_lang_txt[TXT_CONTINUE]);
}

void add_magic_find_line(engine::Node* strip, const Rock* unit) {
    const float middle = strip->width() / 2;
    add_sprite(strip, "luckyico.png", {.at = {middle - 19, 42}});
    // Anchored on its left edge, the number starts at the middle and grows to the right, away from
    // the icon.
    add_label(strip, format_text("+%d", get_rock_mf_num(unit)),
              {.at = {middle, 42}, .anchor = ANCHOR_LEFT, .font = DIGITS_FONT});

    const auto add_note = [&](int text, float at_y, engine::Color color) {
        // The notes are set at 0.8 of the language's usual scale, as 1 / 1.25 = 0.8.
        const float scale = g_lang_num[0] / 1.25f;
        const Look look{.at = {middle + (g_cur_lang == LANG_KO ? 20 : 0), at_y}, .scale = scale, .color = color};
        reset_label_style_one_line(add_label(strip, g_lang_txt[text], look), scale);
    };
    // For a unique unit the warning takes the lower line and replaces both notes.
    if (unit && unit->is_unique) return add_note(TXT_UNIQUE_HERO_NO_MAGIC_FIND, 8.5f, COLOR_WARNING);
    // Only English needs two lines for the note.
    if (g_cur_lang == LANG_EN) add_note(TXT_MAGIC_FIND_NOTE_1, 19, engine::WHITE);
    // Stands at the same height in every language; the English first part goes above it, at 19
    // instead of 8.5.
    add_note(TXT_MAGIC_FIND_NOTE_2, 8.5f, engine::WHITE);
}

}  // namespace

void InfoBox::infobox_init_delhero(const char* text) {
    infobox_index_part_init(text);
    add_magic_find_line(index_bg, focus_rock);
    add_exit_button();
    add_main_button(BUTTON_BOX_DELHERO, g_lang_txt[TXT_DELETE]);
}

void InfoBox::infobox_init_uplevelhero(const char* text) {
    add_one_line_strip(*this, text);
    add_price_and_buttons(*this, COST_GEMS, g_price[PRICE_HERO_LEVEL_UP], BUTTON_BOX_UPLEVELHERO);
}

void InfoBox::infobox_init_changeskill(const char* text) {
    infobox_index_part_init(text);
    add_price_and_buttons(*this, COST_GEMS, g_price[PRICE_CHANGE_SPECIAL_ABILITY], BUTTON_BOX_CHANGESKILL);
}

// The price comes from the caller because it depends on the unit's grade, unlike the fixed entries
// used by the level and ability boxes.
void InfoBox::infobox_init_refreshattribute(const char* text, int price) {
    infobox_index_part_init(text);
    add_price_and_buttons(*this, COST_GEMS, price, BUTTON_BOX_REFRESHATTRIBUTE);
}

void InfoBox::infobox_init_cureall(const char* text) {
    engine::Label* question = add_one_line_strip(*this, text);
    if (g_cur_lang == LANG_KO) question->set_x(question->x() + 15);
    reset_label_style_one_line_KO(question, g_lang_num[0]);
    // Cast to whole gold in the same way as in infobox_button_continue_cureall_click, so that the
    // price shown is the price charged.
    add_price_and_buttons(*this, COST_GOLD, static_cast<int>(count_cure_all_price()), BUTTON_BOX_CUREALL);
    set_position(screen_centre());
}
