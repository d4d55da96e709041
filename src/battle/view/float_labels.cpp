/*
 * Shows short-lived texts, numbers and pictures over the battle. FloatLabels::show checks its
 * arguments, has make_content build a sprite or borrow a pooled label, puts the result on the
 * stage and starts its motion. From then on update ages the label each frame, moves or fades it by
 * type, and removes it at the end of its life. The order inside show matters: start_motion needs
 * content_ to exist, replaces the default anchor, and for one type reads the life that was set
 * before.
 */
#include "battle/view/float_labels.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/view/label_pools.h"
#include "battle/view/stage.h"
#include "engine/log.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"
#include "shell/ui/text_format.h"

namespace act = engine::act;

namespace {

constexpr int MAX_LABEL_VALUE = 1'000'000;
constexpr float FALL_ACCELERATION = 1200;

constexpr engine::Color DARK_GREEN{0, 220, 0};
constexpr engine::Color CYAN{76, 249, 254};
constexpr engine::Color CREAM{255, 253, 228};

// A speed of 0 suits the kinds that stay put or are moved by actions or by their own case in
// update.
struct LabelKind {
    float life;
    float speed = 0;  // upward, in points a second
};

// Each type needs an entry here. One left out would have a life of 0 and vanish on its first
// update.
constexpr std::array<LabelKind, LABEL_TYPE_NUM> KINDS = [] {
    std::array<LabelKind, LABEL_TYPE_NUM> kinds{};
    // 50 points a second over 0.6 s lifts the label by about 30 points.
    for (int type : {LABEL_TYPE_NUMBER, LABEL_TYPE_NUMBER2, LABEL_TYPE_TEXT_LEVELUP}) kinds[type] = {0.6f, 50};
    for (int type : {LABEL_TYPE_EXP, LABEL_TYPE_STAT_CHANGE, LABEL_TYPE_MISS, LABEL_TYPE_NUM_TEXT})
        kinds[type] = {0.6f, 35};
    // The negative speed makes this one sink, by about 15 points over its life.
    kinds[LABEL_TYPE_MOVE_PLUS] = {0.6f, -25};
    kinds[LABEL_TYPE_TEXT_ROCKSPEAK] = kinds[LABEL_TYPE_INFOBAR] = kinds[LABEL_TYPE_SPRITE] = {5};
    kinds[LABEL_TYPE_DEAD] = kinds[LABEL_TYPE_ROCKPART] = {2};
    kinds[LABEL_TYPE_SPRITE_LONG] = kinds[LABEL_TYPE_TEXT_LONG] = {6.5f};
    kinds[LABEL_TYPE_TEXT_CENTER] = {1.8f};
    kinds[LABEL_TYPE_SPRITE_3S] = kinds[LABEL_TYPE_TEXT_3S] = {3};
    kinds[LABEL_TYPE_LUCKY] = kinds[LABEL_TYPE_STAMINA] = {1.2f};
    kinds[LABEL_TYPE_BIGGEM_GOLD] = {1.1f};
    kinds[LABEL_TYPE_TEXT_OUTLINE] = {1.6f};
    return kinds;
}();

// The counter advances before it is returned, so a new one yields 3 first. After 12 the next step
// would be 15, which is past LAST, and it wraps to 0.
int next_stagger(int& counter) {
    constexpr int STEP = 3;
    constexpr int LAST = 12;
    counter = counter + STEP > LAST ? 0 : counter + STEP;
    return counter;
}

// Has to pass before KINDS is indexed by type. Values of exactly plus or minus 1,000,000 are
// accepted. Only LABEL_TYPE_TEXT_CENTER insists on a text; for the other types show turns a null
// text into an empty one.
bool are_arguments_sound(int type, int value, const char* text) {
    if (value < -MAX_LABEL_VALUE || value > MAX_LABEL_VALUE)
        engine::log("FloatLabels error, _value too big! _value=%d\n", value);
    else if (type < 0 || type >= LABEL_TYPE_NUM)
        engine::log("Error Lable type!\n");
    else if (type == LABEL_TYPE_TEXT_CENTER && !text)
        engine::log("FloatLabels err,LABEL_TYPE_TEXT_CENTER,_str is null\n");
    else
        return true;
    return false;
}

// Notices go among the controls, so that they stay in place while the battlefield scrolls.
void add_to_stage(FloatLabels* label) {
    // Among the controls, the long and outlined notices use order 1 and the three-second ones
    // order 0, so the former are drawn on top.
    switch (label->type()) {
        case LABEL_TYPE_SPRITE_LONG:
        case LABEL_TYPE_TEXT_LONG:
        case LABEL_TYPE_TEXT_OUTLINE: stage_ctrls->add_child(label, 1); break;
        case LABEL_TYPE_SPRITE_3S:
        case LABEL_TYPE_TEXT_3S: stage_ctrls->add_child(label, 0); break;
        default: stage_labels->add_child(label);
    }
}

// Damage is shown as a loss: 25 gives "-25", -25 gives "+25" and 0 gives "-0". The bound on value_
// keeps the negation from overflowing.
std::string life_change_text(int damage) {
    return damage >= 0 ? format_text("-%d", damage) : format_text("+%d", -damage);
}

}  // namespace

