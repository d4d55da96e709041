// The dialog, over the unit info pad, in which the player buys one of the focused unit's two upgrade variants.
#pragma once

#include <array>

#include "menus/widgets.h"

class UPGRAD_Pad : public engine::Node {
public:
    static UPGRAD_Pad* upgrade_pad_create();
    UPGRAD_Pad();

    // Shows focus_rock as it is now.
    void reset_upgrade_pad();
    void reset_attribute_label();
    void do_title_action();

private:
    // One variant. Everything is placed from the column's middle, so that a lone column can move to the pad's.
    struct Column {
        engine::Node* node = nullptr;
        engine::Node* icon_holder = nullptr;
        engine::Label* name = nullptr;
        engine::Label* grade = nullptr;
        Description instruction;
        CoveredButton upgrade;
        PriceTag upgrade_price;
        GuidePointer* level_pointer = nullptr;

        // These take the place of the instruction and the upgrade button once the unit has the variant.
        engine::Node* owned_notes = nullptr;
        engine::Label* attribute = nullptr;
        engine::Label* attribute_grade = nullptr;
        IMGButton* refresh_button = nullptr;
        PriceTag refresh_price;
    };

    void upgrade_pad_init();
    void add_background();
    Column add_column(int upgrade_button_type);
    void add_title_and_hints();

    void reset_column(int A_or_B);
    void reset_upgrade_price_txt(int A_or_B);
    void reset_refresh_price_txt(int A_or_B);
    void reset_pointer_and_if_enable(int A_or_B);
    void button_upgrade_set_enabled(int A_or_B, bool enable);

    std::array<Column, 2> columns_;
    engine::Sprite* title_banner_ = nullptr;
    engine::Label* title_ = nullptr;
};

// Null until the card-slot scene is built.
extern engine::Ref<UPGRAD_Pad> g_upgrade_pad;

void upgrade_pad_show(engine::Node* parent);
void upgrade_pad_hide();

void upgrade_button_click(int A_or_B);
void upgrade_A_click();
void upgrade_B_click();
void upgradepad_button_refresh_attribute_click();
