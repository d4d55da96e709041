#pragma once

#include <array>

#include "battle/view/starting_army.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "menus/menu_layer.h"

// Lets the player pick one of the five leaders, each of whom has an army and a campaign of their own.
class ChooseHeroLayer : public MenuLayer {
public:
    static constexpr int LEADER_NUM = 5;

    static engine::Scene* scene();
    ChooseHeroLayer();

    void onEnter() override;

    int chosen_type() const { return chosen_type_; }
    // Loads the chosen leader's game, or starts a new one, and goes to the act map.
    void next_func();

private:
    struct LeaderCard {
        void set_chosen(bool chosen) const;

        engine::MenuItem* item = nullptr;
        engine::MenuItem* confirm = nullptr;  // lies invisibly over the item, so that a second tap proceeds
        engine::Sprite* picture = nullptr;
        engine::Sprite* grey_picture = nullptr;
        engine::Label* level = nullptr;
        engine::Label* level_word = nullptr;
    };

    bool init() override;
    void init_ctrls();
    LeaderCard make_card(int index);
    void herobutton_callback(int index);
    void choose_hero(int index);
    void reset_txt(int index);
    void reset_preview();
    void do_preview(int slot, int type);
    void next_func_wrap();

    std::array<LeaderCard, LEADER_NUM> cards_;
    engine::MenuItem* start_button_ = nullptr;
    engine::Label* skill_line_ = nullptr;
    engine::Label* team_skill_line_ = nullptr;
    engine::Label* team_title_ = nullptr;
    std::array<engine::Sprite*, STARTING_TEAM_SIZE> preview_team_{};
    int chosen_type_;
    bool update_is_due_ = false;  // a forced update bars the way for the rest of the run
};

extern ChooseHeroLayer* g_sc_choosehero;
extern int g_has_shown_infobox_daily_gem;
extern int g_init_when_enter_map_has_done;
