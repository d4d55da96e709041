// The engine sets a label on one line. These calls space and wrap its glyphs anew by the rules of a language; run one
// right after each change of the text. `scale` multiplies the glyph widths and leaves the label's own scale alone.
#pragma once

#include "engine/geometry.h"

namespace engine {
class Label;
}

// The styles: the current language's rule at a fixed line width, which some can widen by a factor.
void reset_label_style(engine::Label* label, float scale, float widening = 1);
void reset_label_style_short(engine::Label* label, float scale);
void reset_label_style_short_for_upgrade_pad(engine::Label* label, float scale, float widening = 1);
void reset_label_style_short_eq_instruction(engine::Label* label, float scale, float widening = 1);
void reset_label_style_long(engine::Label* label, float scale);
void reset_label_style_long_for_cloudsave_pad(engine::Label* label, float scale);

// These do nothing outside the language that they name.
void reset_label_style_one_line_JP(engine::Label* label, float scale);
void reset_label_style_one_line_KO(engine::Label* label, float scale);
void reset_label_style_one_line_KO_for_shop(engine::Label* label, float scale);
void reset_label_style_with_linelen_CH(engine::Label* label, float scale, float line_width);
void reset_label_scale_with_lang(engine::Label* label, int lang, float scale);
// One line in Japanese and in Korean.
void reset_label_style_one_line(engine::Label* label, float scale);

// The rules themselves, whatever the current language. The first is western for LANG_EN and Chinese otherwise.
void reset_label_style2(engine::Label* label, float max_width, float scale, int lang, float extra_gap);
void reset_label_style2_JP(engine::Label* label, float max_width, float scale, float extra_gap);
void reset_label_style2_KO(engine::Label* label, float max_width, float scale, float extra_gap);
void reset_label_style2_KO_with_min_width(engine::Label* label, float max_width, float scale, float extra_gap,
                                          float min_advance);

// A layout moves the glyphs and leaves the label's size alone. This is where the last glyph of a one-line label ends
// now, as an x of the label's parent.
float laid_out_right(const engine::Label* label);
// A Japanese or Korean line is spaced from its first glyph, which takes each off centre by its own amount. This moves
// it back, and does nothing in the other languages.
void recentre_label(engine::Label* label);

// The Chinese rule sets every pair of glyphs at least 15 apart, which spreads a number such as "100-15%" as wide as
// ideographs. This closes up, in Chinese, each pair of neighbouring Latin letters, digits and signs on a line to their
// own widths, as the font sets them, and moves the rest of the line along; it does nothing in the other languages.
// Call it after the layout.
void close_up_latin_runs(engine::Label* label);

// Glyphs first..last, both included; indexes past the text are skipped.
void set_label_part_color(engine::Label* label, int first, int last, engine::Color color);
