#pragma once

#include "battle/view/effects.h"
#include "engine/motion_streak.h"
#include "engine/sprite.h"

// The effect of an attack or a skill: it plays on the battle view and removes itself when its life ends.
class MoveLabels : public engine::Node {
public:
    // Never null, and good for the rest of the frame: an unknown kind is logged and just not shown.
    static MoveLabels* show(int type, float x, float y, int variant = 0);

    MoveLabels(int type, int variant) : type_(type), variant_(variant) {}
    ~MoveLabels() override;

    // Stretches and aims a lightning or a beam of light; other kinds ignore it.
    void set_flags(float scale_y, float rotation);

    int type() const { return type_; }
    int variant() const { return variant_; }

    void update(float dt) override;

private:
    struct Trail {
        engine::Vec2 tip;
        float width;
        engine::Color color = engine::WHITE;
    };

    bool is_lightning() const { return type_ == MLABEL_TYPE_LIGHTNING || type_ == MLABEL_TYPE_LIGHTNING_S; }
    int lightning_sprite_type() const;
    engine::Sprite* make_picture() const;
    void start_motion();
    void swing_sword();
    void swing(float start_rotation, const engine::Action& stroke, const Trail& trail);
    void flash_in_turn(float beat, const engine::Action& appear, float fade_seconds);
    void beat_wing(float start_rotation, float turn, float seconds);
    void let_go();

    int type_;
    int variant_;
    float total_ = 0;
    float exist_time_ = 0;
    engine::Sprite* pic_ = nullptr;       // a lightning's is borrowed from the sprite pool
    engine::Sprite* m_target_ = nullptr;  // unseen on the weapon's tip, for the streak to follow
    engine::Ref<engine::MotionStreak> streak_;
};
