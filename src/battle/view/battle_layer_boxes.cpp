// The ways in which a battle ends: the result and game-over boxes, and the answers to the battle's questions.

#include "battle/rules/battle_state.h"
#include "battle/view/battle_layer.h"
#include "battle/view/guide.h"
#include "campaign/act_infobox.h"
#include "campaign/act_result.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "menus/card_actions.h"
#include "menus/payment.h"
#include "menus/shop_scene.h"
#include "services/bridge/bridge.h"
#include "services/storage/side_files.h"
#include "services/storage/xdb.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/battle_msgbox.h"
#include "shell/ui/infobox.h"
#include "shell/ui/infobox_types.h"
#include "shell/ui/lang.h"
#include "shell/ui/sound.h"

namespace {

// Above the menu, which sits at 2, and below the strategy tip at 7.
constexpr int ACT_BOX_Z = 5;

// Detaches first, because a box that is already up must leave its parent before it can be added
// again.
void raise_box(Gravelor* layer, ActInfobox* box) {
    box->remove_from_parent(false);
    layer->add_child(box, ACT_BOX_Z);
}

// Only the frontier act can be bought, and neither a region's last act nor one of the tower's hell tier.
bool can_buy_act_pass() {
    // The hell tier is ruled out before the frontier is looked at, so even the furthest act is not
    // for sale there.
    if (g_cur_region == ACT_REGION_TOWER && get_tower_hard_level(g_cur_act) == HARD_LEVEL_HELL) {
        engine::log("actgameover_box_show p1, g_cur_act=%d\n", g_cur_act);
        return false;
    }
    const bool on_offer = g_cur_act == g_reachable_act && !check_is_an_end_act(g_cur_act);
    engine::log(on_offer ? "actgameover_box_show p2\n" : "actgameover_box_show p3\n");
    return on_offer;
}

// The yes and no handlers call get_cur_msgbox() after this, so closing must not forget which
// question was open.
void close_msgbox() {
    reset_idle();
    sc_battle_msgbox_node->remove_from_parent(false);
}

// Leaving or restarting counts as a failed act, reported before the signal is dealt with.
void give_up(Gravelor* layer, const char* how, ControlSignal signal) {
    engine::log("player %s UMENG_EVT_FAILLV : %d\n", how, g_cur_act);
    umeng_stage_action_stat(UMENG_EVT_FAILLV, g_cur_act);
    deal_with_msgbox_exit(layer, signal);
}

void buy_revival(Gravelor* layer) {
    const Price price = in_gems(get_revive_price());
    if (!can_pay(price)) {
        // The yes handler has already taken the question away. It is put back here, so that the
        // player still has it to answer after the refill box.
        layer->add_child(sc_battle_msgbox_node, MSGBOX_Z);
        show_msgbox_d(MSGBOX_D_REFILL_GEMS, layer);
    } else if (price.amount >= 1 && do_hero_revive()) {
        pay(price);
    }
}

}  // namespace

void Gravelor::actresult_box_show(const char* title) {
    actresult_box->set_title(title);
    // Must run before eva_star and reward_gold_num are read below, since those values are stored
    // and paid out.
    actresult_box->reset_infobox_result_param();
    raise_box(this, actresult_box);
    engine::log("UMENG_EVT_FINISHLV : %d\n", g_cur_act);
    umeng_stage_action_stat(UMENG_EVT_FINISHLV, g_cur_act);
    update_act_star_info(g_cur_act, actresult_box->eva_star);
    act_pass(actresult_box->reward_gold_num, false);
}

void Gravelor::actresult_box_hide() { actresult_box->remove_from_parent(false); }

// Stars and gold were dealt with when the box was shown, so this button only has to leave.
void Gravelor::actresult_box_button_yes_clicked() {
    actresult_box_hide();
    goto_sc(SC_BATTLE, SC_ACT_SHOW);
}

void Gravelor::actgameover_box_show() {
    raise_box(this, actgameover_box);
    // The offer is worked out at each showing, because the current and the reachable act change
    // between battles.
    actgameover_box->set_infobox_gameover_style(can_buy_act_pass());
    engine::log("UMENG_EVT_FAILLV : %d\n", g_cur_act);
    umeng_stage_action_stat(UMENG_EVT_FAILLV, g_cur_act);
}

void Gravelor::actgameover_box_hide() { actgameover_box->remove_from_parent(false); }

void Gravelor::actgameover_box_button_yes_clicked() {
    actgameover_box_hide();
    restart_cur_act(SC_BATTLE);
}

void Gravelor::actgameover_box_button_extra_clicked() {
    const Price price = in_gems(get_buy_act_pass_cost());
    if (!can_pay(price))
        return infobox_show(INFOBOX_MESSAGE, this, g_lang_txt[TXT_MESSAGE], g_lang_txt[TXT_NOT_ENOUGH_GEMS],
                            PRIORITY_OVER_ACTINFOBOX);

    actgameover_box_hide();
    // Lives until the function returns, so the payment, the star and act_pass() all fall within
    // its lifetime. Moving pay() above it would leave the payment outside.
    const StoreTransaction purchase;
    pay(price);
    do_hero_revive();
    // A bought pass earns one star and, in the next line, no gold.
    update_act_star_info(g_cur_act, 1);
    act_pass(0, true);
    goto_sc(SC_BATTLE, SC_ACT_SHOW);
}

void Gravelor::msgbox_yes_func_clicked() {
    engine::log("msgbox_yes_func_clicked is called\n");
    // Has to come before the switch: buy_revival() may attach the same node again, and closing
    // later would remove it.
    close_msgbox();
    switch (get_cur_msgbox()) {
        case MSGBOX_MAINMENU: return give_up(this, "mainmenu", SIGNAL_MAINMENU);
        case MSGBOX_RESTART: return give_up(this, "restart", SIGNAL_RESTART);
        case MSGBOX_REVIVE: return buy_revival(this);
        default: engine::log("Error,sc_battle_yes_callback,get_cur_msgbox() return unknow type\n");
    }
}

void Gravelor::msgbox_no_func_clicked() {
    engine::log("msgbox_no_func_clicked is called\n");
    close_msgbox();
    // Saying no to the exit or restart question just goes on with the battle; only a declined
    // revival ends it.
    if (get_cur_msgbox() != MSGBOX_REVIVE) return;

    g_stat_go(G_STAT_QUEUEING, G_STAT_GAMESTOP, "g_stat_go queueing->gamestop,in sc_battle_no_callback");
    engine::log("game over\n");
    actgameover_box_show();
    stop_music();
    play_music_noloop(SOUND_LOST);
}

void Gravelor::msgbox_hiden_exit_clicked() {
    engine::log("msgbox_hiden_exit_clicked is called\n");
    // These two questions may be dismissed without an answer. The revive question needs a yes or a
    // no, because the no leads to the game-over box.
    if (get_cur_msgbox() == MSGBOX_MAINMENU || get_cur_msgbox() == MSGBOX_RESTART)
        close_msgbox();
    else
        engine::log("msgbox_hiden_exit_clicked but skip\n");
}

void Gravelor::tobuygem_yes_clicked() {
    del_msgbox_d();
    g_shop_style = SHOP_STYLE_GEM;
    // On the way back onEnter() finds SC_PURCHASE as the previous scene and leaves the revive
    // question up.
    goto_sc(SC_BATTLE, SC_PURCHASE);
}

void Gravelor::tobuygem_no_clicked() { del_msgbox_d(); }
