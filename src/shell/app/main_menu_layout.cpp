// How the main menu is built. What it does is in main_menu_scene.cpp.
#include "data/version.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "shell/app/main_menu_scene.h"
#include "shell/app/policy_line.h"
#include "shell/app/review_box.h"
#include "shell/ui/img_button.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/menu_button.h"
#include "shell/ui/screen.h"
#include "shell/ui/text_format.h"
#include "shell/ui/warning_text.h"

using engine::MenuItem;
using engine::Vec2;

namespace {

// The three helpers take distances inwards from a corner of the visible area, so the layout
// follows the screen's shape. With a right edge at 480 and an origin of y 0, from_bottom_right(16,
// 0.5) is (464, 0.5). In from_top_left, y counts downwards.
Vec2 from_bottom_left(float x, float y) { return g_origin + Vec2{x, y}; }
Vec2 from_bottom_right(float x, float y) { return {visible_rect().right() - x, g_origin.y + y}; }
Vec2 from_top_left(float x, float y) { return {g_origin.x + x, visible_rect().top() - y}; }
// Half of a whole number of points, rounded down, as the corners have always stood.
// NOLINTNEXTLINE(bugprone-integer-division)
float half_corner_adjust() { return static_cast<float>(banner_pos_x_adjust() / 2); }

// The button is fully transparent and lies over the filing line; only the flattened copy of the
// same picture, at 5 percent of its height, is seen, as an underline. Both are measured from the
// line's own right margin, so the three move together.
void add_filing_link(engine::Node* layer, float margin) {
    IMGButton* link = add_imgbutton(layer, BUTTON_GOTO_ICPWEB, "gotopolicy.png", from_bottom_right(margin + 50, 6),
                                    PRIORITY_MAIN_MENU_LINK);
    link->set_opacity(0);
    link->set_adjust_rect_size(56, 10);
    // Under the line's words and their plate, which it would otherwise cross.
    add_sprite(layer, "gotopolicy.png",
               {.at = from_bottom_right(margin, 0.6f), .anchor = ANCHOR_BOTTOM_RIGHT, .color = COLOR_WARNING, .z = -1})
        ->set_scale(g_sys_type == SYS_TYPE_4_3 ? 1.15f : 1.46f, 0.05f);
}

void add_rights_line(engine::Node* layer) {
    // A copy, so that the suffix for LANG_CHT is not written into the shared text table.
    std::string rights = g_lang_txt[TXT_RIGHTS];
    if (g_cur_lang == LANG_CHT) rights += format_text(" %s", g_lang_txt[TXT_RIGHTS_SUFFIX]);
    add_label(layer, rights,
              {.at = from_bottom_right(16, 0.5f), .anchor = ANCHOR_BOTTOM_RIGHT, .scale = 0.53f * g_lang_num[0]});
}

}  // namespace

// Called by make_scene, before the layer is in a scene. create_controls and create_policy_block
// must have run before onEnter, which uses their buttons and tick mark without a null check. The
// question box gets this layer, as its answers call back into it.
bool FirstLayer::init() {
    g_sc_first = this;
    const engine::Size window = engine::director().design_size();
    add_sprite(this, "first_back.png", {.at = {window.width / 2, window.height / 2}, .z = -1});
    if (auto* particles = add_child(engine::ParticleSystem::create("p/first_back.plist"), 2)) {
        particles->set_position(window.width / 2, window.height);
    }
    // The name's picture depends on the language. It is the first node of the fading list, to
    // which create_controls adds the buttons.
    fading_in_.push_back(add_sprite(this, g_lang_txt[TXT_GAME_NAME_FRAME],
                                    {.at = from_bottom_left(g_visible_size.width / 2, g_visible_size.height * 3 / 5)}));
    add_label(this, format_text("%s%s", GAME_VERSION, DISTRIBUTION_TAG),
              {.at = from_bottom_left(10 + half_corner_adjust(), 0),
               .anchor = ANCHOR_BOTTOM_LEFT,
               .scale = 0.3f * static_cast<float>(txt_scale_value),
               .color = {180, 150, 38},
               .font = DIGITS_FONT});

    create_legal_lines();
    create_controls();
    add_sprite(this, "appstore.png", {.at = from_top_left(50, 30)})->set_visible(false);
    create_new_game_tips_block();
    create_policy_block();
    create_cloud_save_tips_block();
    create_toast_block();
    create_sc_first_msgbox_node(this);
    return true;
}

