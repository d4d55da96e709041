#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace engine {

struct BitmapFont;

// A text in a bitmap font, anchored at its centre. Each character, blanks included, is a child sprite, tagged with
// its index and placed by its centre, so callers can lay the glyphs out anew.
class Label : public Node {
public:
    // A font that cannot be loaded is logged once, and gives a label that shows nothing; a null text counts as empty.
    static Label* create(const char* text, std::string_view font_file);
    static Label* create(const std::string& text, std::string_view font_file) {
        return create(text.c_str(), font_file);
    }
    explicit Label(const BitmapFont& font);

    // Resets the content size and every glyph's place and colour, even when the text is the same.
    void set_text(const char* text);
    void set_text(const std::string& text) { set_text(text.c_str()); }
    const std::string& text() const { return text_; }

    // There are exactly as many glyphs as characters. An index outside them gives null and 0.
    int glyph_count() const { return static_cast<int>(glyphs_.size()); }
    Sprite* glyph(int index) const;
    char32_t character(int index) const;

    void set_opacity(int opacity) override;
    void set_color(Color color) override;

private:
    const BitmapFont& font_;
    std::string text_;
    std::u32string characters_;
    std::vector<Ref<Sprite>> glyphs_;
};

}  // namespace engine
