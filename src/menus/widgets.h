// Small controls that several menus and pads are made of.
#pragma once

#include "menus/payment.h"
#include "shell/ui/labels.h"

class GuidePointer;
class IMGButton;

inline constexpr engine::Color COLOR_GOLD{250, 217, 15};
inline constexpr engine::Color COLOR_CREAM{255, 253, 228};
inline constexpr engine::Color COLOR_GAIN{26, 176, 26};

// The scale of the small print on the pads.
float pad_text_scale();

// "[A]", in the grade's colour.
void show_grade(engine::Label* label, int grade);

// Makes a label on one line smaller where it would be wider than its place.
void fit_to_width(engine::Label* label, float scale, float max_width);

// Wrapped small print in a place of fixed size. A text that would need more lines than there are is set smaller.
class Description {
public:
    struct Room {
        void (*style)(engine::Label* label, float scale, float widening);
        int lines;
        float spare_width = 1;  // the place's width over that of the style's lines
    };

    Description() = default;
    Description(engine::Label* label, Room room);
    void set_text(const char* text) const;
    engine::Label* label() const { return label_; }

private:
    engine::Label* label_ = nullptr;
    Room room_{};
    float full_scale_ = 1;
};

struct BubbleLook {
    engine::Vec2 at{};
    bool flip_x = false;
    bool flip_y = false;
    float picture_scale = 1;
    engine::Vec2 text_at{-85, 8};
    float text_scale = 1;  // on top of the language's own
    int z = 0;
};

// A tutorial bubble, hidden until it is needed.
GuidePointer* add_bubble(engine::Node* parent, const char* text, const BubbleLook& look);

// A button that is greyed while it is disabled.
struct CoveredButton {
    static CoveredButton add(engine::Node* parent, int type, const char* frame, engine::Vec2 at = {});
    void set_enabled(bool enabled) const;

    IMGButton* button = nullptr;
    engine::Sprite* cover = nullptr;
};

// A currency's icon and an amount, on a button.
struct PriceTag {
    static constexpr engine::Vec2 ICON_AT{-12, -5};
    static constexpr engine::Vec2 AMOUNT_AT{-4, -4.5};

    static PriceTag add(engine::Node* button, engine::Vec2 icon_at = ICON_AT, engine::Vec2 amount_at = AMOUNT_AT);
    void show(Price price) const;
    void hide() const;

    engine::Sprite* icon = nullptr;
    engine::Label* amount = nullptr;
};

const char* currency_icon(Currency currency);

// The dimmed screen behind a pad, which swallows every touch.
void add_pad_backdrop(engine::Node* pad);
// An unseen button beside a pad that closes it.
IMGButton* add_close_area(engine::Node* parent, int type, engine::Vec2 at, float scale, int z = 0);
void pop_in_pad(engine::Node* pad);

// Units are drawn facing left; the menus show them facing right.
engine::Sprite* add_unit_picture(engine::Node* parent, const char* frame, const Look& look = {});
