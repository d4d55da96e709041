/*
 * Shows a line of text as one child sprite for each decoded character. set_text matches the number
 * of sprites to the text, then lays them out from left to right with a pen that moves by each
 * glyph's advance. Colour and opacity are passed on to the sprites, both there and in the setters.
 */
#include "engine/label.h"

#include "engine/bitmap_font.h"
#include "engine/log.h"
#include "engine/utf8.h"

namespace engine {

Label* Label::create(const char* text, std::string_view font_file) {
    // Every caller places and styles its label at once, so a damaged font must not take the label away too.
    static const BitmapFont NO_FONT;
    const BitmapFont* font = BitmapFont::load(font_file);
    auto* label = make<Label>(font ? *font : NO_FONT);
    label->set_text(text);
    return label;
}

Label::Label(const BitmapFont& font) : font_(font) { set_anchor(0.5f, 0.5f); }

void Label::set_text(const char* text) {
    text_ = text ? text : "";
    characters_ = utf8::decode(text_);
    // Sprites are reused between texts, and only the surplus or shortfall is removed or added.
    for (; glyphs_.size() > characters_.size(); glyphs_.pop_back()) remove_child(glyphs_.back());
    while (glyphs_.size() < characters_.size()) {
        // Under whatever a caller adds to the label.
        const Ref<Sprite> sprite = make_ref<Sprite>();
        glyphs_.emplace_back(add_child(sprite, -1, glyph_count()));
    }

    static constexpr BitmapFont::Glyph NO_GLYPH;
    float pen = 0;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const BitmapFont::Glyph* found = font_.find(characters_[i]);
        // A font without any glyph has been logged as damaged already.
        if (!found && !font_.glyphs.empty())
            log("Warning, the font %s has no glyph U+%04X", font_.file.c_str(), static_cast<unsigned>(characters_[i]));
        // A missing glyph keeps its sprite, with no frame, so that glyphs_ and characters_ still
        // match by index.
        const BitmapFont::Glyph& shape = found ? *found : NO_GLYPH;
        Sprite& sprite = *glyphs_[i];
        sprite.set_frame(found ? &found->frame : nullptr);
        // Half the frame's size leads from its edge to its centre. Offsets run down from the
        // line's top: with line height 32, offset 4 and height 20, y is 32 - 4 - 10 = 18.
        sprite.set_position(pen + shape.offset.x + shape.frame.size.width / 2,
                            font_.line_height - shape.offset.y - shape.frame.size.height / 2);
        sprite.set_color(color());
        sprite.set_opacity(opacity());
        pen += shape.advance;
    }
    set_content_size({pen, glyphs_.empty() ? 0 : font_.line_height});
}

Sprite* Label::glyph(int index) const { return index >= 0 && index < glyph_count() ? glyphs_[index].get() : nullptr; }

// Counts decoded characters, not bytes; an index out of range gives 0.
char32_t Label::character(int index) const { return glyph(index) ? characters_[index] : 0; }

void Label::set_opacity(int opacity) {
    Node::set_opacity(opacity);
    for (Sprite* sprite : glyphs_) sprite->set_opacity(opacity);
}

void Label::set_color(Color color) {
    Node::set_color(color);
    for (Sprite* sprite : glyphs_) sprite->set_color(color);
}

}  // namespace engine
