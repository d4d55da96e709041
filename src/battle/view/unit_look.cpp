/*
 * Paints units from pictures that are loaded once and shared between them. createAnimations has to
 * run before the first Rock::draw, since the life bars hold null references until then. draw
 * stacks the range, background, picture and life bar, choosing by the unit's type, variant, owner
 * and state, and sets opacity, colour and rotation anew because the last unit's values are still
 * on the shared sprites. The other functions turn aim, level and grade into angles, colours and
 * letters.
 */
#include "battle/view/unit_look.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_state.h"
#include "data/unit_ids.h"
#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "shell/ui/labels.h"
#include "units/unit_types.h"

namespace {

using SharedSprite = engine::Ref<engine::Sprite>;

constexpr float DEGREES_PER_RADIAN = 57.29578f;

// A fill seen through a mask, with a border on top. One bar serves many units, so draw is given
// the unit's share and opacity and relies on nothing from the call before.
class LifeBar {
public:
    LifeBar() = default;
    LifeBar(const char* fill, const char* mask, engine::Vec2 fill_at, const char* border, engine::Vec2 border_at)
        : clip_(engine::ClipNode::create(add_sprite(nullptr, mask, {.anchor = ANCHOR_BOTTOM_LEFT}))),
          fill_(add_sprite(clip_, fill, {.anchor = ANCHOR_BOTTOM_LEFT})),
          border_(add_sprite(nullptr, border, {.at = border_at, .anchor = ANCHOR_BOTTOM_LEFT})) {
        clip_->set_position(fill_at);
    }

    void draw(engine::Canvas& canvas, float share, int opacity) const {
        fill_->set_opacity(opacity);
        // The mask is anchored at its left end, so a share of 0.25 leaves the left quarter
        // visible; the fill is cut and not squeezed.
        clip_->mask()->set_scale_x(share);
        clip_->visit(canvas);
        border_->set_opacity(opacity);
        border_->visit(canvas);
    }

private:
    // Holds the mask and the fill; fill_ is a plain pointer to its child.
    engine::Ref<engine::ClipNode> clip_;
    engine::Sprite* fill_ = nullptr;
    SharedSprite border_;
};

enum Variant : int { PLAIN, VARIANT_A, VARIANT_B, VARIANT_NUM };

std::array<std::array<SharedSprite, 2>, 2> rockbg;  // by owner, then by whether the unit has an action left
SharedSprite rockbg_attacking;
SharedSprite bossbg;
SharedSprite rangebg;
std::array<LifeBar, 2> side_life_bar;  // by owner
LifeBar boss_life_bar;
LifeBar key_life_bar;
// By type, then by Variant. An entry stays null when its picture is missing, and draw then leaves
// the picture out.
std::array<std::array<SharedSprite, VARIANT_NUM>, R_TYPE_MAX + 1> rock_sprite;

Variant variant_of(const Rock& rock) {
    // A type that lacks a variant has SUB_TYPE_NONE in its place, which a plain unit must not match.
    if (rock.sub_type == SUB_TYPE_NONE) return PLAIN;
    if (rock.sub_type == r_info[rock.type].sub_type_A.sub_type) return VARIANT_A;
    return rock.sub_type == r_info[rock.type].sub_type_B.sub_type ? VARIANT_B : PLAIN;
}

void create_backgrounds() {
    using engine::Sprite;
    rockbg[OWNER_PLAYER] = {Sprite::create("gravelorbgplayer2.png"), Sprite::create("gravelorbgplayer.png")};
    rockbg[OWNER_COMPUTER] = {Sprite::create("gravelorbgcomputer2.png"), Sprite::create("gravelorbgcomputer.png")};
    rockbg_attacking = Sprite::create("gravelorbgred.png");
    bossbg = add_sprite(nullptr, "bossbg.png", {.at = {BLOCK_SIZE, BLOCK_SIZE}});
    rangebg = add_sprite(nullptr, "rangebg.png", {.color = engine::RED, .opacity = 50});
}

void create_life_bars() {
    const auto side_bar = [](const char* fill) {
        return LifeBar(fill, "lifebarmask.png", {-20.75f, -22}, "lifebarborder.png", {-21.3f, -22.75f});
    };
    side_life_bar = {side_bar("lifebarindex.png"), side_bar("lifebarindex2.png")};
    boss_life_bar = {
        "lifebarindexboss.png", "lifebarmaskboss.png", {-12.5f, -18.5f}, "lifebarborderboss.png", {-25, -25}};
    key_life_bar = {
        "lifebarindexkey.png", "lifebarmaskkey.png", {-20.833f, -22.833f}, "lifebarborderkey.png", {-25, -25}};
}

// The order of the tests matters: a boss keeps its own background even while attacking, and a
// building has none at all.
engine::Sprite* background_of(const Rock& rock) {
    if (rock.is_boss) return bossbg;
    if (get_is_building(rock.type)) return nullptr;
    if (rock.rock_stat == ROCK_STAT_ATTACK) return rockbg_attacking;
    return rockbg[rock.owner][if_has_turn(&rock)];
}

const LifeBar& life_bar_of(const Rock& rock) {
    if (rock.is_boss) return boss_life_bar;
    return rock.iskey ? key_life_bar : side_life_bar[rock.owner];
}

struct GradeLook {
    const char* letter;
    engine::Color color;
};

constexpr std::array<GradeLook, EV_COUNT> GRADES{{
    {"D", {127, 127, 127}},
    {"C", {26, 176, 26}},
    {"B", {112, 146, 190}},
    {"A", {163, 90, 164}},
    {"S", {243, 179, 7}},
    {"S+", {231, 18, 29}},
}};

}  // namespace

