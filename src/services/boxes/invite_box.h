/*
 * Declares the invite box as a node with two panels, one shown at a time. A submitted code passes
 * through the InviteCodeStat values in their listed order, and update makes the last step by
 * itself.
 */
#pragma once

#include "engine/label.h"
#include "services/boxes/invite_text_field.h"

class IMGButton;

enum InviteCodeStat : int { INVITECODE_STAT_INPUT, INVITECODE_STAT_SHOW_BLOCK, INVITECODE_STAT_GET_RESPONSE };

class X_InputBox : public engine::Node {
public:
    static X_InputBox* inputbox_create() { return engine::make<X_InputBox>(); }
    X_InputBox();

    void set_title(const char* title);
    void textfield_obj_reset();
    void invitecode_box_set_stat(InviteCodeStat stat);
    std::string code() const;
    const std::string& message() const { return message_->text(); }

    void update(float dt) override;

private:
    void inputbox_init();
    void inputbox_init_invitecode();
    void build_waiting_panel();
    void show_only(engine::Node* panel);
    engine::Vec2 field_position() const;

    /* Held by reference because show_only takes the panels out of the tree. The plain pointers
       below are to nodes inside these panels. */
    engine::Ref<engine::Sprite> input_panel_;
    engine::Ref<engine::Sprite> waiting_panel_;
    engine::Label* title_ = nullptr;
    engine::Label* message_ = nullptr;
    InviteTextField* text_field_ = nullptr;
    IMGButton* back_button_ = nullptr;
    InviteCodeStat stat_ = INVITECODE_STAT_INPUT;
};

extern engine::Ref<X_InputBox> g_invitecode_inputbox;