// Its counter is separate from the one in get_exp_added_position, so a burst of damage numbers
// does not shift the offsets of experience labels.
int get_harm_added_position() {
    static int counter = 0;
    return next_stagger(counter);
}

int get_exp_added_position() {
    static int counter = 0;
    return next_stagger(counter);
}

FloatLabels* FloatLabels::show(int type, float x, float y, int value, int value2, const char* frame, const char* text) {
    // The label is made before the check so that callers get an object to call even when nothing
    // is shown.
    auto* label = engine::make<FloatLabels>(type, value, value2);
    if (!are_arguments_sound(type, value, text) || !stage_labels) return label;

    // Set before start_motion because fly_to_banner derives its flight time from it. A later
    // set_exist_time changes when the label ends, but not actions already started.
    label->exist_time_ = KINDS[type].life;
    label->make_content(frame, text ? text : "");
    // content_ is null when no frame name was given or no pooled label was available. The label
    // then never joins the stage.
    if (!label->content_) return label;

    label->set_position(type == LABEL_TYPE_TEXT_CENTER ? screen_centre() : engine::Vec2{x, y});
    label->content_->set_anchor(ANCHOR_BOTTOM_LEFT);
    label->add_child(label->content_);
    add_to_stage(label);
    label->start_motion();
    label->schedule_update();
    return label;
}

FloatLabels::FloatLabels(int type, int value, int value2) : type_(type), value_(value), value2_(value2) {}

// The borrowed label is a child of this node, so it is detached before it goes back to its pool.
// On the normal path update has already done that, which is why finding children here is logged.
FloatLabels::~FloatLabels() {
    if (child_count() != 0) {
        engine::log("~FloatLabels Error(if not app end),child count != 0\n");
        remove_all_children();
    }
    if (font_) free_font(font_);
    if (font_num_) free_font_num(font_num_);
}

// Works on whichever pooled label was borrowed. A picture has neither, so the call leaves it
// unchanged.
void FloatLabels::set_txt_color(engine::Color color) {
    if (font_) font_->set_color(color);
    if (font_num_) font_num_->set_color(color);
}

void FloatLabels::make_content(const char* frame, const char* text) {
    switch (type_) {
        case LABEL_TYPE_NUMBER: return use_number(life_change_text(value_), value_ >= 0 ? engine::RED : engine::GREEN);
        case LABEL_TYPE_NUMBER2: return use_number(life_change_text(value_), engine::BLACK);
        case LABEL_TYPE_TEXT_LEVELUP:
            engine::log("LABEL_TYPE_TEXT_LEVELUP");
            return use_caption({g_lang_txt[TXT_LV_UP], 0.4f}, {"LV UP", 0.5f}, engine::YELLOW);
        case LABEL_TYPE_EXP: return use_text(format_text("+%dExp", value_), DARK_GREEN, text_scale(0.5f));
        case LABEL_TYPE_STAT_CHANGE: {
            // value_ is the amount and value2_ picks the sign: 3 with value2_ set gives "-3",
            // without it "+3".
            const std::string change = format_text("%c%d", value2_ ? '-' : '+', value_);
            return use_caption({g_lang_txt[TXT_SP_LUCKY] + change, 0.35f}, {"Lucky" + change, 0.4f},
                               value2_ ? engine::RED : DARK_GREEN);
        }
        case LABEL_TYPE_MISS: return use_caption({g_lang_txt[TXT_MISS], 0.4f}, {"miss", 0.5f}, engine::GREEN);
        case LABEL_TYPE_MOVE_PLUS: {
            const std::string gain = value_ == 1 ? "+2" : "+1";
            return use_caption({g_lang_txt[TXT_MOV] + gain, 0.35f}, {"mov" + gain, 0.5f}, COLOR_HIGHLIGHT);
        }
        case LABEL_TYPE_NUM_TEXT: return use_number(text, COLOR_HIGHLIGHT, text_scale(0.5f));
        case LABEL_TYPE_TEXT_ROCKSPEAK: return use_text(text, engine::WHITE);
        case LABEL_TYPE_TEXT_LONG: return use_text(text, value2_ ? engine::BLACK : CYAN, text_scale(0.7f));
        case LABEL_TYPE_TEXT_CENTER:
            engine::log("LABEL_TYPE_TEXT_CENTER");
            return use_text(text, engine::YELLOW, text_scale(1));
        case LABEL_TYPE_TEXT_3S: return use_text(text, value_ ? engine::BLACK : CYAN, text_scale(0.9f));
        case LABEL_TYPE_TEXT_OUTLINE: return use_text(text, value_ ? engine::BLACK : CREAM);
        case LABEL_TYPE_INFOBAR: return use_picture("infobar.png");
        case LABEL_TYPE_DEAD: play_effect(SOUND_CRASH); return use_picture("gravelordead.png");
        case LABEL_TYPE_ROCKPART:
            return use_picture(value_ == 0 ? "rockpart1.png" : value_ == 1 ? "rockpart2.png" : "rockpart3.png");
        case LABEL_TYPE_LUCKY: return use_picture("lucky.png");
        case LABEL_TYPE_STAMINA: return use_picture("stamina.png");
        case LABEL_TYPE_BIGGEM_GOLD: return use_picture(value_ == 1 ? "biggem.png" : "biggold.png");
        // The sprite types that take their picture from the caller end up here. With a null frame,
        // content_ stays null and show drops the label.
        default: return use_picture(frame);
    }
}

