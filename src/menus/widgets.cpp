/*
 * Builds and adjusts small controls for menus and pads. The add functions attach what they make to
 * the given parent and hand back pointers, through which the caller later changes text, state or
 * visibility. The more involved part is fitting text: one function shrinks a single line, and
 * Description wraps a text again and again until it fits.
 */
#include "menus/widgets.h"

#include <algorithm>

#include "battle/view/unit_look.h"
#include "shell/ui/img_button.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/text_format.h"

namespace {

// A glyph that stands left of the one before it begins a new line: x values 0, 10, 20, 0, 10 make
// two. An empty label counts as one line.
int count_lines(const engine::Label& label) {
    int lines = 1;
    for (int index = 1; index < label.glyph_count(); ++index) {
        if (label.glyph(index)->x() < label.glyph(index - 1)->x()) ++lines;
    }
    return lines;
}

}  // namespace

float pad_text_scale() { return g_lang_num[1] * 0.68f; }

void show_grade(engine::Label* label, int grade) {
    label->set_text(format_text("[%s]", get_ev_string(grade)));
    label->set_color(get_ev_color(grade));
}

void fit_to_width(engine::Label* label, float scale, float max_width) {
    // A label 100 wide at scale 0.76 would take 76; with 50 allowed it gets 50 / 100 = 0.5.
    label->set_scale(label->width() * scale > max_width ? max_width / label->width() : scale);
}

// Keeps the label's present scale as full size, so the label has to be scaled before it is handed
// over.
Description::Description(engine::Label* label, Room room) : label_(label), room_(room), full_scale_(label->scale_x()) {}

void Description::set_text(const char* text) const {
    constexpr float WIDENING_STEP = 0.04f;
    constexpr float MAX_WIDENING = 1.5f;  // beyond it the text would be too small to read
    // Each round allows wider lines and shrinks the label to match, so more words fit on a line.
    // With spare_width 1, a widening of 1.24 gives about 0.81 of full size; with 1.2, the size
    // stays full until the widening passes 1.2. If no round fits, the last one stays.
    for (float widening = 1; widening < MAX_WIDENING; widening += WIDENING_STEP) {
        label_->set_text(text);
        room_.style(label_, pad_text_scale(), widening);
        label_->set_scale(full_scale_ * std::min(1.0f, room_.spare_width / widening));
        if (count_lines(*label_) <= room_.lines) return;
    }
}

GuidePointer* add_bubble(engine::Node* parent, const char* text, const BubbleLook& look) {
    GuidePointer* bubble = GuidePointer::guidepointer_create(POINTERBOX, text, look.text_scale);
    bubble->set_position(look.at);
    bubble->set_flip(look.flip_x, look.flip_y);
    bubble->set_bg_scale(look.picture_scale);
    bubble->set_txt_pos(look.text_at.x, look.text_at.y);
    bubble->set_visible(false);
    return parent->add_child(bubble, look.z);
}

CoveredButton CoveredButton::add(engine::Node* parent, int type, const char* frame, engine::Vec2 at) {
    IMGButton* button = add_imgbutton(parent, type, frame, at);
    const CoveredButton covered{button, add_sprite(button, "cannotuse.png", {.z = 1})};
    covered.set_enabled(true);
    return covered;
}

void CoveredButton::set_enabled(bool enabled) const {
    button->set_enable(enabled);
    cover->set_visible(!enabled);
}

const char* currency_icon(Currency currency) { return currency == Currency::GEMS ? "gem.png" : "goldpacket.png"; }

PriceTag PriceTag::add(engine::Node* button, engine::Vec2 icon_at, engine::Vec2 amount_at) {
    return {add_sprite(button, currency_icon(Currency::GEMS), {.at = icon_at, .scale = 0.6f}),
            add_label(button, "", {.at = amount_at, .anchor = ANCHOR_LEFT, .scale = 0.64f, .font = DIGITS_FONT})};
}

void PriceTag::show(Price price) const {
    icon->set_frame(currency_icon(price.currency));
    icon->set_visible(true);
    amount->set_text(format_text("x%d", price.amount));
    amount->set_visible(true);
}

void PriceTag::hide() const {
    icon->set_visible(false);
    amount->set_visible(false);
}

void add_pad_backdrop(engine::Node* pad) {
    pad->add_child(create_dimming_button(BLACKBLOCK, {0, 0}, PRIORITY_BUTTON), -1);
}

IMGButton* add_close_area(engine::Node* parent, int type, engine::Vec2 at, float scale, int z) {
    IMGButton* area = IMGButton::imgbutton_create(type, "rangebg.png", "rangebg.png");
    area->set_position(at);
    area->set_scale_value(scale);
    area->set_opacity(0);
    area->set_play_effect_sound(false);
    area->set_use_short_delay(true);
    return parent->add_child(area, z);
}

void pop_in_pad(engine::Node* pad) {
    // Ends a pop-in that is still running, so that two do not scale the pad at once.
    pad->stop_all_actions();
    pad->set_scale(0.8f);
    pad->run_action(engine::act::scale_to(0.06f, 1));
}

engine::Sprite* add_unit_picture(engine::Node* parent, const char* frame, const Look& look) {
    engine::Sprite* picture = add_sprite(parent, frame, look);
    if (picture) picture->set_flip_x(true);
    return picture;
}