void FirstLayer::create_legal_lines() {
    // Only LANG_CH has the two legal lines and the filing link; the other languages get one line
    // of rights.
    if (g_cur_lang != LANG_CH) {
        add_rights_line(this);
        return;
    }
    const bool narrow = g_sys_type == SYS_TYPE_4_3;
    // Shared with the link below: an adjustment of 20 gives a margin of 25, and the button is then
    // placed 75 points from the right edge.
    const auto margin = static_cast<float>(banner_pos_x_adjust() + 5);
    const auto add_line = [&](TextId text, float at_y) {
        return add_label(
            this, g_lang_txt[text],
            {.at = from_bottom_right(margin, at_y), .anchor = ANCHOR_BOTTOM_RIGHT, .scale = narrow ? 0.335f : 0.43f});
    };
    add_line(TXT_LEGAL_LINE_1, narrow ? 7.2f : 8);
    engine::Label* filing_line = add_line(TXT_LEGAL_LINE_2, 0.65f);
    // The plate reaches up only a little past the line's box, where the line above comes down close; and as the line
    // stands at the window's foot, its plate stops a pixel above the edge, rather than run into it.
    mark_as_warning(filing_line, 27, 52, {.vertical = 0.8f});
    const engine::Director& director = engine::director();
    // The quotient is one screen pixel in layout points: a visible height of 320 on a 640-pixel
    // frame gives 0.5. A frame without height would mean a division by zero, so the plate is then
    // left as it is.
    if (director.frame_size().height > 0)
        keep_plate_above(filing_line, g_origin.y + director.visible_size().height / director.frame_size().height);
    add_filing_link(this, margin);
}

void FirstLayer::create_controls() {
    engine::Menu* menu = add_child(engine::Menu::create());
    start_button_ = menu->add_child(create_button(g_lang_txt[TXT_START_BUTTON_FRAME], [this] { b_fn(); }));
    start_button_->set_position(from_bottom_left(g_visible_size.width / 2, 55));
    start_button_->set_opacity(0);

    // The anchor is on the button's left edge, so from_right runs from the screen's edge to that
    // side, and the places are 40 points apart.
    const auto add_corner_button = [menu](const char* frame, float from_right, std::function<void()> callback) {
        MenuItem* button = menu->add_child(create_button(frame, std::move(callback)));
        button->set_position(visible_rect().right() - from_right, visible_rect().top() - 43);
        button->set_anchor(ANCHOR_BOTTOM_LEFT);
        button->set_scale(0.71f);
        return button;
    };
    settings_button_ = add_corner_button("setting.png", 65, [this] { button_productor_callback(); });
    // Each on and off pair shares one place, since update_music_effect_button_stat shows only one
    // of the two.
    music_on_button_ = add_corner_button("music_yes_normal.png", 105, [this] { button_music_yes_callback(); });
    music_off_button_ = add_corner_button("music_no_normal.png", 105, [this] { button_music_no_callback(); });
    effect_on_button_ = add_corner_button("effect_yes_normal.png", 145, [this] { button_effect_yes_callback(); });
    effect_off_button_ = add_corner_button("effect_no_normal.png", 145, [this] { button_effect_no_callback(); });
    add_corner_button("cloudsave.png", 185, button_cloud_callback);
    create_left_column(menu);

    // Taken after create_left_column, so the whole menu fades in. Hidden buttons are in the list
    // too and stay hidden, as a fade changes only opacity.
    fading_in_.insert(fading_in_.end(), menu->children().begin(), menu->children().end());
    update_music_effect_button_stat();
}

