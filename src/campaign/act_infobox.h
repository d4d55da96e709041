#pragma once

#include <array>

#include "campaign/act_result.h"
#include "campaign/regions.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "shell/ui/button_types.h"

class IMGButton;

enum ActInfoboxStyle : int { ACTINFOBOX_CONDITION = 0, ACTINFOBOX_RESULT, ACTINFOBOX_GAMEOVER };

// A message about the act box has to be asked before the box's own buttons.
inline constexpr int PRIORITY_OVER_ACTINFOBOX = PRIORITY_ACTINFOBOX - 1;

// The modal box before an act, after a win and after a loss. Each is built once, and refreshed before it is shown.
// Its origin is its centre. What its buttons do belongs to the scene that owns it.
class ActInfobox : public engine::Node {
public:
    static ActInfobox* actinfobox_create(int style);
    void actinfobox_init(int style);

    void set_title(const char* text);

    // Before an act.
    void reset_infobox_condition();
    void pulse_main_button();
    void set_hard_level_tab_visible(bool visible);
    // The tiers that can be picked; the one passed as false is the current one.
    void reset_hard_level_tab(bool normal, bool hard, bool hell);
    // Takes back the highlight of a tab whose tier was refused.
    void keep_tab_stat();

    // After a win.
    void reset_infobox_result_param();
    void reset_task_gem(int act);
    void play_star_sound(float dt);

    // After a loss: style 1 offers to buy the act's pass.
    void set_infobox_gameover_style(int style);

    int eva_star = 0;
    int reward_gold_num = 0;

private:
    struct Tab {
        IMGButton* button = nullptr;
        engine::Sprite* lit = nullptr;
        engine::Sprite* unlit = nullptr;
        engine::Label* label = nullptr;
    };

    void actinfobox_init_condition();
    void actinfobox_init_result();
    void actinfobox_init_gameover();
    void add_title(const char* text, const char* font, float scale);
    IMGButton* add_button(int type, const char* frame, engine::Vec2 position);
    engine::Label* add_main_button(int type, int caption);
    void add_hard_level_tabs();
    void add_buy_pass_button();
    void show_win_conditions();
    void show_tower_reward();

    int style_ = ACTINFOBOX_CONDITION;
    engine::Sprite* box_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Sprite* upper_panel_ = nullptr;
    engine::Sprite* lower_panel_ = nullptr;
    IMGButton* main_button_ = nullptr;

    std::array<engine::Label*, 2> upper_lines_{};
    engine::Label* lower_line_ = nullptr;
    engine::Sprite* lose_icon_ = nullptr;
    engine::Node* tower_reward_ = nullptr;
    engine::Label* tower_gems_ = nullptr;
    engine::Label* tower_status_ = nullptr;
    std::array<Tab, HARD_LEVEL_NUM> tabs_;

    std::array<engine::Sprite*, MAX_ACT_STARS> stars_{};
    engine::Label* gold_ = nullptr;
    engine::Sprite* task_gem_icon_ = nullptr;
    engine::Label* task_gems_ = nullptr;
    engine::Label* task_caption_ = nullptr;

    IMGButton* buy_pass_button_ = nullptr;
    engine::Label* pass_price_ = nullptr;
};
