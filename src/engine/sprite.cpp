#include "engine/sprite.h"

#include "engine/canvas.h"

namespace engine {

Sprite* Sprite::create(std::string_view frame_name) {
    const Frame* frame = find_frame(frame_name);
    return frame ? make<Sprite>(frame) : nullptr;
}

Sprite* Sprite::create_from_file(std::string_view file) {
    const Frame* frame = load_picture(file);
    return frame ? make<Sprite>(frame) : nullptr;
}

Sprite::Sprite(const Frame* frame) {
    set_anchor(0.5f, 0.5f);
    set_frame(frame);
}

bool Sprite::set_frame(std::string_view frame_name) {
    const Frame* frame = find_frame(frame_name);
    if (frame) set_frame(frame);
    return frame != nullptr;
}

void Sprite::set_frame(const Frame* frame) {
    frame_ = frame;
    set_content_size(frame ? frame->size : Size{});
}

void Sprite::draw(Canvas& canvas) {
    if (!frame_) return;
    Frame shown = *frame_;
    if (flip_x_) std::swap(shown.uv_top_left.x, shown.uv_bottom_right.x);
    if (flip_y_) std::swap(shown.uv_top_left.y, shown.uv_bottom_right.y);
    canvas.draw_frame(shown, {{}, shown.size}, Paint::of(color(), opacity(), additive_));
}

void ClipNode::draw_subtree(Canvas& canvas) {
    const Canvas::Clip clip(canvas, mask_ ? mask_->bounding_box() : Rect{});
    Node::draw_subtree(canvas);
}

}  // namespace engine
