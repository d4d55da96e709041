// The modal dialogs. Each kind has a builder, which lives with the subsystem that owns the kind and reads like its
// layout:
//
//     add_text_strip(text);
//     add_exit_button();
//     add_main_button(BUTTON_BOX_CUREALL, g_lang_txt[TXT_CONTINUE]);
#pragma once

#include <string>

#include "engine/label.h"
#include "shell/ui/button_types.h"
#include "shell/ui/infobox_types.h"

namespace engine {
class EditBox;
}
class IMGButton;
class Rock;

enum CostCurrency : int { COST_GOLD = 0, COST_GEMS = 1 };

class InfoBox : public engine::Node {
public:
    InfoBox();
    ~InfoBox() override;

    // Builds the frame, runs the kind's builder and places the box. In shell/app/infobox_dispatch.cpp.
    void infobox_init(int kind, const char* title, const char* text, int priority);

    int infobox_type = INFOBOX_JUSTSHOW;
    int touch_priority = PRIORITY_INFOBOX;  // Of the background and of every button.
    IMGButton* bg_blackblock = nullptr;
    engine::Sprite* box_bg = nullptr;  // Centred on the box's position; positions below count from its corner.
    engine::Label* title_txt = nullptr;
    engine::Sprite* kind_bg = nullptr;  // A panel that some kinds show in place of box_bg.
    engine::Label* kind_title_txt = nullptr;
    engine::Sprite* index_bg = nullptr;  // The text strip.
    engine::Label* index_txt = nullptr;
    IMGButton* button1 = nullptr;  // The main button, or the left one of a pair.
    IMGButton* button2 = nullptr;  // The corner exit, or the right one of a pair.
    engine::Label* button1_txt = nullptr;
    engine::Label* button2_txt = nullptr;
    engine::EditBox* editbox_person_name = nullptr;
    engine::EditBox* editbox_person_id = nullptr;

    // Building blocks

    static constexpr engine::Vec2 STRIP_TEXT_AT{6, 70};

    // Sets index_bg and, unless the text is null, index_txt, which it returns.
    engine::Label* add_text_strip(const char* text, engine::Vec2 at = STRIP_TEXT_AT);
    void infobox_index_part_init(const char* text) { add_text_strip(text); }
    // A text in the long style, anchored bottom-left, on the strip or on box_bg.
    static engine::Label* add_long_text(engine::Node* parent, const char* text, engine::Vec2 at);
    // The price line at the foot of the strip.
    void infobox_index_cost_part_init(int currency, int amount);

    // A bare button on box_bg.
    IMGButton* add_button(int type, const char* frame, engine::Vec2 at);
    IMGButton* add_main_button(int type, const char* label);
    IMGButton* add_left_button(int type, const char* label);
    IMGButton* add_right_button(int type, const char* label);
    IMGButton* add_exit_button();
    // A half-size picture beside a button's label.
    static engine::Sprite* add_button_icon(IMGButton* button, const char* frame, float at_x = 30);
    // Hides box_bg and makes the whole screen one button.
    IMGButton* add_fullscreen_button(int type);

    // Hides box_bg and shows kind_bg with "<text> ..." at that height. It has no buttons.
    void add_waiting_panel(const char* text, float at_y = 100);
    engine::Label* add_waiting_line(const std::string& text, float at_y);

    // Builders: plain messages
    void infobox_init_justshow(const char* text, engine::Color color);
    void infobox_init_justshow_exit(const char* text, engine::Color color);
    void infobox_init_show_and_exit_game(const char* text);

    // Builders: units, shop and tasks
    void infobox_init_delhero(const char* text);
    void infobox_init_task_pass_all_acts_reward();
    void infobox_init_already_have_eq(const char* text);
    void infobox_init_uplevelhero(const char* text);
    void infobox_init_changeskill(const char* text);
    void infobox_init_refreshattribute(const char* text, int price);
    void infobox_init_cureall(const char* text);
    void infobox_init_buyeqsuccess(const char* text);
    void infobox_init_getdailygem(const char* text);
    void infobox_init_summon_show();
    void init_summon_rockbg(Rock* unit);

    // Builders: start-up, updates and the account
    void infobox_init_email_show();
    void init_email_info();
    void infobox_init_update_show(const char* text);
    void infobox_init_update_force_show(const char* text);
    void infobox_init_update();
    void infobox_init_first_policy();
    void infobox_init_start_times_limit(const char* text);
    void infobox_init_old_version_savefile_found(const char* text);
    void infobox_init_ban_game_with_restart(const char* text);
    void infobox_init_ban_cloud_account(const char* text);
    void infobox_init_tap_share_infomation_android(const char* text);
    void infobox_init_frequently_start_with_rnd_pos_y(const char* text);
    void infobox_init_tip_for_guard_script(const char* text);
    void infobox_init_logout_step1(const char* text);
    void infobox_init_logout_step2(const char* text);
    void infobox_init_logout_step3(const char* text);
    void infobox_init_task_visit_go(const char* text);
    void infobox_init_get_task_addr_on_proccesss();

    // Builders: the real-name check
    void infobox_init_native_fcm_msg_usr_reg(const char* title, const char* text);
    void infobox_init_native_fcm_inputbox(const char* title, const char* text);
    void infobox_init_native_fcm_msg_do_not_serve(const char* title, const char* text);
    void infobox_init_tap_fcm_msg_usr_reg_ios(const char* title, const char* text);
    void infobox_init_tap_fcm_msg_usr_reg_android(const char* title, const char* text);

    // Builders: the cloud archive
    void infobox_init_cloud_on_proccesss();
    void infobox_init_cloud_download_success_with_restart(const char* text);
    void infobox_init_cloud_mainpad();
    void infobox_init_cloud_confirm_pad(const char* text);
    void infobox_init_cloud_bind_pad(const char* text);
    void infobox_init_cloud_snapshot_yes_or_no_pad(const char* text);
    void infobox_init_wechat_auth_login_android(const char* text);
    void infobox_init_auth_on_proccesss();

private:
    void build_frame(const char* title);
    void build_kind(const char* title, const char* text);
    void shrink_cloud_title();
    void place_by_kind();
    // These boxes are shown before the sprite sheets and sounds are loaded, and have pictures of their own.
    bool has_policy_look() const;
    IMGButton* add_labelled_button(int type, const char* label, float from_centre, engine::Label*& label_slot);
};

// Shows a new box above all others. Title and text may be null; with a null parent nothing is shown.
void infobox_show(int kind, engine::Node* parent, const char* title, const char* text, int priority = PRIORITY_INFOBOX);
// The same, unless a real-name box is already shown.
void fcm_infobox_show(int kind, engine::Node* parent, const char* title, const char* text);
// The same under the usual title, "Message".
void infobox_show_message(int kind, engine::Node* parent, const char* text);
void test_infobox(engine::Node* parent);

// Closes the newest box.
void del_infobox();
void del_all_infobox();
// Closes the newest box of that kind, wherever it lies. False when there is none.
bool del_infobox_by_kind(int kind);
void infobox_button_exit_click();

// Null when no box is shown.
InfoBox* get_top_infobox();
int get_top_infobox_type();
int get_exist_native_fcm_infobox_num();
engine::EditBox* get_person_name_edit_box();
engine::EditBox* get_person_id_edit_box();
void list_all_infobox();
