/*
 * Builds two on-screen guides: a pair of arrows nearly a screen's width apart, and a bubble with
 * text. Each create function makes the node and then runs its init, which adds the parts that the
 * other methods use. The arrows move without further calls and are only shown or hidden, while the
 * bubble can take new text, be flipped and fade out.
 */
#include "shell/ui/pointers.h"

#include "engine/log.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"

namespace act = engine::act;

namespace {

constexpr float ARROW_BEAT_SECONDS = 0.6f;
constexpr float BUBBLE_TEXT_SCALE = 0.86f;

}  // namespace

LeftRightPointer* LeftRightPointer::leftrightpointer_create() {
    auto* pointer = engine::make<LeftRightPointer>();
    pointer->leftrightpointer_init();
    return pointer;
}

void LeftRightPointer::leftrightpointer_init() {
    left_arrow_ = add_arrow(-1);
    right_arrow_ = add_arrow(1);
    set_pointer(false, true);
}

engine::Sprite* LeftRightPointer::add_arrow(float direction) {
    // Measured from this node's own origin: at a visible width of 480 the arrows rest at -233 and
    // 233.
    const float home = direction * (g_visible_size.width / 2 - 7);
    engine::Sprite* arrow = add_sprite(this, "act_arrow.png", {.at = {home, 0}, .scale = 0.75f});
    // One picture serves both sides, turned by 90 degrees for the left and by -90 for the right.
    arrow->set_rotation(-90 * direction);
    arrow->run_action(act::forever(act::sequence({act::move_to(ARROW_BEAT_SECONDS, {home + direction, 0}),
                                                  act::move_to(ARROW_BEAT_SECONDS, {home - direction, 0})})));

    // The glow is the arrow's child, so it moves along, and on the same beat it is brightest when
    // the arrow is farthest out.
    engine::Sprite* glow = add_sprite(arrow, "act_arrow_mask.png", {.at = middle_of(arrow), .opacity = 0});
    glow->set_additive(true);
    glow->run_action(
        act::forever(act::sequence({act::fade_in(ARROW_BEAT_SECONDS), act::fade_out(ARROW_BEAT_SECONDS)})));
    return arrow;
}

void LeftRightPointer::set_pointer(bool left, bool right) {
    left_arrow_->set_visible(left);
    right_arrow_->set_visible(right);
}

GuidePointer* GuidePointer::guidepointer_create(int kind, const char* text, float text_scale) {
    if ((kind != POINTERBOX && kind != POINTERBOX2) || !text) {
        engine::log("Error, guidepointer_create, txt is null\n");
        return nullptr;
    }
    auto* pointer = engine::make<GuidePointer>();
    pointer->guidepointer_init(kind, text, text_scale);
    return pointer;
}

void GuidePointer::guidepointer_init(int kind, const char* text, float text_scale) {
    picture_ = add_sprite(this, kind == POINTERBOX ? "pointerbox.png" : "pointerbox2.png", {.opacity = 210});
    text_ = add_label(
        this, text,
        {.at = {-85, 8}, .anchor = ANCHOR_BOTTOM_LEFT, .scale = g_lang_num[1] * BUBBLE_TEXT_SCALE * text_scale});
    lay_out_text(0.68f);
}

void GuidePointer::lay_out_text(float jp_ko_scale) {
    // Chinese at a language factor of 1.0 gives 0.68 * 0.86, about 0.58. Japanese and Korean use
    // the caller's number instead.
    const float scale = g_lang_num[1] * (lang_is_chinese() ? 0.68f : 0.8f) * BUBBLE_TEXT_SCALE;
    reset_label_style_short(text_, lang_is_jp_or_ko() ? jp_ko_scale : scale);
}

void GuidePointer::reset_txt(const char* text) {
    if (!text_) return;
    text_->set_text(text);
    lay_out_text(0.7f);
}

void GuidePointer::set_flip(bool flip_x, bool flip_y) {
    if (flip_x) picture_->set_flip_x(true);
    if (flip_y) picture_->set_flip_y(true);
}

void GuidePointer::set_opacity(int opacity) {
    Node::set_opacity(opacity);
    picture_->set_opacity(opacity);
    text_->set_opacity(opacity);
}

void GuidePointer::do_action(int keep) {
    const auto show = [keep](engine::Node* part, int opacity) {
        // A fade left from an earlier call would go on lowering the opacity set next. Unless kept,
        // the part is gone after 4.8 seconds.
        part->stop_all_actions();
        part->set_opacity(opacity);
        if (!keep) part->run_action(act::sequence({act::wait(4.5f), act::fade_out(0.3f)}));
    };
    show(picture_, 200);
    show(text_, 255);
}
