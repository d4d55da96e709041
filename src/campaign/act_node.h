#pragma once

#include <array>

#include "campaign/act_result.h"
#include "engine/label.h"
#include "engine/sprite.h"

inline constexpr int ACT_NODE_ROWS = 3;

// One act's button in the act selection. It lives as long as its table cell shows it.
class ActNode : public engine::Node {
public:
    // Null for a row that does not exist.
    static ActNode* actnode_create(int row, int i);
    void actnode_init(int row, int i);

    int act_id() const { return act_id_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    void reset_stat();
    void node_clicked();

    void update(float dt) override;
    void onExit() override;

private:
    void build_look();
    void set_lit(bool lit);
    void do_func();
    void end_pending_tap();

    engine::Sprite* icon_ = nullptr;
    engine::Sprite* lit_icon_ = nullptr;
    engine::Sprite* hard_mark_ = nullptr;  // every fifth act of the normal region has the two marks
    engine::Sprite* lit_hard_mark_ = nullptr;
    engine::Label* title_ = nullptr;
    std::array<engine::Sprite*, MAX_ACT_STARS> stars_{};
    int act_id_ = 0;
    int number_in_map_ = 0;
    int last_seen_act_ = 0;
    bool enabled_ = false;
    bool tap_pending_ = false;
};

// Closed from a node's tap until its delayed action, so that a second tap does nothing.
extern bool all_node_enabled;
// The act that waits behind the strategy tip, by its number in the map.
extern int g_act_do_func_tmp_act_num_in_map;

// Opens the act info box for the act of that number, from 0, in the current map.
void _act_node_do_func(int number_in_map);
