/*
 * Walks through the game in Japanese and Korean on two screen sizes and takes a screenshot at each
 * stop. Every test is one tour: boxes, shop, unit pads, the guide of the first act and some
 * remaining screens. They share the fixture, which starts the game for the variant and numbers the
 * pictures. One further test writes down where each text wraps. Apart from the steps needed to go
 * on, little is asserted; the pictures are the result.
 */
#include <set>
#include "campaign/act_node.h"
#include "engine/table_view.h"
#include "menus/camp.h"
#include "menus/shop_scene.h"
#include "menus/task_scene.h"
#include "services/online/cloud_save.h"
#include "services/storage/stored_values.h"
#include "shell/app/scene_layer.h"
#include "support/battle.h"
#include "support/road.h"
#include "units/equipment.h"
#include "units/sub_types.h"
#include "units/upgrade_pad.h"
using namespace harness;
// The parameter is two flags: bit 0 chooses Korean over Japanese, bit 1 the 1024x768 screen over
// the wide one. The picture prefix follows them, so 2 gives "jn" and 3 gives "kn". p has to be
// declared before pre and game, whose initializers read it.
class JTour : public testing::TestWithParam<int> {
protected:
    int p = GetParam();
    int n = 0;
    std::string pre = std::string(p & 1 ? "k" : "j") + (p & 2 ? "n" : "w");
    Game game{{.lang = p & 1 ? LANG_KO : LANG_JP,
               .screen = p & 2 ? engine::Size{1024, 768} : engine::Size{1386, 640},
               .data_dir = {}}};
    // Runs the game a little first, so that a picture does not catch a screen halfway through
    // opening. Numbers below 10 get a leading zero, which keeps the files in order.
    void shot() {
        run_for(0.6f);
        screenshot(pre + (n < 10 ? "0" : "") + std::to_string(n));
        ++n;
    }
    // Each tour starts at its own number, far enough from the next that pictures of one variant do
    // not overwrite each other: the shop takes 18 from 20 on, and the pads begin at 40.
    void begin(int at) {
        n = at;
        ASSERT_TRUE(game.boot());
        g_native_fcm_user_type = 4;
        ASSERT_TRUE(start_new_game());
        camp::set_purse(99999, 9999);
    }
    // The caller reads the table pointer before select_list runs, so the scene with that table
    // must already be open.
    void list(ShopStyle s, engine::TableView* v, int pages) {
        g_sc_purchase->select_list(s);
        step(3);
        shot();
        auto o = v->content_offset();
        for (int i = 1; i < pages; ++i) {
            // Moves in equal steps from the starting offset to 0. With 5 pages the remaining parts
            // are 3/4, 1/2, 1/4 and 0. With a single page the loop is skipped, so the divisor is
            // never zero.
            v->set_content_offset({0, o.y * float(pages - 1 - i) / float(pages - 1)});
            shot();
        }
    }
};
TEST_P(JTour, Boxes) {
    run_for(1);
    shot();
    ASSERT_TRUE(game.boot());
    run_for(2);
    shot();
    // Each box is removed, and the game stepped on, before the next one opens, so that a picture
    // shows one box alone.
    auto box = [&](int k, int title, std::string text) {
        infobox_show(k, get_cur_sc(), g_lang_txt[title], text.c_str());
        shot();
        del_infobox();
        step(2);
    };
    auto T = [](int i) { return std::string(g_lang_txt[i]); };
    box(16, 440, "");
    box(20, 969, "");
    box(29, 1119, "");
    box(30, 1131, T(1130));
    box(38, 1195, T(1197));
    box(46, 440, T(1219));
    box(42, 571, T(1205));
    box(23, 440, T(1104) + "support@example.com");
    box(33, 440, T(1161));
    box(3, 440, T(1222));
    box(44, 1207, T(1210));
    box(14, 440, T(560));
    g_native_fcm_user_type = 4;
    ASSERT_TRUE(open_leader_screen());
    run_for(3);
    shot();
    ASSERT_TRUE(start_new_game());
    shot();
}
TEST_P(JTour, Shop) {
    begin(20);
    camp::go_to(SC_TASK);
    shot();
    g_tableView_task->set_content_offset({-600, 0});
    shot();
    g_tableView_task->set_content_offset({-1100, 0});
    shot();
    camp::go_to(SC_PURCHASE);
    list(SHOP_STYLE_ITEM, g_tableView_item, 5);
    list(SHOP_STYLE_GEM, g_tableView_gem, 2);
    camp::go_to(SC_THECARDSLOT);
    // The equipment list is reached from the info pad of a unit, not from the shop scene as the
    // lists above.
    camp::open_pad(camp::enlist(R_TYPE_MAGIC_BLACK, 5));
    press(BUTTON_INFOPAD_BUYORLEVELUPEQ);
    list(SHOP_STYLE_EQ, g_tableView_eq, 8);
}
TEST_P(JTour, Pads) {
    begin(40);
    camp::go_to(SC_THECARDSLOT);
    Rock* a = camp::enlist(R_TYPE_DEATH, 60);
    Rock* b = camp::enlist(R_TYPE_ACHILLES, 5);
    Rock* c = camp::enlist(R_TYPE_BOREAS, 90);
    shot();
    camp::open_pad(a);
    shot();
    press(BUTTON_INFOPAD_UPGRADEHERO);
    shot();
    upgrade_pad_hide();
    while (get_top_infobox()) del_infobox();
    // The fields are written straight into the unit, so the pad has to be opened again afterwards
    // to show them.
    a->sub_type = _get_rock_sub_type(VARIANT_B, a);
    a->extra_attribute_id = 2;
    a->extra_attribute_value = 5;
    a->eq_type = EQ_THREE_FORCE;
    a->eq_lv = 6;
    camp::open_pad(a);
    shot();
    press(BUTTON_INFOPAD_UPGRADEHERO);
    shot();
    upgrade_pad_hide();
    press(BUTTON_INFOPAD_DELHERO);
    shot();
    del_infobox();
    press(BUTTON_INFOPAD_CHANGESKILL);
    shot();
    while (get_top_infobox()) del_infobox();
    r_infopad_hide();
    b->eq_type = EQ_HERO3_CUP;
    camp::open_pad(b);
    shot();
    press(BUTTON_INFOPAD_UPGRADEHERO);
    shot();
    upgrade_pad_hide();
    r_infopad_hide();
    c->sub_type = _get_rock_sub_type(VARIANT_A, c);
    c->eq_type = EQ_WIND_BLESS;
    camp::open_pad(c);
    shot();
    r_infopad_hide();
    camp::go_to(SC_ACT_SHOW);
    auto* node = show_act_node(0);
    shot();
    // The tap needs world coordinates, so a point just inside the node is converted first.
    tap(((engine::Node*)node)->to_world({30, 30}));
    settle();
    shot();
    press(BUTTON_ACTINFOBOX_YES);
    wait_for_orders();
    shot();
    press(BUTTON_CALLMENU);
    shot();
}
TEST_P(JTour, Guide) {
    begin(60);
    ASSERT_TRUE(enter_act(0));
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        // The texts are looked for before each move. The insertion succeeds only once per text, so
        // a hint that stays up for several moves gets one picture, and one not on screen is not
        // marked as seen.
        for (int t : {207, 208, 211, 517, 523, 520})
            if (shows_text(g_lang_txt[t]) && seen.insert(t).second) shot();
        if (play_act(1)) break;
    }
    run_for(2);
    shot();
}
// Values 0 to 3 cover both languages on both screens. The line also applies to the tests of this
// fixture defined below it.
INSTANTIATE_TEST_SUITE_P(Z, JTour, testing::Values(0, 1, 2, 3));
#include <fstream>
#include "engine/utf8.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"
TEST_P(JTour, Wraps) {
    // One file per variant, so the four runs do not overwrite each other. The directory must
    // exist, because opening a stream does not create it.
    std::ofstream out("/tmp/jpko/wrap" + std::to_string(p) + ".txt");
    const std::pair<const char*, void (*)(engine::Label*, float)> styles[] = {
        {"n", reset_label_style},
        {"s", reset_label_style_short},
        {"u", reset_label_style_short_for_upgrade_pad},
        {"e", reset_label_style_short_eq_instruction},
        {"l", reset_label_style_long},
        {"c", reset_label_style_long_for_cloudsave_pad}};
    for (int i = 0; i < LANG_TXT_MAX; ++i)
        for (auto [name, f] : styles) {
            auto* l = engine::Label::create(g_lang_txt[i], g_lang_txt[240]);
            f(l, 0.68f);
            out << i << ' ' << name;
            // A glyph at the same x as the first one begins a new line. A row such as "12 n 8 15"
            // says that text 12 in style n breaks before glyphs 8 and 15. A text on one line
            // leaves only its number and style.
            for (int g = 1; g < l->glyph_count(); ++g)
                if (l->glyph(g)->x() == l->glyph(0)->x()) out << ' ' << g;
            out << '\n';
        }
}
#include "battle/view/touch_bar.h"
#include "services/boxes/invite.h"
#include "shell/app/review_box.h"
#include "shell/ui/battle_msgbox.h"
TEST_P(JTour, More) {
    begin(70);
    auto T = [](int i) { return std::string(g_lang_txt[i]); };
    auto box = [&](int k, int title, std::string text) {
        infobox_show(k, get_cur_sc(), g_lang_txt[title], text.c_str());
        shot();
        del_infobox();
        step(2);
    };
    box(3, 440, T(1045) + (p & 1 ? "," : "") + T(1096));
    box(29, 1119, "");
    invitecode_inputbox_show(get_cur_sc());
    shot();
    invitecode_inputbox_hide();
    camp::go_to(SC_THECARDSLOT);
    for (int t : {R_TYPE_HERO3, R_TYPE_HERO4, R_TYPE_DULLARON, R_TYPE_MAGIC_FIRE}) camp::enlist(t);
    Rock* a = camp::enlist(R_TYPE_ARCHER);
    camp::go_to(SC_PURCHASE);
    camp::go_to(SC_THECARDSLOT);
    find_all<engine::TableView>().at(0)->set_content_offset({-560, 0});
    shot();
    camp::open_pad(a);
    shot();
    auto bars = find_all<TouchBar>();
    // The finger stays down while the picture is taken, to catch what the bar shows during a
    // touch, and is lifted before the next bar. at() throws if there are fewer than ten bars.
    for (int i : {5, 9}) {
        auto at = centre_of(bars.at(i));
        engine::director().touch_began(at);
        shot();
        engine::director().touch_ended(at);
    }
    r_infopad_hide();
    camp::go_to(SC_ACT_SHOW);
    tap(((engine::Node*)show_act_node(4))->to_world({30, 30}));
    settle();
    shot();
    press(BUTTON_ACTINFOBOX_YES);
    wait_for_orders();
    run_for(1);
    shot();
    force_loss();
    shot();
    press(BUTTON_MSGBOX_NO);
    run_for(1);
    shot();
}