void createAnimations() {
    create_backgrounds();
    create_life_bars();

    for (int type = 0; type <= R_TYPE_MAX; ++type) {
        const ROLE_INFO& row = r_info[type];
        // One missing file name is enough to leave all three variants of the type unloaded.
        if (row.animation_file && row.animation_file_sub1 && row.animation_file_sub2)
            createAnimation_by_type(type, row.animation_file, row.animation_file_sub1, row.animation_file_sub2);
        else
            engine::log(
                "Warning.createAnimations, animation_file missing, type=%d (only type=0 should show a warning.)\n",
                type);
    }
    engine::log("createAnimations finish\n");

    // Starts at 1, as type 0 is expected to lack pictures. This finds both the types skipped above
    // and the files that failed to load.
    for (int type = 1; type <= R_TYPE_MAX; ++type) {
        if (std::ranges::any_of(rock_sprite[type], [](const SharedSprite& sprite) { return !sprite; }))
            engine::log("Error, createAnimations, rock_sprite, rock_sprite_sub1 or rock_sprite_sub2 is 0, type=%d\n",
                        type);
    }
    engine::log("createAnimations check finish\n");
}

void createAnimation_by_type(int type, const char* picture, const char* sub1_picture, const char* sub2_picture) {
    static constexpr std::array<const char*, VARIANT_NUM> NAMES{"rock_sprite", "rock_sprite_sub1", "rock_sprite_sub2"};
    const std::array<const char*, VARIANT_NUM> frames{picture, sub1_picture, sub2_picture};
    const engine::Vec2 at = get_is_boss(type) ? engine::Vec2{50, 66.5f} : engine::Vec2{0, 5.5f};
    for (int variant = 0; variant < VARIANT_NUM; ++variant) {
        rock_sprite[type][variant] = add_sprite(nullptr, frames[variant], {.at = at});
        if (!rock_sprite[type][variant])
            engine::log("Error, createAnimation_by_type, %s[%d] is null, related to filename:%s\n", NAMES[variant],
                        type, frames[variant]);
    }
}

// The angles from rotate_rock run clockwise from the right, between -90 and 270. Those above 90
// point left, where the unflipped picture already faces, so 180 is taken off: 225 becomes 45,
// facing left and tilted up. For these angles the tilt stays within 90 either way.
UnitPose get_unit_pose(const Rock& rock) {
    const float aim = rock.turn_degree;
    if (aim > 90) return {.faces_right = false, .rotation = aim - 180};
    if (aim == 0 || aim == 90) return {.faces_right = rock.is_player(), .rotation = aim};
    return {.faces_right = true, .rotation = aim};
}

