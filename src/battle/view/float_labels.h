#pragma once

#include <string>

#include "battle/view/effects.h"
#include "engine/label.h"
#include "engine/sprite.h"

// A short-lived text, number or icon that places itself on the battle view and removes itself when its life ends.
class FloatLabels : public engine::Node {
public:
    // Never null, and good for the rest of the frame: a label with bad arguments is logged and just not shown.
    static FloatLabels* show(int type, float x, float y, int value = 0, int value2 = 0, const char* frame = nullptr,
                             const char* text = nullptr);

    FloatLabels(int type, int value, int value2);
    ~FloatLabels() override;

    void set_txt_color(engine::Color color);
    void set_exist_time(float seconds) { exist_time_ = seconds; }

    int type() const { return type_; }
    // Its sprite or label; null when it was dropped.
    engine::Node* content() const { return content_; }

    void update(float dt) override;

private:
    struct Caption {
        std::string text;
        float scale;
    };

    void make_content(const char* frame, const char* text);
    void use_picture(const char* frame);
    void use_text(const std::string& text, engine::Color color, float scale = 1);
    void use_number(const std::string& text, engine::Color color, float scale = 1);
    void use_caption(const Caption& chinese, const Caption& latin, engine::Color color);
    void use_label(engine::Label* label, const std::string& text, engine::Color color, float scale);

    void start_motion();
    void pop(float peak, float rest);
    void blink();
    void flash();
    void flash_and_grow();
    void fly_to_banner();
    void stretch_in();

    int type_;
    int value_;
    int value2_;
    float total_ = 0;
    float exist_time_ = 0;
    engine::Node* content_ = nullptr;
    engine::Label* font_ = nullptr;      // borrowed from the text pool
    engine::Label* font_num_ = nullptr;  // borrowed from the number pool
};

// Successive labels on one spot sit 3, 6, 9, 12, 0, 3... points to the right, so that they do not cover each other.
int get_harm_added_position();
int get_exp_added_position();