// Stacked from the bottom; a hidden button takes no room.
void FirstLayer::create_left_column(engine::Menu* menu) {
    // The helper below holds this by reference and raises it by 45 for a visible button only. With
    // LANG_CH the first three are hidden, so the age notice stands at the bottom, 12 points up.
    // Places are settled here: a later set_visible moves nothing.
    Vec2 next = from_bottom_left(30, 12);
    const auto stack = [menu, &next](MenuItem* button, float scale, bool visible) {
        button->set_position(next);
        button->set_anchor(ANCHOR_BOTTOM);
        button->set_scale(scale);
        button->set_visible(visible);
        if (visible) next.y += 45;
        return menu->add_child(button);
    };
    stack(create_button("top_enabled.png", nullptr, "top_disabled.png", button_gamecenter_callback), 0.9f, false);
    stack(create_button("wechat.png", button_wechat_callback), 0.9f, false);
    review_button_ = stack(create_button("review.png", [this] { button_review_callback(); }), 0.9f, false);
    age_notice_button_ = stack(create_button("slts2.png", button_slts_callback), 1.05f, g_cur_lang == LANG_CH);
}

void FirstLayer::create_new_game_tips_block() {
    // Made without a parent and kept alive by the Ref, until show_new_game_tips puts it on the
    // layer.
    engine::Sprite* tips = new_game_tips_ =
        add_sprite(nullptr, "strategybg.png", {.at = from_bottom_right(1, 3), .anchor = ANCHOR_BOTTOM_RIGHT});
    // The middle of the right edge in the sprite's own coordinates, from which the contents run
    // leftwards. A sprite of 200 by 40 gives (200, 20), and the icon goes to (182, 20).
    const Vec2 right{tips->width(), tips->height() / 2};
    add_imgbutton(tips, BUTTON_NEW_GAME_TIPS, "strategyico.png", right + Vec2{-18, 0}, PRIORITY_MAIN_MENU_LINK)
        ->set_adjust_rect_size(20, 0);
    add_label(
        tips, g_lang_txt[TXT_OUR_NEW_GAME],
        {.at = right + Vec2{-40, 6}, .anchor = ANCHOR_RIGHT, .scale = 0.8f * g_lang_num[1], .color = COLOR_HIGHLIGHT});
    add_label(tips, g_lang_txt[TXT_VIEW_NEW_GAME],
              {.at = right + Vec2{-36, -7}, .anchor = ANCHOR_RIGHT, .scale = 0.66f * g_lang_num[1]});
}

void FirstLayer::create_policy_block() {
    const PolicyLine line = add_policy_line(this);
    const auto add_control = [&line](ButtonType type, const char* frame, Vec2 at) {
        return add_imgbutton(line.node, type, frame, at, PRIORITY_MAIN_MENU_LINK);
    };
    // Transparent buttons over the two names, which the policy line has already drawn as labels.
    add_control(BUTTON_GOTO_POLICY, "gotopolicy.png", line.policy_link)->set_opacity(0);
    add_control(BUTTON_GOTO_AGREEMENT, "gotopolicy.png", line.agreement_link)->set_opacity(0);
    IMGButton* tick_box = add_control(BUTTON_CHECK_POLICY, "checkpolicy.png", line.tick_box);
    tick_box->set_adjust_rect_size(12, 6);
    tick_mark_ = add_sprite(tick_box, "yes_normal.png", {.scale = 0.45f});
}

void FirstLayer::create_cloud_save_tips_block() {
    const float scale = (g_sys_type == SYS_TYPE_4_3 ? 0.48f : 0.55f) * g_lang_num[1];
    const auto add_line = [&](TextId text, float below_top) {
        return add_label(
            this, g_lang_txt[text],
            {.at = from_top_left(7 + half_corner_adjust(), below_top), .anchor = ANCHOR_LEFT, .scale = scale});
    };
    reset_label_style_one_line_KO(add_line(TXT_CLOUD_READY_1, 10), 1.5f * scale);
    // The second line, 9 points lower, is for Chinese alone.
    if (lang_is_chinese()) add_line(TXT_CLOUD_READY_2, 19);
}
