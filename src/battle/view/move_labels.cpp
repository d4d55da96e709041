/*
 * Plays the picture, sound and motion of an attack or skill, set up from one table row per kind.
 * MoveLabels::show builds the effect, puts it on stage_labels and starts its motion; update then
 * counts the time and removes it when its life is over or g_labelclear is set. A lightning's
 * picture is borrowed from the sprite pool and has to go back there. A weapon swing also leaves a
 * streak on a separate layer, stage_streak, which update leads along the weapon's tip. let_go
 * gives up both, on removal and again in the destructor.
 */
#include "battle/view/move_labels.h"

#include <algorithm>
#include <array>

#include "battle/view/label_pools.h"
#include "battle/view/stage.h"
#include "engine/log.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/labels.h"
#include "shell/ui/sound.h"

namespace act = engine::act;

namespace {

// life is in seconds and has to outlast the motion that start_motion gives the kind, because
// removal cuts off whatever is still running.
struct EffectKind {
    const char* frame;  // null when the picture comes from elsewhere
    float life;
    int sound = SOUND_NONE;
    engine::Vec2 anchor = ANCHOR_CENTRE;
};

// Indexed by kind. A kind without a row would have a null frame and a life of 0, and so end at its
// first update.
constexpr std::array<EffectKind, MLABEL_TYPE_NUM> KINDS = [] {
    std::array<EffectKind, MLABEL_TYPE_NUM> kinds{};
    kinds[MLABEL_TYPE_SWORD] = kinds[MLABEL_TYPE_SWORD2] = {"sword.png", 0.33f, SOUND_SWORD, ANCHOR_TOP};
    kinds[MLABEL_TYPE_SICKLET] = {"sicklet.png", 0.33f, SOUND_SWORD, {0.9f, 1}};
    kinds[MLABEL_TYPE_FORK] = {"fork.png", 0.46f, SOUND_FORK, ANCHOR_TOP};
    kinds[MLABEL_TYPE_BIGSWORD] = {"bigsword.png", 0.46f, SOUND_FORK, ANCHOR_TOP};
    kinds[MLABEL_TYPE_LIGHTNING] = kinds[MLABEL_TYPE_LIGHTNING_S] = {nullptr, 0.43f, SOUND_NONE, ANCHOR_TOP};
    kinds[MLABEL_TYPE_ATHENA_LIGHT] = {"athena_light.png", 1.23f, SOUND_FORCESLIGHT, ANCHOR_TOP};
    kinds[MLABEL_TYPE_ATHENA_LIGHT2] = {"athena_light2.png", 1.23f, SOUND_FORCESLIGHT, ANCHOR_TOP};
    kinds[MLABEL_TYPE_SHIELD] = {"shield.png", 0.33f, SOUND_SHIELD};
    kinds[MLABEL_TYPE_STARS] = {nullptr, 0.33f};
    kinds[MLABEL_TYPE_FREEZE] = {"freeze.png", 1.63f};
    kinds[MLABEL_TYPE_WAVE] = {"wave.png", 0.33f};
    kinds[MLABEL_TYPE_SHIELD_WALL] = kinds[MLABEL_TYPE_SHIELD_SERAPHIM] = {"sheildseraphim.png", 0.33f, SOUND_SHIELD};
    kinds[MLABEL_TYPE_STONEPOST] = {"stonepost.png", 0.33f};
    kinds[MLABEL_TYPE_BOOMERANG] = {"boomerang.png", 0.33f, SOUND_BOOMERANG};
    kinds[MLABEL_TYPE_BIGGEM] = {"biggem.png", 0.33f};
    kinds[MLABEL_TYPE_AXE] = {"axe.png", 0.4f, SOUND_FLYAXE};
    kinds[MLABEL_TYPE_GODSHIELD] = {"godshield.png", 0.33f, SOUND_SHIELD};
    kinds[MLABEL_TYPE_SHIELD_WARRIOR] = {"sheildwarrior.png", 0.33f, SOUND_SHIELD};
    kinds[MLABEL_TYPE_WING] = {"wing.png", 1.03f};
    kinds[MLABEL_TYPE_BATWING] = {"batwing.png", 1.03f};
    kinds[MLABEL_TYPE_FEAR] = {"fear.png", 0.45f};
    return kinds;
}();

// SWORD_PLAIN has no case of its own in swing_sword; it takes the default, as does an unknown
// variant.
enum SwordVariant : int { SWORD_GOLDEN, SWORD_PLAIN, SWORD_LIGHT_SIDEWAYS, SWORD_LIGHT_DOWNWARD, SWORD_BLOODY };
constexpr int FORK_SIDEWAYS = 2;
constexpr int BOOMERANG_BIG = 1;

engine::Action quick_swing(float degrees) { return act::rotate_by(0.2f, degrees); }
// Ends at the starting angle after 0.32 s, within the 0.46 s life of the fork and the big sword.
engine::Action swing_and_back(float degrees) {
    return act::sequence({act::rotate_by(0.16f, degrees), act::rotate_by(0.16f, -degrees)});
}

// An unknown variant makes one full turn. The others end 90 or 45 degrees past the start, or 45
// short of it.
float stonepost_turn(int variant) {
    static constexpr std::array<float, 4> TURNS{360, 450, 405, 315};
    return variant >= 0 && variant < std::ssize(TURNS) ? TURNS[variant] : TURNS[0];
}

}  // namespace