void FloatLabels::use_picture(const char* frame) {
    if (frame) content_ = engine::Sprite::create(frame);
}

void FloatLabels::use_text(const std::string& text, engine::Color color, float scale) {
    use_label(font_ = alloc_font(), text, color, scale);
}

void FloatLabels::use_number(const std::string& text, engine::Color color, float scale) {
    use_label(font_num_ = alloc_font_num(), text, color, scale);
}

// The digits font has Latin letters only.
void FloatLabels::use_caption(const Caption& chinese, const Caption& latin, engine::Color color) {
    if (lang_is_chinese())
        use_text(chinese.text, color, text_scale(chinese.scale));
    else
        use_number(latin.text, color, text_scale(latin.scale));
}

// Text, colour and scale are all set on every borrow, so none of them depends on the label's
// previous use. A null label leaves content_ null.
void FloatLabels::use_label(engine::Label* label, const std::string& text, engine::Color color, float scale) {
    if (!label) return;
    label->set_text(text);
    label->set_color(color);
    label->set_scale(scale);
    content_ = label;
}

void FloatLabels::start_motion() {
    switch (type_) {
        case LABEL_TYPE_NUMBER: return value2_ ? pop(1.7f, 0.9f) : pop(1.1f, 0.6f);
        case LABEL_TYPE_NUMBER2: return value2_ ? pop(1.73f, 0.92f) : pop(1.13f, 0.62f);
        case LABEL_TYPE_EXP:
        case LABEL_TYPE_MISS:
        case LABEL_TYPE_MOVE_PLUS:
        // The stagger shifts the content inside the node, while update moves the node itself, so
        // the two do not disturb each other.
        case LABEL_TYPE_NUM_TEXT: return content_->set_x(static_cast<float>(get_exp_added_position()));
        case LABEL_TYPE_ROCKPART: return content_->set_anchor(ANCHOR_CENTRE);
        case LABEL_TYPE_SPRITE_LONG:
        case LABEL_TYPE_TEXT_LONG:
        case LABEL_TYPE_TEXT_CENTER:
            // update raises the opacity from here on. Without the 0 the label would show at full
            // strength until the first update.
            content_->set_opacity(0);
            return content_->set_anchor(value_ && type_ != LABEL_TYPE_TEXT_CENTER ? ANCHOR_LEFT : ANCHOR_CENTRE);
        case LABEL_TYPE_SPRITE_3S:
        case LABEL_TYPE_TEXT_3S: return blink();
        case LABEL_TYPE_LUCKY: return flash();
        case LABEL_TYPE_STAMINA: return flash_and_grow();
        case LABEL_TYPE_BIGGEM_GOLD: return fly_to_banner();
        case LABEL_TYPE_TEXT_OUTLINE: return stretch_in();
        default: return;
    }
}

// Grows from a tenth to its peak in 0.2 s and settles in another 0.3 s, which fits into the 0.6 s
// life. Meanwhile update lifts the parent node.
void FloatLabels::pop(float peak, float rest) {
    content_->set_anchor(ANCHOR_CENTRE);
    content_->set_x(static_cast<float>(get_harm_added_position()));
    content_->set_scale(text_scale(0.1f));
    content_->run_action(act::sequence({act::scale_to(0.2f, text_scale(peak)), act::scale_to(0.3f, text_scale(rest))}));
}

