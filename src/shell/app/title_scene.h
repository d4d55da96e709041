#pragma once

#include "engine/label.h"
#include "shell/app/scene_layer.h"

// The first scene. Its update is the loader: a gate that may stop at a dialog, then one step of work in each frame.
class TitleLayer : public SceneLayer {
public:
    static engine::Scene* scene();
    TitleLayer();

    // The two status lines; a null text changes nothing.
    void set_txt(const char* text);
    void set_txt2(const char* text);
    void set_progress_bar(float value);
    float progress() const { return progress_fill_->scale_x(); }

    // Gives or withdraws the player's agreement, and stores it.
    void check_first_policy_clicked();

private:
    bool init() override;
    void update_scene(float dt) override;

    void create_progress_bar();
    void create_first_policy_block();
    void button_check_policy_callback();
    static void button_goto_policy_callback();
    static void button_goto_agreement_callback();

    bool pass_start_gates();
    bool pass_policy_gate();
    void run_loader_step();
    void finish_loading();

    float elapsed_ = 0;
    bool gates_passed_ = false;
    std::size_t step_ = 0;
    engine::Label* status_ = nullptr;
    engine::Label* second_status_ = nullptr;
    engine::Sprite* progress_fill_ = nullptr;
    engine::Node* policy_block_ = nullptr;
    engine::Sprite* tick_mark_ = nullptr;
};

extern TitleLayer* g_sc_title;
// Set by the restart-loop warning's button; the loader then goes on.
extern int g_check_has_logout_before;
extern int g_game_frequently_start_msgbox_confirm_clicked;