MoveLabels* MoveLabels::show(int type, float x, float y, int variant) {
    auto* effect = engine::make<MoveLabels>(type, variant);
    // Checked before type is used as an index into KINDS. The effect returned here has no picture
    // and no parent, but the caller can still call its methods.
    if (type < 0 || type >= MLABEL_TYPE_NUM) {
        engine::log("Error Lable type!\n");
        return effect;
    }
    if (!stage_labels) return effect;

    const EffectKind& kind = KINDS[type];
    // The sound comes before the picture is made, so it is heard even if the picture fails.
    if (kind.sound != SOUND_NONE) play_effect(kind.sound);
    effect->pic_ = effect->add_child(effect->make_picture());
    if (!effect->pic_) {
        engine::log("Error, reset_action, %s is null\n", effect->is_lightning() ? "pic_rsv" : "pic");
        return effect;
    }
    effect->pic_->set_anchor(kind.anchor);
    // The table's life and anchor are set before start_motion, which replaces them for some kinds:
    // the big boomerang lives longer, and wings turn about a corner.
    effect->exist_time_ = kind.life;
    effect->set_position(x, y);
    stage_labels->add_child(effect);
    effect->start_motion();
    effect->schedule_update();
    return effect;
}

// After a normal end update has already called let_go, and nothing is left to log. Otherwise, as
// when the stage is torn down with the effect still playing, the call below still returns a
// lightning's sprite to its pool.
MoveLabels::~MoveLabels() {
    if (streak_) engine::log("~MoveLabels Error(if not app end),streak != 0\n");
    if (m_target_) engine::log("~MoveLabels Error(if not app end),m_target != 0\n");
    if (pic_) engine::log("~MoveLabels Error(if not app end),%s != 0\n", is_lightning() ? "pic_rsv" : "pic");
    let_go();
}

void MoveLabels::set_flags(float scale_y, float rotation) {
    if (!is_lightning() && type_ != MLABEL_TYPE_ATHENA_LIGHT && type_ != MLABEL_TYPE_ATHENA_LIGHT2) return;
    if (!pic_) return engine::log("Error, set_flags, %s is null\n", is_lightning() ? "pic_rsv" : "pic");
    // These kinds are anchored at the top, so the beam stretches and turns about its upper end,
    // which stays in place.
    pic_->set_scale_y(scale_y);
    pic_->set_rotation(rotation);
}

engine::Sprite* MoveLabels::make_picture() const {
    if (is_lightning()) return alloc_sprite(lightning_sprite_type());
    if (type_ == MLABEL_TYPE_STARS) return engine::Sprite::create_from_file("p/stars.png");
    return engine::Sprite::create(type_ == MLABEL_TYPE_SHIELD && variant_ ? "shieldm.png" : KINDS[type_].frame);
}

// Variants other than 0 and 1 share the third picture: MLABEL_TYPE_LIGHTNING_S with variant 5
// gives 3 + 2 = 5, RSV_SPRITE_LIGHTNING_S3. make_picture and let_go must get the same answer,
// which holds because type_ and variant_ keep their values from the constructor.
int MoveLabels::lightning_sprite_type() const {
    const int first = type_ == MLABEL_TYPE_LIGHTNING ? RSV_SPRITE_LIGHTNING1 : RSV_SPRITE_LIGHTNING_S1;
    return first + (variant_ == 0 || variant_ == 1 ? variant_ : 2);
}

