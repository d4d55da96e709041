#include "shell/ui/warning_text.h"

#include <algorithm>

#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"

void mark_as_warning(engine::Label* label, int first, int last) {
    constexpr engine::Size MARGIN{1.5f, 1};
    constexpr int UNDER_THE_GLYPHS = -2;

    last = std::min(last, label->glyph_count() - 1);
    if (first > last) return;
    set_label_part_color(label, first, last, COLOR_WARNING);

    const float left = label->glyph(first)->bounding_box().left() - MARGIN.width;
    const float right = label->glyph(last)->bounding_box().right() + MARGIN.width;
    engine::Sprite* plate =
        add_sprite(label, "policy/plate.png", {.at = {(left + right) / 2, label->height() / 2}, .z = UNDER_THE_GLYPHS});
    plate->set_scale((right - left) / plate->width(), (label->height() + 2 * MARGIN.height) / plate->height());
}
