/*
 * Colours a run of glyphs and lays a stretched sprite behind them. keep_plate_above finds that
 * sprite again among the label's children by its z alone, so it has to run after mark_as_warning.
 */
#include "shell/ui/warning_text.h"

#include <algorithm>

#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"

namespace {

constexpr int UNDER_THE_GLYPHS = -2;

}  // namespace

void mark_as_warning(engine::Label* label, int first, int last, PlatePadding padding) {
    // The default last is the largest int and is cut to the final glyph; an empty label gives -1
    // here and returns on the next line.
    last = std::min(last, label->glyph_count() - 1);
    if (first > last) return;
    set_label_part_color(label, first, last, COLOR_WARNING);
    if (label->scale_x() <= 0 || label->scale_y() <= 0) return;  // nothing is seen, and the padding has no measure

    // The plate inherits the label's scale: a padding of 1.2 at scale 0.5 becomes 2.4 local units.
    const float left = label->glyph(first)->bounding_box().left() - padding.left / label->scale_x();
    const float right = label->glyph(last)->bounding_box().right() + padding.right / label->scale_x();
    const float height = label->height() + 2 * padding.vertical / label->scale_y();
    engine::Sprite* plate =
        add_sprite(label, "policy/plate.png", {.at = {(left + right) / 2, label->height() / 2}, .z = UNDER_THE_GLYPHS});
    plate->set_scale((right - left) / plate->width(), height / plate->height());
}

void keep_plate_above(engine::Label* label, float lowest_y) {
    for (engine::Node* child : label->children()) {
        auto* plate = dynamic_cast<engine::Sprite*>(child);
        if (!plate || plate->z() != UNDER_THE_GLYPHS) continue;
        const float top = plate->y() + plate->height() * plate->scale_y() / 2;
        const float bottom =
            std::max(plate->y() - plate->height() * plate->scale_y() / 2, label->to_local({0, lowest_y}).y);
        // A plate wholly below the limit would get no height or a negative one, so it stays as it
        // is.
        if (bottom >= top) continue;
        plate->set_position(plate->x(), (bottom + top) / 2);
        plate->set_scale(plate->scale_x(), (top - bottom) / plate->height());
    }
}
