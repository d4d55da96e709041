#include "engine/text_input.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float PIXELS_PER_POINT = 3;
constexpr Color PLACEHOLDER_COLOR{150, 150, 150};
constexpr float CARET_WIDTH = 1;
constexpr float LIFT = 0.1f;  // of the font size: the font's line leaves more room above the letters than below
constexpr float EDIT_BOX_PADDING = 5;
constexpr float EDIT_BOX_TEXT_SHARE = 0.55f;           // of the box's height
constexpr float EDIT_BOX_PLACEHOLDER_OPACITY = 0.45f;  // of the text's

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

TextField* g_attached = nullptr;
std::string g_font_file;

TTF_Font* font_of_size(float points) {
    static auto& fonts = *new std::map<int, TTF_Font*>;
    const auto [entry, is_new] = fonts.try_emplace(static_cast<int>(std::lround(points * PIXELS_PER_POINT)));
    if (is_new && TTF_Init() == 0) entry->second = TTF_OpenFont(g_font_file.c_str(), entry->first);
    if (is_new && !entry->second) log("Error, cannot open the font %s: %s", g_font_file.c_str(), TTF_GetError());
    return entry->second;
}

std::shared_ptr<Texture> render(const std::string& text, float points) {
    TTF_Font* font = text.empty() ? nullptr : font_of_size(points);
    const Surface drawn(font ? TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}) : nullptr);
    if (!drawn) return nullptr;
    auto texture = Texture::blank(drawn->w, drawn->h);
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      texture->rgba.data(), drawn->w * 4);
    return texture;
}

}  // namespace

TextField::TextField(std::string_view placeholder, float font_size)
    : placeholder_(placeholder), font_size_(font_size), placeholder_color_(PLACEHOLDER_COLOR) {
    set_anchor(0.5f, 0.5f);
    set_text("");
}

TextField::~TextField() {
    if (g_attached == this) g_attached = nullptr;
}

TextField* TextField::attached() { return g_attached; }

void TextField::set_font_file(std::string path) { g_font_file = std::move(path); }

void TextField::set_text(std::string_view text) {
    text_ = text;
    picture_ = render(text_.empty() ? placeholder_ : text_, font_size_);
    set_content_size(picture_ ? Frame::whole(*picture_, PIXELS_PER_POINT).size : Size{0, font_size_});
}

void TextField::set_placeholder_color(Color color, float opacity_share) {
    placeholder_color_ = color;
    placeholder_opacity_share_ = opacity_share;
}

int TextField::character_count() const { return static_cast<int>(utf8::characters(text_).size()); }

void TextField::attach_keyboard() {
    if (g_attached == this || (delegate_ && delegate_->onTextFieldAttachWithIME(this))) return;
    if (g_attached) g_attached->detach_keyboard();
    g_attached = this;
}

void TextField::detach_keyboard() {
    if (g_attached == this && !(delegate_ && delegate_->onTextFieldDetachWithIME(this))) g_attached = nullptr;
}

void TextField::insert(std::string_view typed) {
    const Ref<TextField> self = this;
    for (const std::string_view character : utf8::characters(typed)) {
        const bool is_newline = character == "\n";
        if (!is_newline && static_cast<unsigned char>(character.front()) < ' ') continue;
        if (delegate_ && delegate_->onTextFieldInsertText(this, character)) continue;
        if (is_newline) return detach_keyboard();
        set_text(text_ + std::string(character));
    }
}

void TextField::delete_backward() {
    if (text_.empty()) return;
    const Ref<TextField> self = this;
    const std::string kept(utf8::cut(text_, text_.size() - 1));
    if (!(delegate_ && delegate_->onTextFieldDeleteBackward(this, text_.substr(kept.size())))) set_text(kept);
}

void TextField::onExit() {
    if (g_attached == this) g_attached = nullptr;
    Node::onExit();
}

void TextField::draw(Canvas& canvas) {
    if (picture_) {
        const Paint paint =
            text_.empty()
                ? Paint::of(placeholder_color_, static_cast<int>(std::lround(opacity() * placeholder_opacity_share_)))
                : Paint::of(color(), opacity());
        canvas.draw_frame(Frame::whole(*picture_, PIXELS_PER_POINT), {{0, LIFT * font_size_}, content_size()}, paint);
    }
    // No keyboard slides in on a desktop, so only the caret shows where typing goes.
    if (g_attached != this) return;
    canvas.fill({{text_.empty() ? 0 : width(), (height() - font_size_) / 2}, {CARET_WIDTH, font_size_}},
                Paint::of(color(), opacity()));
}

EditBox* EditBox::create(Size size, std::string_view background_frame, std::string_view placeholder,
                         int touch_priority) {
    const Frame* background = find_frame(background_frame);
    return background ? make<EditBox>(size, *background, placeholder, touch_priority) : nullptr;
}

EditBox::EditBox(Size size, const Frame& background, std::string_view placeholder, int touch_priority)
    : background_(background),
      field_(add_child(TextField::create(placeholder, size.height * EDIT_BOX_TEXT_SHARE))),
      touch_priority_(touch_priority) {
    set_anchor(0.5f, 0.5f);
    set_content_size(size);
    field_->set_delegate(this);
    field_->set_anchor(0, 0.5f);
    field_->set_y(size.height / 2);
    set_text_color(field_->color());
}

void EditBox::set_text_color(Color color) {
    field_->set_color(color);
    field_->set_placeholder_color(color, EDIT_BOX_PLACEHOLDER_OPACITY);
}

void EditBox::onEnter() {
    register_touch(touch_priority_);
    Node::onEnter();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    const bool hit = is_visible_with_ancestors() && contains_world_point(touch.location);
    if (hit) {
        field_->attach_keyboard();
    } else {
        field_->detach_keyboard();
    }
    return hit;
}

bool EditBox::onTextFieldInsertText(TextField* field, std::string_view character) {
    return character != "\n" && field->character_count() >= max_length_;
}

void EditBox::draw(Canvas& canvas) {
    // The frame's corners, a third of it each way, keep their size; the rest stretches.
    const Vec2 corner{std::min(background_.size.width, width()) / 3, std::min(background_.size.height, height()) / 3};
    const std::array<Vec2, 4> cuts{Vec2{}, corner, Vec2{width(), height()} - corner, Vec2{width(), height()}};
    const Vec2 uv_third = (background_.uv_bottom_right - background_.uv_top_left) * (1.0f / 3);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            Frame slice = background_;
            slice.uv_top_left += {uv_third.x * static_cast<float>(column), uv_third.y * static_cast<float>(2 - row)};
            slice.uv_bottom_right = slice.uv_top_left + uv_third;
            const Rect area{{cuts[column].x, cuts[row].y},
                            {cuts[column + 1].x - cuts[column].x, cuts[row + 1].y - cuts[row].y}};
            canvas.draw_frame(slice, area, Paint::of(color(), opacity()));
        }
    }
}

void EditBox::draw_subtree(Canvas& canvas) {
    // A text longer than the box shows its end, where the typing is.
    const float overflow = text().empty() ? 0 : std::max(field_->width() + 2 * EDIT_BOX_PADDING - width(), 0.0f);
    field_->set_x(EDIT_BOX_PADDING - overflow);
    const Canvas::Clip clip(canvas, {{}, content_size()});
    Node::draw_subtree(canvas);
}

}  // namespace engine
