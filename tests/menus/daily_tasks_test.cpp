/*
 * Checks what the daily tasks and the daily gem box pay, and that neither pays twice. The tests
 * set the progress or grants directly, then collect through the real buttons and read the purse.
 * Two of them also cover the edges: a reload while a tap is pending and a grant as large as an int
 * can hold.
 */
#include "menus/daily_tasks.h"

#include <limits>

#include "battle/rules/rewards.h"
#include "menus/camp.h"
#include "menus/task_scene.h"
#include "shell/ui/screen.h"

using namespace camp;
using namespace harness;

namespace {

void open_last_tasks() {
    update_all_daily_info(1);
    go_to(SC_TASK);
    // The offset is far past the end on purpose; the table pulls it back to its limit, which
    // brings the last tasks into view.
    g_tableView_task->set_content_offset({-5000, 0});
    step(2);
}

void collect_daily_gems() {
    infobox_show(INFOBOX_GETDAILYGEM, get_cur_sc(), g_lang_txt[TXT_REWARD], g_lang_txt[TXT_LOGIN_GEM]);
    run_for(0.1f);
    press(BUTTON_BOX_GETDAILYGEM);
}

}  // namespace

TEST(DailyTasks, ActTasksPayTheirRewardAndTheExtraOfTheirTier) {
    Camp camp;
    constexpr std::array PAID{20, 0, 45, 55, 60, 65, 85, 85, 90, 90, 100, 140, 0, 0, 35, 35, 45, 70, 70, 120};
    // PAID is read once per task, so DAILY_TASK_COUNT must not exceed its 20 entries.
    for (int task = 0; task < DAILY_TASK_COUNT; ++task) {
        EXPECT_EQ(g_daily_task_info[task].reward + get_task_extra_gem_reward(task), PAID[task]) << "task " << task;
        EXPECT_EQ(check_task_is_enabled(task), task <= TASK_PASS_ALL_ACTS);
    }
    EXPECT_FALSE(check_task_is_finished(DAILY_TASK_COUNT));
    EXPECT_ERROR("t_id out of range");
}

TEST(DailyTasks, TeamsThatPassedAllActsAreRewardedOnceADay) {
    Camp camp;
    open_last_tasks();
    EXPECT_FLOAT_EQ(g_tableView_task->content_offset().x, g_visible_size.width - 1230);
    set_purse(0, 0);
    press_and_confirm(BUTTON_SCTASK_PASS_ALL_ACTS_REWARD, BUTTON_BOX_PASS_ALL_ACTS_REWARD);
    // No team has passed all acts yet, so confirming pays nothing and leaves the task open.
    EXPECT_EQ(g_gem_num, 0);
    EXPECT_FALSE(check_task_is_finished(TASK_PASS_ALL_ACTS));

    for (const int leader : {R_TYPE_HERO1, R_TYPE_HERO2, R_TYPE_HERO5}) update_hero_pass_all_acts_info(1, leader);
    press_and_confirm(BUTTON_SCTASK_PASS_ALL_ACTS_REWARD, BUTTON_BOX_PASS_ALL_ACTS_REWARD);
    EXPECT_EQ(g_gem_num, 120);
    EXPECT_FALSE(shows_text(g_lang_txt[TXT_CLICK_TO_GET]));
    press(BUTTON_SCTASK_PASS_ALL_ACTS_REWARD);
    EXPECT_EQ(get_top_infobox(), nullptr);
}

TEST(DailyTasks, AReloadUnderAPendingTapReopensTheGate) {
    Camp camp;
    open_last_tasks();
    tap(find_button(BUTTON_SCTASK_PASS_ALL_ACTS_REWARD));
    // The tap shuts the gate for all image buttons until its action has run. The reload replaces
    // the scene before that, so it has to open the gate itself or no button would answer again.
    ASSERT_FALSE(g_all_imgbutton_enabled);
    TaskLayer::sc_task_task_update_later();
    step(2);
    EXPECT_TRUE(g_all_imgbutton_enabled);
    press(BUTTON_SCTASK_BACK);
    EXPECT_EQ(sc_manager.cur_sc, SC_THECARDSLOT);
}

TEST(DailyTasks, LoginAndServerGemsAreCollectedOnce) {
    Camp camp;
    set_purse(0, 0);
    update_login_reward_info(1);
    update_shareserver_addgem_info(40);
    collect_daily_gems();
    collect_daily_gems();
    // Paying both times would give 780.
    EXPECT_EQ(g_gem_num, 350 + 40);
}

TEST(DailyTasks, AHugeServerGrantFillsThePurseInsteadOfEmptyingIt) {
    Camp camp;
    update_shareserver_addgem_info(std::numeric_limits<int>::max());
    collect_daily_gems();
    EXPECT_EQ(g_gem_num, MAX_CURRENCY);
}
