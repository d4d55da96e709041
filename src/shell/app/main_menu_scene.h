#pragma once

#include <vector>

#include "engine/menu.h"
#include "shell/app/scene_layer.h"

class FirstLayer : public SceneLayer {
public:
    static engine::Scene* scene();
    FirstLayer();

    void onEnter() override;

    // The start button: runs the gates of a game start and goes on to the choice of a leader.
    void b_fn();
    // What follows the last gate.
    void start_game();
    void check_policy_clicked();
    void update_music_effect_button_stat();

    void show_new_game_tips();
    void clear_new_game_tips();
    static void new_game_tips_clicked();

    // The review box's callbacks, in review_box.cpp.
    void sc_first_yes_callback();
    void sc_first_no_callback();
    static void sc_first_menu_bg_callback();

private:
    bool init() override;
    void create_legal_lines();
    void create_controls();
    void create_left_column(engine::Menu* menu);
    void create_new_game_tips_block();
    void create_policy_block();
    void create_cloud_save_tips_block();
    void do_sc_first_fade();

    void button_productor_callback();
    void button_music_yes_callback();
    void button_music_no_callback();
    void button_effect_yes_callback();
    void button_effect_no_callback();
    void button_review_callback();
    static void button_cloud_callback();
    static void button_gamecenter_callback();
    static void button_wechat_callback() {}
    static void button_slts_callback();

    engine::MenuItem* start_button_ = nullptr;
    engine::MenuItem* settings_button_ = nullptr;
    engine::MenuItem* age_notice_button_ = nullptr;
    engine::MenuItem* review_button_ = nullptr;
    engine::MenuItem* music_on_button_ = nullptr;
    engine::MenuItem* music_off_button_ = nullptr;
    engine::MenuItem* effect_on_button_ = nullptr;
    engine::MenuItem* effect_off_button_ = nullptr;
    engine::Sprite* tick_mark_ = nullptr;
    engine::Ref<engine::Sprite> new_game_tips_;
    std::vector<engine::Node*> fading_in_;  // At every entry.
};

extern FirstLayer* g_sc_first;

// Raises the all-scene message whose handler, the second call, shows the toast.
void sc_show_toast_reg_finish();
void do_sc_show_toast_reg_finish();
