// The two boxes in which the player collects daily gems.
#include "menus/daily_tasks.h"
#include "menus/shop_lists.h"
#include "shell/ui/infobox.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"

namespace {

// Japanese and Korean text is set smaller to fit the same columns.
float line_scale() { return lang_is_jp_or_ko() ? 0.78f : 0.85f; }

// The x given is the left edge of the text, so pieces of different lengths line up in columns.
engine::Label* add_piece(engine::Node* strip, const std::string& text, engine::Vec2 at) {
    return add_label(strip, text, {.at = at, .anchor = ANCHOR_LEFT, .scale = line_scale()});
}

// One row of the gem box. The name is only pointed to and must outlive the row; state and
// condition are strings because some of them are formatted on the spot.
struct RewardLine {
    const char* icon;
    const char* name;
    std::string state;
    std::string condition;
};

// The x values are the columns shared by the rows: icon, name, state, condition. Korean starts its
// last column 15 further left.
void add_reward_line(engine::Node* strip, float at_y, const RewardLine& line) {
    add_sprite(strip, line.icon, {.at = {-1, at_y}, .scale = 0.3f});
    add_piece(strip, line.name, {19, at_y});
    add_piece(strip, line.state, {123, at_y});
    add_piece(strip, line.condition, {g_cur_lang == LANG_KO ? 190 : 205, at_y});
}

// "Use your code[ABCD]invite players", with the code picked out.
void add_own_code_line(engine::Node* strip, float at_y) {
    const bool brackets = !lang_is_jp_or_ko();
    const engine::Label* opening = add_piece(strip, format_text(brackets ? "%s[" : "%s", g_lang_txt[TXT_USE_YOUR_CODE]),
                                             {g_cur_lang == LANG_JP ? 4 : 19, at_y});
    // The code starts where the opening text really ends, and the closing text where the code
    // ends, so translations of any length join up. The three pieces therefore have to be made in
    // this order.
    const float code_x = opening->bounding_box().right() - (g_cur_lang == LANG_KO ? 9.5f : 0);
    // A dash stands in as long as no user code is known.
    const engine::Label* code = add_label(strip, g_usercode_str.empty() ? "-" : g_usercode_str,
                                          {.at = {code_x, at_y},
                                           .anchor = ANCHOR_LEFT,
                                           .scale = line_scale(),
                                           .color = COLOR_HIGHLIGHT,
                                           .font = DIGITS_FONT});
    add_piece(strip, format_text(brackets ? "]%s" : "%s", g_lang_txt[TXT_INVITE_PLAYERS]),
              {code->bounding_box().right(), at_y});
}

std::string gems_text(int gems) { return format_text("%sx%d", g_lang_txt[TXT_GEM], gems); }

// A gift that is already owned still reads as unlocked, even if its condition no longer holds.
const char* gift_state(ShopGemRow gift) {
    return g_lang_txt[is_gem_offer_earned(gift) || list_gem_check_owned(gift) ? TXT_UNLOCKED : TXT_LOCKED];
}

}  // namespace

void InfoBox::infobox_init_task_pass_all_acts_reward() {
    const int teams = get_numbers_of_heroes_pass_all_acts();
    add_exit_button();
    // With no finished team the same button reads as "back". The click handler in daily_tasks.cpp
    // closes the box and pays nothing for zero teams, so one button id serves both cases.
    add_main_button(BUTTON_BOX_PASS_ALL_ACTS_REWARD, g_lang_txt[teams == 0 ? TXT_BACK : TXT_GET]);
    if (teams == 0) {
        add_text_strip(g_lang_txt[TXT_NEED_ONE_TEAM_COMPLETED]);
        return;
    }
    add_text_strip(format_text("%s%d", g_lang_txt[TXT_TEAMS_COMPLETED], teams).c_str());
    const float middle = index_bg->width() / 2;
    add_sprite(index_bg, "biggem.png", {.at = {middle - 10, 35}, .scale = 0.5f});
    add_label(index_bg, format_text("x%d", get_pass_all_acts_gems()),
              {.at = {middle, 35}, .anchor = ANCHOR_LEFT, .font = DIGITS_FONT});
}

// A null text leaves the name in the first row empty.
void InfoBox::infobox_init_getdailygem(const char* text) {
    add_text_strip(nullptr);
    // The strip is only the parent of the rows here, so its own picture is made invisible.
    index_bg->set_opacity(0);
    // Shows the amount while the login reward is still due, and that it has been collected after
    // that.
    add_reward_line(index_bg, 83,
                    {"task_ico1.png", text ? text : "",
                     g_daily_login_reward_ok == 1 ? gems_text(get_daily_login_gems()) : g_lang_txt[TXT_GOT],
                     g_lang_txt[TXT_EXTRA_REWARD_ACTIVE]});
    add_own_code_line(index_bg, 63);
    add_reward_line(index_bg, 49,
                    {"task_ico1.png", g_lang_txt[TXT_REWARDS], gems_text(g_shareserver_addgem),
                     describe_invitees(g_lang_txt[TXT_UP_TO_3_TIMES])});
    add_reward_line(index_bg, 35,
                    {"task_ico2.png", g_lang_txt[TXT_MAJOR_PACKAGE], gift_state(GEM_ROW_INVITE_GIFT_1),
                     describe_invitees(g_lang_txt[TXT_INVITED_3_PLAYERS])});
    add_reward_line(index_bg, 21,
                    {"task_ico3.png", g_lang_txt[TXT_GENERAL_PACKAGE], gift_state(GEM_ROW_INVITE_GIFT_2),
                     g_lang_txt[TXT_ONE_PLAYER_FINISH_MAP_4]});
    add_main_button(BUTTON_BOX_GETDAILYGEM, g_lang_txt[TXT_GET]);
}