// Each blink takes 0.9 s, so two of them and the last fade-in end at 2 s. The label then stays
// visible for the remaining second of its 3 s life.
void FloatLabels::blink() {
    const engine::Action once = act::sequence({act::fade_in(0.2f), act::wait(0.5f), act::fade_out(0.2f)});
    content_->set_anchor(ANCHOR_CENTRE);
    content_->set_opacity(0);
    content_->run_action(act::sequence({once, once, act::fade_in(0.2f)}));
}

// The second leaf starts 0.07 s after the first. Its sequence ends after 0.99 s, within the life
// of 1.2 s.
void FloatLabels::flash() {
    const bool is_second_leaf = value_ == 1;
    content_->set_anchor(ANCHOR_BOTTOM);
    content_->set_opacity(0);
    if (is_second_leaf) {
        content_->set_rotation(30);
        content_->set_scale(0.8f);
    }
    content_->run_action(act::sequence(
        {act::wait(is_second_leaf ? 0.08f : 0.01f), act::fade_in(0.01f), act::wait(0.7f), act::fade_out(0.2f)}));
}

void FloatLabels::flash_and_grow() {
    content_->set_anchor(0.5f, 0.25f);
    content_->set_opacity(0);
    // The fade and the growth run side by side: the growth is over after 0.31 s, the fade-out
    // after 0.92 s.
    content_->run_action(act::sequence({act::wait(0.01f), act::fade_in(0.01f), act::wait(0.2f), act::fade_out(0.7f)}));
    content_->run_action(act::sequence({act::wait(0.01f), act::scale_to(0.3f, 2.2f)}));
}

// The actions run on the node rather than on content_, because the target is a point of the stage.
// The node sits in the scrolling layer, so the scroll offset is subtracted: with a right edge of
// 480 and an offset of -100, a gem heads for 480 - 69 + 100 = 511. The target is fixed at the
// start. Pause and flight together fill the life exactly, 0.2 + 0.9 = 1.1 s.
void FloatLabels::fly_to_banner() {
    constexpr float PAUSE = 0.2f;
    const float flight = exist_time_ - PAUSE;
    const float from_right_edge = value_ == 1 ? 69 : 148;
    const engine::Vec2 counter{visible_rect().right() - from_right_edge - g_cur_battle_mov_x, visible_rect().top() - 9};
    content_->set_anchor(ANCHOR_CENTRE);
    run_action(act::sequence({act::wait(PAUSE), act::ease_out(act::move_to(flight, counter))}));
    run_action(act::sequence({act::wait(PAUSE), act::scale_to(flight, 0.2f)}));
}

// Starts four times as wide and a tenth as high, then takes its normal proportions at scale 1.3.
// This replaces the scale that use_label set.
void FloatLabels::stretch_in() {
    content_->set_anchor(ANCHOR_CENTRE);
    content_->set_opacity(10);
    content_->set_scale(4, 0.1f);
    content_->run_action(act::scale_to(0.42f, 1.3f));
    content_->run_action(act::fade_in(0.6f));
}

void FloatLabels::update(float dt) {
    dt = std::max(dt, 0.0f);
    total_ += dt;
    // g_labelclear ends a label on its next update, whatever life it has left.
    if (total_ >= exist_time_ || g_labelclear) {
        // The children go first so that the destructor finds none. Leaving the parent may destroy
        // this label, so nothing may touch its members afterwards.
        remove_all_children();
        content_ = nullptr;
        return remove_from_parent();
    }

    switch (type_) {
        case LABEL_TYPE_DEAD:
        // total_ makes the step grow with age: the fall reaches 1200 points a second after one
        // second, having covered about 600 points.
        case LABEL_TYPE_ROCKPART: return set_y(y() - dt * total_ * FALL_ACCELERATION);
        case LABEL_TYPE_SPRITE_LONG:
        case LABEL_TYPE_TEXT_LONG:
        case LABEL_TYPE_TEXT_CENTER: {
            // It fades in over the first quarter of its life and out over the last.
            const float strength = std::min(total_, exist_time_ - total_) / (exist_time_ / 4);
            // With a life of 1.8 s a quarter is 0.45 s, so at 0.225 s the strength is 0.5 and the
            // opacity about 127. In the middle the ratio exceeds 1 and is capped.
            return content_->set_opacity(static_cast<int>(255 * std::min(strength, 1.0f)));
        }
        default: return set_y(y() + KINDS[type_].speed * dt);
    }
}
