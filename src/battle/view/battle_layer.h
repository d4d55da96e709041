#pragma once

#include "engine/sprite.h"
#include "shell/app/scene_layer.h"

class ActInfobox;
class GuidePointer;

// The layer of the battle scene: built once, it drives the battle's clock and owns its boxes and hints.
class Gravelor : public SceneLayer {
public:
    static engine::Scene* scene();
    Gravelor();
    ~Gravelor() override;

    void onEnter() override;
    void keyBackClicked() override;

    // Lets g_goldin_effect_num coin sounds ring, in place of those still to come.
    void schedule_goldin_sounds();
    void play_goldin_sound(float dt);

    // The end of an act.
    void actresult_box_show(const char* title);
    void actresult_box_hide();
    void actresult_box_button_yes_clicked();
    void actgameover_box_show();
    void actgameover_box_hide();
    void actgameover_box_button_yes_clicked();
    void actgameover_box_button_extra_clicked();

    // The answers to the exit, restart, revive and gem refill questions.
    void msgbox_yes_func_clicked();
    void msgbox_no_func_clicked();
    void msgbox_hiden_exit_clicked();
    void tobuygem_yes_clicked();
    void tobuygem_no_clicked();

    void show_strategy_tips(int index);
    void clear_strategy_tips();
    void strategy_tips_clicked();
    void goto_taptap_BBS();

    // The tutorial's bubbles. Hiding them also takes the finger away.
    void set_guide_group_visible(bool visible);
    void hide_guide_finger();
    GuidePointer* guide_wounded_pointer = nullptr;
    GuidePointer* guide_go_pointer = nullptr;
    GuidePointer* guide_stay_pointer = nullptr;
    GuidePointer* guide_finish_pointer = nullptr;
    GuidePointer* guide_drag_pointer = nullptr;
    GuidePointer* guide_buy_pointer = nullptr;
    engine::Sprite* guide_finger = nullptr;

    engine::Ref<ActInfobox> actresult_box;
    engine::Ref<ActInfobox> actgameover_box;

private:
    bool init() override;
    void update_scene(float dt) override;
    void init_ctrls2();
    void create_guide_pointers();
    void create_strategy_block();

    engine::Ref<engine::Node> strategy_block_;
    engine::Node* strategy_box_parent_ = nullptr;
    engine::Sprite* strategy_bg_ = nullptr;
    int will_shown_strategy_num_ = 0;
};

// Two names for the one battle layer; null until it is built.
extern Gravelor* g_game;
extern Gravelor* g_sc_battle;
