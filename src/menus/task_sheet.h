// The tiles of the task scene. They show the tasks as they stand when they are made.
#pragma once

#include <string>

#include "engine/label.h"

class IMGButton;

class TaskBox : public engine::Node {
public:
    static TaskBox* taskbox_create(int t_id);
    explicit TaskBox(int t_id) : t_id_(t_id) {}

private:
    // Where the three parts of "Give <gem> x20" stand.
    struct RewardLine {
        float word_x = 94;
        float gem_x = 107;
        float amount_x = 118;
        float y = 40;
        float word_scale = 0.76f;
        float gem_scale = 1;
    };

    void taskbox_init();
    void add_act_terms();
    void add_visit_terms();
    void add_two_line_terms(int second_line);
    void add_pass_all_acts_terms();
    void taskbox_reset();

    engine::Label* add_text(const std::string& text, engine::Vec2 at, float scale, engine::Vec2 anchor = {0.5, 0.5});
    void add_reward_line(int word, int gems, const RewardLine& line);
    IMGButton* add_unseen_button(int type, engine::Vec2 at);

    int t_id_;
    engine::Color color_;
    engine::Sprite* picture_ = nullptr;  // the parent of everything else
};

// The sheet of all tiles, in two rows.
class TaskItem : public engine::Node {
public:
    static constexpr engine::Size SIZE{1230, 218};

    static TaskItem* taskitem_create();
    ~TaskItem() override;

private:
    void taskitem_init();
};
