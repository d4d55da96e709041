/*
 * Draws the focus glow, the two guide lines and the top banners. create_staticlabels attaches a
 * StaticLabels node to stage_labels, so create_stage has to run first, and the glow and the lines
 * scroll with that layer. The node's update moves the bob, and its draw puts the shared g_mask on
 * focus_rock.
 */
#include "battle/view/static_labels.h"

#include <algorithm>
#include <array>

#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/view/stage.h"
#include "data/event_rows.h"
#include "engine/canvas.h"
#include "engine/sprite.h"
#include "services/storage/save_banner.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/gem_banner.h"
#include "shell/ui/labels.h"
#include "shell/ui/screen.h"

bool g_mask_visible = true;
GemBanner* g_battle_gembanner = nullptr;

namespace {

constexpr float BOB_SPEED = 20;
constexpr float BOB_REACH = 2;

// Has no parent in the scene; StaticLabels::draw places and visits it by hand.
engine::Ref<engine::Sprite> g_mask;
std::array<engine::Sprite*, 2> rockmove_line{};

void init_g_mask() {
    g_mask = add_sprite(nullptr, "burst.png", {.opacity = 175});
    g_mask->set_additive(true);
}

}  // namespace

StaticLabels::StaticLabels() : bob_speed_(BOB_SPEED) { schedule_update(); }

void StaticLabels::update(float dt) {
    bob_ += bob_speed_ * std::max(dt, 0.0f);
    // The direction is set rather than flipped, so a long step past the reach cannot trap the glow
    // outside: from 1.9 a step of 0.1 s goes to 3.9, and the next one comes back to 1.9.
    if (bob_ > BOB_REACH) bob_speed_ = -BOB_SPEED;
    if (bob_ < -BOB_REACH) bob_speed_ = BOB_SPEED;
}

void StaticLabels::draw(engine::Canvas& canvas) {
    if (!focus_rock || !g_mask_visible || !g_mask_enabled) return;
    const float to_middle = focus_rock->is_boss ? BLOCK_SIZE : 0;
    g_mask->set_position(focus_rock->pos_x + to_middle, focus_rock->pos_y + to_middle + bob_);
    g_mask->set_scale(focus_rock->is_boss ? 1.4f : 0.6f);
    g_mask->visit(canvas);
}

void create_staticlabels(engine::Node* battle_layer) {
    StaticLabels* s_lb = stage_labels->add_child(engine::make<StaticLabels>());
    init_g_mask();

    const auto add_line_left_of = [s_lb](int col) {
        return add_sprite(s_lb, "line.png",
                          {.at = {g_origin.x + static_cast<float>(col * BLOCK_SIZE), screen_centre().y}});
    };
    // The second line is at the left edge of the column after the last one, which is the last
    // one's right edge.
    rockmove_line = {add_line_left_of(FORMATION_FIRST_COL), add_line_left_of(FORMATION_LAST_COL + 1)};
    rockmove_show_line(false);

    const float banner_y = visible_rect().top() - 10;
    g_battle_gembanner = battle_layer->add_child(GemBanner::gembanner_create());
    g_battle_gembanner->set_position({visible_rect().right() - static_cast<float>(banner_pos_x_adjust()), banner_y});
    battle_layer->add_child(SaveBanner::savebanner_create(), 3)->set_position(screen_centre().x - 29, banner_y);
}

// Needs create_staticlabels first, as the pointers are null until then.
void rockmove_show_line(bool show) {
    for (engine::Sprite* line : rockmove_line) line->set_visible(show);
}
