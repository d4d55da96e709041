#include "shell/ui/warning_text.h"

#include <algorithm>

#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"

namespace {

constexpr int UNDER_THE_GLYPHS = -2;

}  // namespace

void mark_as_warning(engine::Label* label, int first, int last) {
    // Narrow at the sides, where the plate meets the words before and after it.
    constexpr engine::Size MARGIN{0.75f, 1};

    last = std::min(last, label->glyph_count() - 1);
    if (first > last) return;
    set_label_part_color(label, first, last, COLOR_WARNING);

    const float left = label->glyph(first)->bounding_box().left() - MARGIN.width;
    const float right = label->glyph(last)->bounding_box().right() + MARGIN.width;
    engine::Sprite* plate =
        add_sprite(label, "policy/plate.png", {.at = {(left + right) / 2, label->height() / 2}, .z = UNDER_THE_GLYPHS});
    plate->set_scale((right - left) / plate->width(), (label->height() + 2 * MARGIN.height) / plate->height());
}

void keep_plate_above(engine::Label* label, float lowest_y) {
    for (engine::Node* child : label->children()) {
        auto* plate = dynamic_cast<engine::Sprite*>(child);
        if (!plate || plate->z() != UNDER_THE_GLYPHS) continue;
        const float top = plate->y() + plate->height() * plate->scale_y() / 2;
        const float bottom =
            std::max(plate->y() - plate->height() * plate->scale_y() / 2, label->to_local({0, lowest_y}).y);
        if (bottom >= top) continue;
        plate->set_position(plate->x(), (bottom + top) / 2);
        plate->set_scale(plate->scale_x(), (top - bottom) / plate->height());
    }
}
