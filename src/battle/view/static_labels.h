// What stays on the battle screen throughout: the focus marker, the drag's guide lines and the banners.
#pragma once

#include "engine/node.h"

class GemBanner;

// Draws the glow that bobs on the focused unit.
class StaticLabels : public engine::Node {
public:
    StaticLabels();

    void update(float dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    float bob_ = 0;
    float bob_speed_;
};

extern bool g_mask_visible;  // the focused unit is on the battlefield
extern GemBanner* g_battle_gembanner;

void create_staticlabels(engine::Node* battle_layer);
void rockmove_show_line(bool show);