void Rock::draw(engine::Canvas& canvas) {
    if (dragging) {
        // A range of 2 covers two blocks on both sides and the unit's own, so 5 across.
        rangebg->set_scale(static_cast<float>(2 * count_attack_range(this) + 1));
        rangebg->visit(canvas);
    }
    if (engine::Sprite* background = background_of(*this)) {
        background->set_opacity(opacity());
        background->visit(canvas);
    }
    if (engine::Sprite* picture = rock_sprite[type][variant_of(*this)]) {
        const UnitPose pose = get_unit_pose(*this);
        picture->set_color(color());
        picture->set_opacity(opacity());
        picture->set_flip_x(pose.faces_right);  // every unit is painted facing left
        picture->set_rotation(pose.rotation);
        picture->visit(canvas);
    }
    // The divisor is at least 1, which prevents a division by zero. A life of 30 out of 120 gives
    // 0.25, and a negative life is drawn as an empty bar.
    const float life_share = static_cast<float>(life) / static_cast<float>(std::max(count_str(this), 1));
    life_bar_of(*this).draw(canvas, std::max(life_share, 0.0f), opacity());
}

void rotate_rock(Rock* rock, float x1, float y1, float x2, float y2) {
    if (!rock) return;
    // atan only covers -90 to 90, so 180 is added for targets to the left: from (0, 0) to (-100,
    // 100) it gives 45 + 180 = 225. A target straight above gives -90, and one at the same point
    // leaves the old angle.
    if (x2 != x1)
        rock->turn_degree = std::atan((y1 - y2) / (x2 - x1)) * DEGREES_PER_RADIAN + (x2 < x1 ? 180.0f : 0.0f);
    else if (y2 != y1)
        rock->turn_degree = y1 < y2 ? -90 : 90;
}

const char* get_rock_animation_file_consider_sub_type(const Rock* rock) {
    if (!rock) {
        engine::log("Error, get_rock_animation_file_consider_sub_type r is null\n");
        return nullptr;
    }
    if (rock->type == R_TYPE_NONE) {
        engine::log("Error, get_rock_animation_file_consider_sub_type type is 0\n");
        return nullptr;
    }
    if (!is_valid_rock_type(rock->type)) {
        engine::log("Error,get_rock_animation_file_consider_sub_type error type:%d\n", rock->type);
        return nullptr;
    }
    const ROLE_INFO& row = r_info[rock->type];
    // The array follows the order of Variant, whose value is the index.
    return std::array{row.animation_file, row.animation_file_sub1, row.animation_file_sub2}[variant_of(*rock)];
}

engine::Color get_lv_color(int level) {
    static constexpr std::array<engine::Color, 11> BANDS{{
        {171, 221, 186},
        {145, 202, 255},
        {255, 202, 143},
        {255, 87, 218},
        {255, 121, 63},
        {109, 238, 71},
        {255, 174, 201},
        {125, 125, 125},
        {73, 103, 255},
        {209, 101, 206},
        {243, 179, 7},
    }};
    // Ten levels share a colour: 37 falls in band 3. Levels from 100 up stay in the last band and
    // negative ones in the first.
    return BANDS[std::clamp(level / 10, 0, static_cast<int>(BANDS.size()) - 1)];
}

const char* get_ev_string(int grade) {
    if (grade >= 0 && grade < EV_COUNT) return GRADES[grade].letter;
    engine::log("Error, get_ev_string ev_value out of range\n");
    // An empty text and not null, so the result can be printed as it is.
    return "";
}

engine::Color get_ev_color(int grade) {
    if (grade >= 0 && grade < EV_COUNT) return GRADES[grade].color;
    engine::log("Error, get_ev_color ev_value out of range\n");
    return engine::BLACK;
}
