// The panel that shows the focused unit and offers the card actions. There is one for the whole run: it hangs on the
// card-slot scene or on the battle's controls while it is shown, and on nothing while it is hidden.
#pragma once

#include <array>
#include <vector>

#include "battle/rules/buffs.h"
#include "battle/view/touch_bar.h"
#include "menus/widgets.h"

class R_InfoPad : public engine::Node {
public:
    static constexpr int SHORT_HEIGHT = 155;
    static constexpr int TALL_HEIGHT = 170;  // for a unit with an upgrade variant

    static R_InfoPad* r_infopad_create();
    R_InfoPad();
    ~R_InfoPad() override;

    // Shows focus_rock as it is now.
    void reset_style();
    void reset_buf_bar();

    // The battle allows these four only between rounds.
    void button_del_hero_set_enabled(bool enabled) { delete_.set_enabled(enabled); }
    void button_upgrade_hero_set_enabled(bool enabled) { upgrade_.set_enabled(enabled); }
    void button_buy_rock_set_enabled(bool enabled) { recruit_.set_enabled(enabled); }
    void button_change_eq_set_enabled(bool enabled) { change_eq_.set_enabled(enabled); }

    // The upgrade pad and the boxes laid over this pad would leave its hints sticking out around them.
    void hide_hints();

    // Flash how many units, and how many elements, stand on the grid.
    void recount_and_do_inbattle_num_action();
    void recount_and_do_inbattle_element_action();

    GuidePointer* skill_alert_bubble = nullptr;
    GuidePointer* to_battle_bubble = nullptr;
    GuidePointer* back_to_battle_bubble = nullptr;

private:
    struct Placement {
        engine::Node* node;
        engine::Vec2 when_short;
        engine::Vec2 when_tall;
    };
    struct Bar {
        engine::Ref<TouchBar> bar;
        engine::Label* value = nullptr;
        engine::Label* grade = nullptr;
    };
    struct BarLook;
    struct Breakdown;
    struct EqRow {
        engine::Sprite* row = nullptr;
        engine::Sprite* next_box = nullptr;
    };
    // Four black copies and, last, the text itself.
    using OutlinedLabel = std::array<engine::Label*, 5>;

    // Building, in info_pad_layout.cpp
    void r_infopad_init();
    void add_background();
    void add_exits();
    void add_corner_buttons();
    void add_heading();
    void add_experience();
    void add_descriptions();
    void add_attribute_bars();
    void add_skill_and_state();
    void add_card_state_button();
    void add_recruit_button();
    void add_equipment();
    void buf_bar_init();
    Bar make_bar(const BarLook& look, int column, int line);
    OutlinedLabel add_outlined_label(engine::Vec2 at, float outline, const char* font);
    template <class T>
    T* place(T* node, engine::Vec2 when_short, engine::Vec2 when_tall) {
        placements_.push_back({node, when_short, when_tall});
        return node;
    }

    // The frame and the buttons, in info_pad.cpp
    void reset_pad_bg();
    void reset_element_position();
    void reset_heading();
    void reset_buttons();
    void reset_upgrade_button();
    void reset_card_state_button();
    void reset_buyrock_button();
    void reset_eq_button();

    // The bars, in info_pad_bars.cpp
    void reset_extra_attribute_txt();
    void reset_type_ev_instruction_bar();
    void reset_exp_group();
    void reset_attack_bar();
    void reset_def_bar();
    void reset_str_bar();
    void reset_speed_bar();
    void reset_crit_bar();
    void reset_int_bar();
    void reset_range_bar();
    void reset_lightring_bar();
    void reset_skill_bar();
    void reset_stat_bar();
    const Bar& attach_only(std::span<const Bar> variants, int which);
    static void fill_bar(const Bar& bar, const Breakdown& parts);

    // The equipment, in info_pad_equipment.cpp
    void reset_eq();
    void reset_eq_attr();

    engine::Sprite* panel_ = nullptr;
    std::vector<engine::Node*> background_;
    std::vector<Placement> placements_;
    std::vector<engine::Node*> tall_only_;

    CoveredButton delete_;
    CoveredButton upgrade_;
    GuidePointer* available_bubble_ = nullptr;

    TouchBar* grade_instruction_bar_ = nullptr;
    engine::Node* portrait_ = nullptr;
    engine::Label* level_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* grade_ = nullptr;

    engine::Node* exp_group_ = nullptr;
    engine::Label* exp_value_ = nullptr;
    engine::Sprite* exp_frame_ = nullptr;
    engine::Sprite* exp_fill_ = nullptr;
    IMGButton* buy_level_button_ = nullptr;

    engine::Node* attribute_group_ = nullptr;
    Description type_description_;
    Description variant_description_;
    engine::Label* extra_attr_text_ = nullptr;
    engine::Label* extra_attr_grade_ = nullptr;
    engine::Label* extra_attr_max_ = nullptr;
    IMGButton* refresh_attr_button_ = nullptr;

    std::array<Bar, 3> attack_bars_;   // by ATTACK_TYPE_*
    std::array<Bar, 4> defence_bars_;  // by ARMY_TYPE_*
    Bar life_bar_;
    Bar speed_bar_;
    Bar critical_bar_;
    Bar wisdom_bar_;
    Bar range_bar_;
    Bar aura_bar_;
    Bar skill_bar_;
    Bar state_bar_;
    std::array<engine::Ref<TouchBar>, BUFF_TYPE_COUNT> buf_bar_;

    CoveredButton change_skill_;

    CoveredButton card_state_;
    engine::Label* card_state_caption_ = nullptr;
    PriceTag cure_price_;
    engine::Sprite* to_camp_arrow_ = nullptr;
    engine::Sprite* to_battle_arrow_ = nullptr;

    CoveredButton recruit_;
    engine::Ref<engine::Node> recruit_keeper_;  // the button is detached unless it is on offer
    engine::Label* recruit_caption_ = nullptr;
    PriceTag recruit_price_;
    GuidePointer* click_to_buy_bubble_ = nullptr;

    CoveredButton change_eq_;
    IMGButton* eq_button_ = nullptr;
    engine::Label* eq_button_caption_ = nullptr;
    engine::Sprite* eq_hammer_ = nullptr;
    PriceTag eq_price_;
    engine::Sprite* eq_frame_ = nullptr;
    engine::Label* eq_name_ = nullptr;
    Description eq_description_;
    engine::Label* eq_note_ = nullptr;
    std::array<EqRow, 3> eq_rows_;

    OutlinedLabel inbattle_count_{};
    OutlinedLabel element_count_{};
};

// Null until the card-slot scene is built.
extern engine::Ref<R_InfoPad> g_card_infopad;

int get_r_infopad_height();

// Nothing happens without a focused unit. The first form pops the pad in and lets the unit speak.
void r_infopad_show(engine::Node* parent);
void r_infopad_show(engine::Node* parent, bool animate);
void r_infopad_hide();

// A tap on a unit in battle. With `check`, a long press or a drag does not open the pad.
void battlesc_check_infopad(bool check, float press_time, int moved);
