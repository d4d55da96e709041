#include "shell/ui/label_layout.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/label.h"
#include "engine/log.h"
#include "shell/ui/lang.h"

namespace {

constexpr float ONE_LINE = 99999;
constexpr float WESTERN_LINE_STEP = 12;
constexpr float WESTERN_SPACE_WIDTH = 4.5f;
constexpr float IDEOGRAPH_LINE_STEP = 14.5f;
constexpr float KOREAN_LINE_STEP = 22.5f;
constexpr float KOREAN_MIN_ADVANCE = 5.15f;

struct Glyph {
    char32_t character;
    float width;  // Unscaled.
};

enum class Breaks { Anywhere, BetweenWords };

// Japanese and Chinese break between any two characters, except before those that never begin a line (closing
// brackets, stops and commas, the small kana, the prolonged sound mark) and after those that never end one (opening
// brackets). Unicode's line-breaking rules say which they are, strictly so for Japanese.
class LineEnds {
public:
    explicit LineEnds(const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        iterator_.reset(icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
        if (U_FAILURE(status)) {
            engine::log("Error, the line-breaking rules of %s cannot be had: %s\n", locale, u_errorName(status));
            iterator_.reset();
        }
    }

    // Whether a line may begin with glyph `index` of the label, the one before it ending the line above.
    bool may_break_before(const engine::Label& label, int index) const {
        const char32_t own = label.character(index);
        return own != U' ' && may_stand(own, label.character(index - 1));
    }

private:
    // Each character is asked about beside an ideograph, where no other rule holds the line together.
    bool may_stand(char32_t first, char32_t before) const {
        if (!iterator_) return true;
        constexpr char32_t IDEOGRAPH = U'\u4e00';
        return splits(IDEOGRAPH, first) && splits(before, IDEOGRAPH);
    }

    bool splits(char32_t left, char32_t right) const {
        UChar pair[4];
        int32_t length = 0;
        UBool failed = false;
        U16_APPEND(pair, length, 4, static_cast<UChar32>(left), failed);
        const int32_t between = length;
        U16_APPEND(pair, length, 4, static_cast<UChar32>(right), failed);
        if (failed) return true;
        UErrorCode status = U_ZERO_ERROR;
        UText text = UTEXT_INITIALIZER;
        utext_openUChars(&text, pair, length, &status);
        iterator_->setText(&text, status);
        const bool splits = U_FAILURE(status) || iterator_->isBoundary(between);
        utext_close(&text);
        return splits;
    }

    std::unique_ptr<icu::BreakIterator> iterator_;
};

const LineEnds* line_ends_of(int lang) {
    // An iterator holds the text that it was last asked about.
    thread_local const LineEnds JAPANESE("ja@lb=strict");
    thread_local const LineEnds CHINESE("zh");
    thread_local const LineEnds TRADITIONAL_CHINESE("zh_Hant");
    switch (lang) {
        case LANG_JP: return &JAPANESE;
        case LANG_CH: return &CHINESE;
        case LANG_CHT: return &TRADITIONAL_CHINESE;
        default: return nullptr;
    }
}

// Several English texts have no blank after a comma, and a sum such as "5(basic)+2(equip)[max 9]" has none at all.
bool starts_word(const engine::Label& label, int index) {
    const char32_t before = label.character(index - 1);
    const char32_t own = label.character(index);
    if (before == U')' && (own == U'+' || own == U'-' || own == U'[')) return true;
    return own != U' ' && (before == U' ' || ((before == U',' || before == U'.') && own >= U'A'));
}

// `advance_of` gives the distance from one glyph's centre to the next one's. The glyph that passes the width starts a
// new line; between words, it takes its word along unless that is all the line holds. Blanks hang over the edge, so
// that no line begins with one. With `line_ends`, a glyph that may not begin a line takes the one before it along,
// or stays on the line when nothing before it on the line may move. Every line begins at the left edge of the first.
template <class Rule>
void lay_out(engine::Label* label, float max_width, float line_step, Rule advance_of, Breaks breaks = Breaks::Anywhere,
             const LineEnds* line_ends = nullptr) {
    if (!label) {
        engine::log("Error. reset_label_style p2 tmp_p is null\n");
        return;
    }
    const auto glyph_at = [label](int index) { return Glyph{label->character(index), label->glyph(index)->width()}; };
    const auto start_line = [label, line_step](int first) {
        const engine::Sprite* const opening = label->glyph(0);
        engine::Sprite* const glyph = label->glyph(first);
        glyph->set_x(opening->x());
        glyph->set_x(glyph->x() + opening->bounding_box().left() - glyph->bounding_box().left());
        for (int index = first; engine::Sprite* lowered = label->glyph(index); ++index)
            lowered->set_y(lowered->y() - line_step);
    };

    float line_width = 0;
    int line_start = 0;
    int word_start = 0;  // of the line's last word; 0 while that is also its first
    for (int index = 1; index < label->glyph_count(); ++index) {
        const float advance = advance_of(glyph_at(index - 1), glyph_at(index));
        label->glyph(index)->set_x(label->glyph(index - 1)->x() + advance);
        line_width += advance;
        if (label->character(index) == U' ') continue;
        if (breaks == Breaks::BetweenWords && starts_word(*label, index)) word_start = index;
        if (line_width <= max_width) continue;
        if (word_start > 0) {
            index = std::exchange(word_start, 0);
        } else if (line_ends) {
            int first = index;
            while (first > line_start && !line_ends->may_break_before(*label, first)) --first;
            if (first == line_start) continue;
            index = first;
        }
        start_line(index);
        line_start = index;
        line_width = 0;
    }
}

float western_advance(Glyph left, Glyph right, float scale) {
    constexpr float KERNING = 1.2f;
    const auto width_of = [](Glyph glyph) { return glyph.character == U' ' ? WESTERN_SPACE_WIDTH : glyph.width; };

    float advance = (width_of(left) * scale + width_of(right) * scale) / 2;
    if (left.character == U'k') advance -= KERNING * scale;
    if (right.character == U'x') advance -= KERNING * scale;
    return std::max(advance, 0.0f);
}

float chinese_advance(float left, float right) {
    const float average = (left + right) / 2;
    return average < 14 ? 15 : average;
}

float japanese_advance(float left, float right) {
    constexpr float THIN = 3;
    constexpr float HALF_WIDTH = 7.5f;
    if (right < THIN) return 4.5f;
    if (right < HALF_WIDTH) return left < THIN ? 5 : left < HALF_WIDTH ? 8.5f : 12.5f;
    return left < HALF_WIDTH ? 11 : chinese_advance(left, right);
}

// Here the scale moves the thresholds and not the widths.
float korean_advance(float left, float right, float scale) {
    const float narrow = 7.35f * scale;
    if (right < narrow) return left / 2 + 2;
    if (right < 25 * scale && left < narrow) return right / 2 + 2;
    return (left + right) / 2;
}

void apply_style(engine::Label* label, float scale, const LangChoice<float>& max_widths, float widening = 1,
                 float extra_gap = 0) {
    const float max_width = by_lang(max_widths) * widening;
    if (g_cur_lang == LANG_JP) {
        reset_label_style2_JP(label, max_width, scale, extra_gap);
    } else if (g_cur_lang == LANG_KO) {
        reset_label_style2_KO(label, max_width, scale, extra_gap);
    } else {
        reset_label_style2(label, max_width, scale, g_cur_lang, extra_gap);
    }
}

}  // namespace

void reset_label_style2(engine::Label* label, float max_width, float scale, int lang, float extra_gap) {
    if (lang == LANG_EN) {
        lay_out(
            label, max_width, WESTERN_LINE_STEP + extra_gap,
            [scale](Glyph left, Glyph right) { return western_advance(left, right, scale); }, Breaks::BetweenWords);
    } else if (lang == LANG_CH || lang == LANG_JP || lang == LANG_CHT) {
        lay_out(
            label, max_width, IDEOGRAPH_LINE_STEP + extra_gap,
            [scale](Glyph left, Glyph right) { return chinese_advance(left.width * scale, right.width * scale); },
            Breaks::Anywhere, line_ends_of(lang));
    } else {
        lay_out(label, max_width, WESTERN_LINE_STEP + extra_gap, [scale](Glyph left, Glyph right) {
            const float average = (left.width * scale + right.width * scale) / 2;
            return average < 4 ? WESTERN_SPACE_WIDTH : average;
        });
    }
}

void reset_label_style2_JP(engine::Label* label, float max_width, float scale, float extra_gap) {
    lay_out(
        label, max_width, IDEOGRAPH_LINE_STEP + extra_gap,
        [scale](Glyph left, Glyph right) { return japanese_advance(left.width * scale, right.width * scale); },
        Breaks::Anywhere, line_ends_of(LANG_JP));
}

void reset_label_style2_KO_with_min_width(engine::Label* label, float max_width, float scale, float extra_gap,
                                          float min_advance) {
    // Korean separates its words with blanks, as English does, and breaks between them too.
    lay_out(
        label, max_width, KOREAN_LINE_STEP * scale + extra_gap,
        [scale, min_advance](Glyph left, Glyph right) {
            return std::max(korean_advance(left.width, right.width, scale), min_advance * scale);
        },
        Breaks::BetweenWords);
}

void reset_label_style2_KO(engine::Label* label, float max_width, float scale, float extra_gap) {
    reset_label_style2_KO_with_min_width(label, max_width, scale, extra_gap, KOREAN_MIN_ADVANCE);
}

void reset_label_style(engine::Label* label, float scale, float widening) {
    apply_style(label, scale, {.en = 240, .ch = 280, .jp = 280, .ko = 280}, widening);
}

void reset_label_style_short(engine::Label* label, float scale) {
    apply_style(label, scale, {.en = 156, .ch = 180, .jp = 180, .ko = 180});
}

void reset_label_style_short_for_upgrade_pad(engine::Label* label, float scale, float widening) {
    apply_style(label, scale, {.en = 150, .ch = 170, .jp = 170, .ko = 170}, widening,
                by_lang<float>({.en = 6, .ch = 9, .jp = 9, .ko = 6}));
}

void reset_label_style_short_eq_instruction(engine::Label* label, float scale, float widening) {
    apply_style(label, scale, {.en = 156, .ch = 180, .jp = 200, .ko = 200}, widening);
}

void reset_label_style_long(engine::Label* label, float scale) {
    apply_style(label, scale, {.en = 260, .ch = 310, .jp = 310, .ko = 310});
}

void reset_label_style_long_for_cloudsave_pad(engine::Label* label, float scale) {
    apply_style(label, scale, {.en = 360, .ch = 410, .jp = 410, .ko = 435});
}

void reset_label_style_one_line_JP(engine::Label* label, float scale) {
    if (g_cur_lang == LANG_JP) reset_label_style2_JP(label, ONE_LINE, scale, 0);
}

void reset_label_style_one_line_KO(engine::Label* label, float scale) {
    if (g_cur_lang == LANG_KO) reset_label_style2_KO(label, ONE_LINE, scale, 0);
}

void reset_label_style_one_line(engine::Label* label, float scale) {
    reset_label_style_one_line_JP(label, scale);
    reset_label_style_one_line_KO(label, scale);
}

void reset_label_style_one_line_KO_for_shop(engine::Label* label, float scale) {
    if (g_cur_lang == LANG_KO) reset_label_style2_KO_with_min_width(label, ONE_LINE, scale, 0, 10);
}

void reset_label_style_with_linelen_CH(engine::Label* label, float scale, float line_width) {
    if (lang_is_chinese()) reset_label_style2(label, line_width, scale, LANG_CH, 0);
}

void reset_label_scale_with_lang(engine::Label* label, int lang, float scale) {
    if (!label || scale < 0) {
        engine::log("reset_label_scale_with_lang input out of range\n");
        return;
    }
    if (g_cur_lang == lang) label->set_scale(scale);
}

float laid_out_right(const engine::Label* label) {
    const engine::Sprite* last = label->glyph(label->glyph_count() - 1);
    const float length = last ? last->bounding_box().right() : 0;
    return label->x() + (length - label->anchor().x * label->width()) * label->scale_x();
}

void recentre_label(engine::Label* label) {
    if (lang_is_jp_or_ko()) label->set_x(label->x() + (label->bounding_box().right() - laid_out_right(label)) / 2);
}

void close_up_latin_runs(engine::Label* label) {
    if (!label || !lang_is_chinese()) return;
    const auto is_latin = [label](int index) {
        const char32_t character = label->character(index);
        return character > U' ' && character <= U'~';
    };
    float shift = 0;  // how far the rest of the line has moved left
    float previous_x = label->glyph_count() > 0 ? label->glyph(0)->x() : 0;  // as laid out
    for (int index = 1; index < label->glyph_count(); ++index) {
        engine::Sprite* glyph = label->glyph(index);
        const engine::Sprite* before = label->glyph(index - 1);
        // Glyphs stand by their centres, each at its own height, so a new line is told by its return to the left.
        const bool starts_a_line = glyph->x() < previous_x;
        previous_x = glyph->x();
        if (starts_a_line) {
            shift = 0;
            continue;
        }
        glyph->set_x(glyph->x() - shift);
        if (!is_latin(index - 1) || !is_latin(index)) continue;
        const float own = (before->width() + glyph->width()) / 2;
        const float laid = glyph->x() - before->x();
        if (laid <= own) continue;
        shift += laid - own;
        glyph->set_x(before->x() + own);
    }
}

void set_label_part_color(engine::Label* label, int first, int last, engine::Color color) {
    if (!label) return;
    if (first < 0 || last < first) {
        engine::log("set_label_part_color, param error\n");
        return;
    }
    for (int index = first; index <= last && index < label->glyph_count(); ++index) {
        label->glyph(index)->set_color(color);
    }
}
