// Typed text. It may hold any character, so it is drawn in an outline font that the host names.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class TextField;

// Each hook returns true to refuse.
class TextFieldDelegate {
public:
    virtual bool onTextFieldAttachWithIME(TextField*) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField*) { return false; }
    // Gets one character at a time, also of pasted text; a newline that is not refused ends the input.
    virtual bool onTextFieldInsertText(TextField*, std::string_view) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField*, std::string_view) { return false; }

protected:
    ~TextFieldDelegate() = default;
};

// One line of text in the node's colour, or its placeholder while it is empty. Anchored at its centre, and as large as
// what it shows.
class TextField : public Node {
public:
    static TextField* create(std::string_view placeholder, float font_size) {
        return make<TextField>(placeholder, font_size);
    }
    TextField(std::string_view placeholder, float font_size);

    // The field that has the keyboard, or null. The host sends it what is typed.
    static TextField* attached();
    static void set_font_file(std::string path);

    void set_delegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    const std::string& text() const { return text_; }
    void set_text(std::string_view text);
    int character_count() const;
    // Grey unless set. The opacity is a share of the field's own.
    void set_placeholder_color(Color color, float opacity_share = 1);

    void attach_keyboard();
    void detach_keyboard();
    void insert(std::string_view typed);
    void delete_backward();

    ~TextField() override;
    void onExit() override;
    void draw(Canvas& canvas) override;

private:
    std::string placeholder_;
    float font_size_;
    std::string text_;
    Color placeholder_color_;
    float placeholder_opacity_share_ = 1;
    TextFieldDelegate* delegate_ = nullptr;
    std::shared_ptr<Texture> picture_;
};

// A text field on a nine-slice background, anchored at its centre. A tap gives it the keyboard. The node's colour
// tints the background. The placeholder shows in the text colour, dimmed, so that it is never taken for typed text.
class EditBox : public Node, private TextFieldDelegate {
public:
    // A missing frame is logged and gives null.
    static EditBox* create(Size size, std::string_view background_frame, std::string_view placeholder,
                           int touch_priority);
    EditBox(Size size, const Frame& background, std::string_view placeholder, int touch_priority);

    const std::string& text() const { return field_->text(); }
    void set_text(std::string_view text) { field_->set_text(text); }
    void set_text_color(Color color);
    // In characters.
    void set_max_length(int length) { max_length_ = length; }

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void draw(Canvas& canvas) override;

protected:
    void draw_subtree(Canvas& canvas) override;

private:
    bool onTextFieldInsertText(TextField* field, std::string_view character) override;

    const Frame& background_;
    TextField* field_;
    int touch_priority_;
    int max_length_ = 128;
};

}  // namespace engine