void MoveLabels::start_motion() {
    switch (type_) {
        case MLABEL_TYPE_SWORD: return swing_sword();
        case MLABEL_TYPE_SWORD2: return swing(-280, quick_swing(255), {.tip = {10, 15}, .width = 26});
        case MLABEL_TYPE_SICKLET:
            return swing(0, quick_swing(-178), {.tip = {50, 20}, .width = 42, .color = engine::RED});
        case MLABEL_TYPE_FORK:
            return swing(variant_ == FORK_SIDEWAYS ? -35 : 55, swing_and_back(-105),
                         {.tip = {9.5f, 20}, .width = 42, .color = engine::BLUE});
        case MLABEL_TYPE_BIGSWORD:
            return swing(0, swing_and_back(-190), {.tip = {9.5f, 20}, .width = 42, .color = engine::RED});

        case MLABEL_TYPE_LIGHTNING:
        case MLABEL_TYPE_LIGHTNING_S:
            return flash_in_turn(0.03f, act::fade_in(0.1f), variant_ == 0 ? 0.12f : variant_ == 1 ? 0.1f : 0.2f);
        case MLABEL_TYPE_ATHENA_LIGHT:
        case MLABEL_TYPE_ATHENA_LIGHT2:
            pic_->set_additive(true);
            return flash_in_turn(0.2f, act::fade_to(0.2f, 200), 0.2f);

        case MLABEL_TYPE_GODSHIELD:
            pic_->set_rotation(-7);
            pic_->set_scale(1.2f);
            // From here the god shield fades like the other shields.
            [[fallthrough]];
        case MLABEL_TYPE_SHIELD:
        case MLABEL_TYPE_SHIELD_WALL:
        case MLABEL_TYPE_SHIELD_SERAPHIM:
        case MLABEL_TYPE_SHIELD_WARRIOR:
            return pic_->run_action(act::sequence({act::wait(0.05f), act::fade_out(0.2f)}));

        case MLABEL_TYPE_STONEPOST: return pic_->run_action(act::rotate_by(0.2f, stonepost_turn(variant_)));
        case MLABEL_TYPE_BOOMERANG:
            if (variant_ == BOOMERANG_BIG) {
                // The big one spins for 0.43 s, longer than the 0.33 s life in the table.
                exist_time_ = 0.46f;
                pic_->set_scale(1.65f);
            }
            return pic_->run_action(act::rotate_by(variant_ == BOOMERANG_BIG ? 0.43f : 0.3f, 720));
        case MLABEL_TYPE_BIGGEM: pic_->set_scale(0.75f); return pic_->run_action(act::rotate_by(0.3f, 720));
        case MLABEL_TYPE_AXE:
            pic_->set_flip_x(variant_ != 0);
            return pic_->run_action(act::rotate_by(0.3f, variant_ ? -675 : 675));

        case MLABEL_TYPE_WING: return beat_wing(0, 80, 0.4f);
        case MLABEL_TYPE_BATWING: pic_->set_y(20); return beat_wing(80, -100, 0.25f);

        case MLABEL_TYPE_STARS:
            pic_->set_scale(1.6f);
            pic_->set_color(engine::RED);
            // An endless action is fine here, since the effect's life ends it.
            return pic_->run_action(act::forever(act::rotate_by(0.05f, 360)));
        case MLABEL_TYPE_FREEZE:
            pic_->set_opacity(0);
            // Adds up to 1.6 s, just under the life of 1.63 s.
            return pic_->run_action(
                act::sequence({act::wait(0.1f), act::fade_in(0.1f), act::wait(0.9f), act::fade_out(0.5f)}));
        case MLABEL_TYPE_WAVE:
            pic_->set_additive(true);
            pic_->set_opacity(190);
            return pic_->run_action(act::forever(act::rotate_by(0.66f, -360)));
        case MLABEL_TYPE_FEAR:
            pic_->set_color(engine::RED);
            pic_->set_opacity(150);
            pic_->set_scale(0.8f);
            // Both actions run at once: the picture rises while it grows narrow and tall.
            pic_->run_action(act::move_to(0.42f, {0, 25}));
            return pic_->run_action(act::scale_to(0.42f, 0.4f, 1.3f));
    }
}

void MoveLabels::swing_sword() {
    constexpr engine::Vec2 TIP{10, 15};
    switch (variant_) {
        case SWORD_GOLDEN:
            pic_->set_color(engine::YELLOW);
            return swing(0, quick_swing(-178), {.tip = TIP, .width = 26, .color = engine::YELLOW});
        case SWORD_LIGHT_SIDEWAYS:
        case SWORD_LIGHT_DOWNWARD:
            pic_->set_additive(true);
            return swing(variant_ == SWORD_LIGHT_SIDEWAYS ? -15 : 75, quick_swing(-145), {.tip = TIP, .width = 26});
        case SWORD_BLOODY: return swing(0, quick_swing(-178), {.tip = TIP, .width = 16, .color = engine::RED});
        default: return swing(0, quick_swing(-178), {.tip = TIP, .width = 16});
    }
}

// The streak gets its first point in the first update, after the caller has had its chance to mirror the effect.
void MoveLabels::swing(float start_rotation, const engine::Action& stroke, const Trail& trail) {
    pic_->set_rotation(start_rotation);
    pic_->run_action(stroke);
    // A child of the picture, so it turns with the weapon. It is hidden and serves just as a point
    // to read.
    m_target_ = add_sprite(pic_, "turn.png", {.at = trail.tip});
    m_target_->set_visible(false);
    // The streak is no child of this effect, so removing the effect would leave it on
    // stage_streak; let_go takes it off.
    streak_ = stage_streak->add_child(engine::MotionStreak::create(0.6f, 8, trail.width, trail.color, "p/streak.png"));
}

// The three variants of one beam are shown together and flash one after the other.
void MoveLabels::flash_in_turn(float beat, const engine::Action& appear, float fade_seconds) {
    // Lightning, with beats of 0.03 s, starts at 0, 0.03 and 0.09 s. Its last variant ends at 0.09
    // + 0.1 + 0.03 + 0.2 = 0.42 s, within the life of 0.43 s. A longer beat or fade needs a longer
    // life in KINDS.
    const float beats_before = variant_ == 0 ? 0 : variant_ == 1 ? 1 : 3;
    pic_->set_opacity(0);
    pic_->run_action(
        act::sequence({act::wait(beats_before * beat), appear, act::wait(beat), act::fade_out(fade_seconds)}));
}

// The angles are the left wing's; a variant other than 0 is its mirror image.
void MoveLabels::beat_wing(float start_rotation, float turn, float seconds) {
    const bool mirrored = variant_ != 0;
    // A left bat wing goes from 80 to -20 degrees, and its mirror image from -80 to 20.
    const float sense = mirrored ? -1 : 1;
    pic_->set_flip_x(mirrored);
    pic_->set_anchor(mirrored ? ANCHOR_TOP_LEFT : ANCHOR_TOP_RIGHT);
    pic_->set_rotation(sense * start_rotation);
    pic_->set_opacity(0);
    // Fading and turning run side by side; the fade takes 1 s of the 1.03 s life, so the wing
    // stays at its final angle for a while.
    pic_->run_action(act::sequence({act::wait(0.1f), act::fade_in(0.3f), act::wait(0.2f), act::fade_out(0.4f)}));
    pic_->run_action(act::rotate_by(seconds, sense * turn));
}

void MoveLabels::update(float dt) {
    // A negative dt counts as 0, so the effect never grows younger.
    total_ += std::max(dt, 0.0f);
    if (total_ >= exist_time_ || g_labelclear) {
        let_go();
        // Removal may destroy this object, so nothing may follow it.
        return remove_from_parent();
    }
    // The target's position is in the picture's own coordinates, hence the conversion through
    // pic_.
    if (streak_) streak_->move_head(pic_->to_world(m_target_->position()));
}

void MoveLabels::let_go() {
    if (streak_) streak_->remove_from_parent();
    streak_ = nullptr;
    // Has to come before free_sprite, which refuses a sprite that still has a parent. The pool's
    // reference keeps a lightning's sprite alive in between.
    remove_all_children();
    if (pic_ && is_lightning()) free_sprite(pic_, lightning_sprite_type());
    // With the pointers cleared, a second call does nothing more, so the destructor can call this
    // again.
    pic_ = m_target_ = nullptr;
}
