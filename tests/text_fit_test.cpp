// Every text that the game shows in a bubble, strip, box or button stays inside the picture around it, in each
// language, laid out by the game's own code in the fonts that it draws with. Nothing is drawn.

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/view/battle_layer.h"
#include "battle/view/battle_menu.h"
#include "battle/view/guide.h"
#include "campaign/act_infobox.h"
#include "engine/label.h"
#include "engine/table_view.h"
#include "engine/text_input.h"
#include "menus/act_map_scene.h"
#include "menus/act_select_scene.h"
#include "menus/camp.h"
#include "menus/choose_leader_scene.h"
#include "menus/shop_scene.h"
#include "menus/task_scene.h"
#include "services/boxes/invite.h"
#include "services/boxes/invite_box.h"
#include "shell/app/main_menu_scene.h"
#include "shell/app/review_box.h"
#include "shell/app/scene_layer.h"
#include "shell/ui/battle_msgbox.h"
#include "shell/ui/gem_banner.h"
#include "shell/ui/pointers.h"
#include "shell/ui/text_format.h"
#include "shell/ui/toast.h"
#include "units/unit_types.h"
#include "units/upgrade_pad.h"

using namespace camp;

namespace {

constexpr std::array<const char*, LANG_COUNT> LANG_CODES{"en", "zh", "ja", "zh_hant", "ko"};

constexpr int FULL_OPACITY = 255;

// Antialiasing may reach half a point past a glyph's box.
constexpr float TOLERANCE = 0.5f;

engine::Rect world_box(const engine::Node& node) {
    return node.transform_to_world().bounds_of({{}, node.content_size()});
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.left() >= outer.left() - TOLERANCE && inner.right() <= outer.right() + TOLERANCE &&
           inner.bottom() >= outer.bottom() - TOLERANCE && inner.top() <= outer.top() + TOLERANCE;
}

bool is_blank(char32_t character) { return character == U' ' || character == U'\u3000'; }

template <class Visit>
void walk(engine::Node* node, const Visit& visit) {
    if (!node->is_visible()) return;
    visit(node);
    if (dynamic_cast<engine::Label*>(node)) return;
    for (engine::Node* child : node->children()) walk(child, visit);
}

// A line begins where the glyphs go back to the left.
bool begins_a_line_with_a_blank(const engine::Label& label) {
    for (int index = 1; index < label.glyph_count(); ++index) {
        if (label.glyph(index)->x() < label.glyph(index - 1)->x() && is_blank(label.character(index))) return true;
    }
    return false;
}

// A caption hangs under an icon that is a button, and only touches its picture.
bool is_caption(const engine::Label& label, const engine::Node& frame) {
    return dynamic_cast<const IMGButton*>(label.parent()) && frame.parent() == label.parent() &&
           -label.y() > frame.height() * frame.scale_y() / 3;
}

// What was found under a root: one line for each fault, and how many texts were held against a frame.
struct Verdict {
    std::vector<std::string> faults;
    int judged = 0;
};

// In a box every text belongs to a picture; on a screen a line such as a score or a status may stand on its own.
enum class Frames { FOR_EVERY_TEXT, WHERE_FOUND };

// A text's frame is the smallest shown picture around its middle among the text's ancestors up to the root and their
// children, which leaves out the decoration of other parts. A fault is a visible text under `root` that leaves its
// frame, or finds none where one is wanted, or has a line beginning with a blank.
Verdict judge(engine::Node* root, Frames frames) {
    std::vector<const engine::Label*> labels;
    walk(root, [&](engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (label && label->opacity() > 0) labels.push_back(label);
    });
    const auto is_picture = [](const engine::Node* node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->frame() && sprite->is_visible() && !dynamic_cast<const engine::Label*>(node->parent());
    };
    // A link is a text on a button that is not shown: the button still frames it.
    const auto is_shown_or_link = [](const engine::Node* picture, const engine::Label* label) {
        return picture->opacity() > 0 ||
               (picture->parent() == label->parent() && dynamic_cast<const IMGButton*>(label->parent()));
    };
    const auto pictures_around = [&](const engine::Label* label) {
        std::vector<const engine::Node*> pictures;
        const auto consider = [&](const engine::Node* node) {
            if (is_picture(node) && is_shown_or_link(node, label)) pictures.push_back(node);
        };
        for (const engine::Node* ancestor = label->parent(); ancestor; ancestor = ancestor->parent()) {
            consider(ancestor);
            for (const engine::Node* child : ancestor->children()) consider(child);
            if (ancestor == root) break;
        }
        return pictures;
    };

    Verdict verdict;
    std::vector<std::string>& found = verdict.faults;
    for (const engine::Label* label : labels) {
        std::vector<engine::Rect> glyphs;
        for (int index = 0; index < label->glyph_count(); ++index) {
            if (!is_blank(label->character(index))) glyphs.push_back(world_box(*label->glyph(index)));
        }
        if (begins_a_line_with_a_blank(*label))
            found.push_back("\"" + label->text() + "\" has a line that begins with a blank");
        if (glyphs.empty()) continue;
        engine::Rect text = glyphs.front();
        for (const engine::Rect& glyph : glyphs) {
            const float left = std::min(text.left(), glyph.left());
            const float bottom = std::min(text.bottom(), glyph.bottom());
            text = {{left, bottom},
                    {std::max(text.right(), glyph.right()) - left, std::max(text.top(), glyph.top()) - bottom}};
        }
        const engine::Node* frame = nullptr;
        float frame_area = 0;
        for (const engine::Node* picture : pictures_around(label)) {
            const engine::Rect box = world_box(*picture);
            const float area = box.size.width * box.size.height;
            // An icon between the words is no frame.
            const bool wide_enough = box.size.width >= text.size.width / 2;
            if (wide_enough && box.contains(text.centre()) && (!frame || area < frame_area))
                std::tie(frame, frame_area) = std::pair(picture, area);
        }
        if (!frame) {
            if (frames == Frames::FOR_EVERY_TEXT) found.push_back("\"" + label->text() + "\" finds no frame");
            continue;
        }
        if (is_caption(*label, *frame)) continue;
        ++verdict.judged;
        const engine::Rect box = world_box(*frame);
        if (inside(text, box)) continue;
        char line[200];
        std::snprintf(line, sizeof line, " (%.0f..%.0f x %.0f..%.0f) leaves its frame (%.0f..%.0f x %.0f..%.0f)",
                      text.left(), text.right(), text.bottom(), text.top(), box.left(), box.right(), box.bottom(),
                      box.top());
        found.push_back("\"" + label->text() + "\"" + line);
    }
    return verdict;
}

// Hidden ones too.
template <class T>
std::vector<T*> all_of(engine::Node* root) {
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
    for (engine::Node* child : root->children()) {
        for (T* match : all_of<T>(child)) found.push_back(match);
    }
    return found;
}

// A pad's bubbles are the same for every unit, and a failure is told once.
void report(const std::string& what, const std::vector<std::string>& misfits) {
    static std::set<std::string> told;
    for (const std::string& misfit : misfits) {
        if (told.insert(misfit).second) ADD_FAILURE() << what << ": " << misfit;
    }
}

// Every text under `root` fits, and there is a text to judge: a frame search that finds nothing passes no case.
void expect_fit(engine::Node* root, const std::string& what, Frames frames = Frames::FOR_EVERY_TEXT) {
    const Verdict verdict = judge(root, frames);
    report(what, verdict.faults);
    EXPECT_GT(verdict.judged, 0) << what << ": no text was held against a frame";
}

// The bubbles are hidden, or faded out, until they are needed.
void expect_bubbles_fit(engine::Node* root) {
    for (GuidePointer* bubble : all_of<GuidePointer>(root)) {
        const bool was_visible = bubble->is_visible();
        const int was_opacity = bubble->opacity();
        bubble->set_visible(true);
        bubble->set_opacity(FULL_OPACITY);
        expect_fit(bubble, "bubble");
        bubble->set_opacity(was_opacity);
        bubble->set_visible(was_visible);
    }
}

constexpr int NO_TITLE = -1;
const std::string SOME_DAY = "2026-12-29";
const std::string SOME_CODE = "K7Q2M9X4";

struct BoxCase {
    InfoBoxType kind;
    int title = TXT_MESSAGE;
    std::vector<std::string> texts;  // one box for each; none: one box without a text
};

std::vector<std::string> texts_of(std::initializer_list<int> indexes) {
    std::vector<std::string> texts;
    for (const int index : indexes) texts.emplace_back(g_lang_txt[index]);
    return texts;
}

// Each kind of box with every text that the game gives it, put together as the game puts it.
std::vector<BoxCase> every_box() {
    std::vector<std::string> messages = texts_of(
        {TXT_SERVER_SYNC_FAILED, TXT_RESOLUTION_WARNING, TXT_MUST_AGREE_POLICY, TXT_NOT_ENOUGH_GEMS,
         TXT_NOT_ENOUGH_GOLD, TXT_CURE_ALL_NOT_ENOUGH_GOLD, TXT_TASK_ADDRESS_FAILED, TXT_CLOUD_UPLOAD_SUCCESS});
    messages.push_back(format_text("%s%s%s", g_lang_txt[TXT_TOWER_LOCKED], g_cur_lang == LANG_JP ? "" : ",",
                                   g_lang_txt[TXT_TOWER_INFO]));
    for (const int locked : {TXT_HARD_LOCKED, TXT_HELL_LOCKED}) {
        messages.push_back(format_text("%s%s%d,%s", g_lang_txt[TXT_STAGE_REWARD_GEM],
                                       g_cur_lang == LANG_EN ? " x " : "x", 100, g_lang_txt[locked]));
    }
    std::vector<std::string> tips;
    tips.reserve(g_strategy_tips.size());
    for (const strategy_tip& tip : g_strategy_tips) tips.emplace_back(tip.txt);
    std::vector<std::string> cloud_notices =
        texts_of({TXT_ACCOUNT_NETWORK_ERROR, TXT_ACCOUNT_BAD_REPLY, TXT_ACCOUNT_HAS_NO_ARCHIVE, TXT_CLOUD_ACCESS_FAILED,
                  TXT_CLOUD_BOUND_TO_OTHER, TXT_CLOUD_UPLOAD_FAILED, TXT_CLOUD_DOWNLOAD_FAILED,
                  TXT_CLOUD_ARCHIVE_TOO_NEW, TXT_CLOUD_NO_INVITE_CODE, TXT_CLOUD_NOT_CONNECTED});
    for (const int cooling : {TXT_CLOUD_UPLOAD_COOLING, TXT_CLOUD_DOWNLOAD_COOLING})
        cloud_notices.push_back(format_text("%s %s", g_lang_txt[cooling], SOME_DAY.c_str()));
    const std::vector<std::string> refusals =
        texts_of({TXT_HOW_OBTAIN_INFO, TXT_BATTLE_FULL_CANNOT_JOIN, TXT_CAMP_FULL_CANNOT_JOIN, TXT_NO_PLACE_FOR_UNIT,
                  TXT_BATTLE_UNITS_AT_MAX, TXT_CAMP_ONLY_AFTER_STAGE, TXT_NOT_ENOUGH_GEMS, TXT_NOT_ENOUGH_GOLD});

    std::vector<BoxCase> boxes{
        {INFOBOX_MESSAGE, TXT_MESSAGE, messages},
        {INFOBOX_MESSAGE, TXT_TIPS, tips},
        {INFOBOX_MESSAGE_EXIT, TXT_MESSAGE, cloud_notices},
        {INFOBOX_JUSTSHOW, TXT_MESSAGE, refusals},
        {INFOBOX_JUSTSHOW_WHITE, TXT_MESSAGE, texts_of({TXT_LEVEL_UP_SUCCESS})},
        {INFOBOX_JUSTSHOW_BLACK, TXT_MESSAGE, texts_of({TXT_LEVEL_UP_FAIL})},
        {INFOBOX_SHOW_AND_EXIT_GAME, TXT_MESSAGE, texts_of({TXT_UPDATE_INFO_FAILED})},
        {INFOBOX_DELHERO, TXT_MESSAGE, texts_of({TXT_ASK_DELETE_HERO})},
        {INFOBOX_PASS_ALL_ACTS_REWARD, TXT_MESSAGE, {}},
        {INFOBOX_ALREADY_HAVE_EQ, TXT_MESSAGE, texts_of({TXT_ASK_REPLACE_EQUIPMENT})},
        {INFOBOX_UPLEVELHERO, TXT_MESSAGE, {format_text("%s%d", g_lang_txt[TXT_INCREASE_LEVEL_BY], 10)}},
        {INFOBOX_REFRESHATTRIBUTE_HIGH, TXT_MESSAGE, texts_of({TXT_ASK_REFRESH_EXTRA_ATTR})},
        {INFOBOX_REFRESHATTRIBUTE_LOW, TXT_MESSAGE, texts_of({TXT_ASK_REFRESH_EXTRA_ATTR})},
        {INFOBOX_CUREALL, TXT_MESSAGE, texts_of({TXT_ASK_CURE_ALL})},
        {INFOBOX_BUYEQSUCCESS, TXT_MESSAGE, texts_of({TXT_BUY_EQUIPMENT_SUCCESS})},
        {INFOBOX_GETDAILYGEM, TXT_REWARD, texts_of({TXT_LOGIN_GEM})},
        {INFOBOX_ABOUT, NO_TITLE, {}},
        {INFOBOX_UPDATE, TXT_GAME_UPDATE, {""}},
        {INFOBOX_FIRST_POLICY, TXT_USER_AGREEMENT, {}},
        {INFOBOX_START_REFUSED, TXT_MESSAGE, texts_of({TXT_GAME_TERMINATED, TXT_STARTED_TOO_OFTEN, TXT_NO_DEVICE_ID})},
        {INFOBOX_OLD_VERSION_SAVEFILE,
         TXT_MESSAGE,
         {std::string(g_lang_txt[TXT_OLD_SAVE_FOUND]) + "service@example.org"}},
        {INFOBOX_CLOUD_ON_PROCESS, NO_TITLE, {}},
        {INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_MESSAGE,
         texts_of({TXT_CLOUD_DOWNLOAD_FAILED, TXT_CLOUD_DOWNLOAD_BAD_REPLY, TXT_CLOUD_DOWNLOAD_BAD_DATA,
                   TXT_CLOUD_DOWNLOAD_NETWORK_ERROR, TXT_CLOUD_DOWNLOAD_SUCCESS})},
        {INFOBOX_CLOUD_MAINPAD, TXT_CLOUD_ARCHIVE, {}},
        {INFOBOX_CLOUD_CONFIRM, TXT_IMPORTANT_NOTE, texts_of({TXT_CLOUD_UPLOAD_WARNING, TXT_CLOUD_DOWNLOAD_WARNING})},
        {INFOBOX_CLOUD_SNAPSHOT, TXT_MESSAGE, {SOME_DAY}},
        {INFOBOX_BAN_GAME, TXT_MESSAGE, texts_of({TXT_DEVICE_BANNED, TXT_GAME_BANNED})},
        {INFOBOX_BAN_CLOUD_ACCOUNT,
         TXT_MESSAGE,
         {format_text("%s,%s:%s", g_lang_txt[TXT_ACCOUNT_BANNED], g_lang_txt[TXT_USER_ID], SOME_CODE.c_str())}},
        {INFOBOX_WECHAT_AUTH_LOGIN, TXT_AUTHORIZATION, texts_of({TXT_WECHAT_BIND_NEEDED})},
        {INFOBOX_AUTH_ON_PROCESS, NO_TITLE, {}},
        {INFOBOX_FREQUENTLY_START, TXT_MESSAGE, texts_of({TXT_RESTART_LOOP_WARNING})},
        {INFOBOX_STRATEGY_TIP, TXT_MESSAGE, texts_of({TXT_TIP_HARD_STAGE})},
        {INFOBOX_LOGOUT_STEP1, TXT_MESSAGE, texts_of({TXT_TERMINATE_WARNING})},
        {INFOBOX_LOGOUT_STEP2,
         TXT_MESSAGE,
         {format_text("%s,%s", g_lang_txt[TXT_SECOND_CONFIRMATION], g_lang_txt[TXT_TERMINATE_WARNING])}},
        {INFOBOX_LOGOUT_STEP3, TXT_MESSAGE, texts_of({TXT_TERMINATE_SUCCESS})},
        {INFOBOX_TASK_VISIT_GO, TXT_MESSAGE, texts_of({TXT_VISIT_TASK_INFO})},
        {INFOBOX_GET_TASK_ADDR_ON_PROCESS, NO_TITLE, {}},
    };
    if (g_cur_lang == LANG_CH) {
        const std::vector<BoxCase> real_name{
            {INFOBOX_MESSAGE, TXT_MESSAGE,
             texts_of({TXT_FCM_SWITCH_USER, TXT_FCM_FIELD_EMPTY, TXT_FCM_ID_BAD_LENGTH, TXT_FCM_ID_BAD_CHARACTER,
                       TXT_FCM_ID_BAD_BIRTH_DATE})},
            {INFOBOX_NATIVE_FCM_USR_REG, TXT_FCM_TITLE, texts_of({TXT_FCM_REQUEST})},
            {INFOBOX_NATIVE_FCM_INPUTBOX, TXT_FCM_TITLE, {}},
            {INFOBOX_NATIVE_FCM_DO_NOT_SERVE, TXT_FCM_MINOR_TITLE, texts_of({TXT_FCM_MINORS_NOT_SERVED})},
            {INFOBOX_TAP_FCM_USR_REG_ANDROID,
             TXT_FCM_TITLE,
             {std::string(g_lang_txt[TXT_FCM_REQUEST]) + g_lang_txt[TXT_FCM_PLATFORM_REQUEST]}},
        };
        boxes.insert(boxes.end(), real_name.begin(), real_name.end());
    }
    return boxes;
}

void expect_buttons_fit(engine::Node* root, const std::string& what) {
    int judged = 0;
    for (engine::Sprite* button : harness::find_all<engine::Sprite>(root)) {
        if (!dynamic_cast<IMGButton*>(button) && !dynamic_cast<engine::MenuItem*>(button)) continue;
        const Verdict verdict = judge(button, Frames::FOR_EVERY_TEXT);
        report(what, verdict.faults);
        judged += verdict.judged;
    }
    EXPECT_GT(judged, 0) << what << ": no text on a button was held against its picture";
}

// What `show` adds to `root` is a box.
void expect_fit_when_shown(engine::Node* root, const std::function<void()>& show, const std::string& what) {
    const std::vector<engine::Node*> before(root->children().begin(), root->children().end());
    show();
    int shown = 0;
    for (engine::Node* part : root->children()) {
        if (std::ranges::find(before, part) != before.end()) continue;
        expect_fit(part, what);
        ++shown;
    }
    EXPECT_GT(shown, 0) << what << " was not shown";
}

void expect_toasts_fit(engine::Node* root) {
    const std::vector<Toast*> toasts = all_of<Toast>(root);
    EXPECT_FALSE(toasts.empty()) << "no toast is shown";
    for (Toast* toast : toasts) expect_fit(toast, "toast");
}

// The pads' own texts, which no picture frames.
void expect_no_line_begins_with_a_blank(engine::Node* root, const std::string& what) {
    for (const engine::Label* label : harness::find_all<engine::Label>(root)) {
        if (begins_a_line_with_a_blank(*label))
            report(what, {"\"" + label->text() + "\" has a line that begins with a blank"});
    }
}

struct Shape {
    const char* name;
    engine::Size size;
};

// The wide screen and the squarer one, whose layouts differ.
constexpr std::array SHAPES{Shape{"1386x640", {1386, 640}}, Shape{"1024x768", {1024, 768}}};

// The whole game in one language, once per test.
struct TextsFit : testing::TestWithParam<std::tuple<int, Shape>> {
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        if (g_cur_lang == LANG_CH) {
            ASSERT_NO_FATAL_FAILURE(register_real_name());
        }
        ASSERT_TRUE(harness::start_new_game());
        set_purse(RICH, RICH);
    }

    // The simplified Chinese game asks for a real name before the first start.
    static void register_real_name() {
        g_sc_first->b_fn();
        harness::run_for(0.3f);
        harness::press(BUTTON_BOX_LOGIN_OPENREALNAME);
        harness::run_for(0.3f);
        for (const auto& [box, text] : {std::pair{get_person_name_edit_box(), "张三"},
                                        std::pair{get_person_id_edit_box(), "11010119900101001X"}}) {
            harness::tap(box);
            engine::TextField::attached()->insert(text);
        }
        harness::press(BUTTON_BOX_SUBMIT_PERSON_ID);
        harness::run_for(0.3f);
        ASSERT_EQ(get_top_infobox(), nullptr);
    }

    harness::Game game{{.lang = std::get<0>(GetParam()), .screen = std::get<1>(GetParam()).size, .data_dir = {}}};
};

TEST_P(TextsFit, InEveryBox) {
    go_to(SC_FIRST);
    for (const BoxCase& box : every_box()) {
        const char* title = box.title == NO_TITLE ? nullptr : g_lang_txt[box.title];
        const auto show = [&](const char* text) {
            infobox_show(box.kind, get_cur_sc(), title, text);
            harness::run_for(0.1f);  // the box swells to its size
            expect_fit(get_top_infobox(), "box " + std::to_string(box.kind));
            del_all_infobox();
        };
        if (box.texts.empty()) show(nullptr);
        for (const std::string& text : box.texts) show(text.c_str());
    }
}

// The magic-find bubble begins with the rates, which grow with every hero dismissed.
TEST_P(TextsFit, InEveryBubble) {
    g_mf_rate = 45;
    g_extra_mf_rate = 30;
    for (engine::Node* root :
         std::initializer_list<engine::Node*>{g_sc_first, g_sc_choosehero, g_act_show, g_sc_actselect, g_sc_cardslot,
                                              g_sc_purchase, g_sc_task, g_game, g_card_infopad.get()}) {
        for (GemBanner* banner : all_of<GemBanner>(root)) banner->update(0);
        expect_bubbles_fit(root);
    }
}

// A list makes the cells in view only, so it is scrolled through a stretch at a time.
void expect_fit_in_scene(const std::string& what) {
    constexpr int MAX_STRETCHES = 100;
    expect_fit(engine::director().running_scene(), what, Frames::WHERE_FOUND);
    for (engine::TableView* list : harness::find_all<engine::TableView>()) {
        const engine::Vec2 start = list->content_offset();
        const float stretch = std::min(list->width(), list->height());
        for (int count = 1; count <= MAX_STRETCHES; ++count) {
            // A row takes the first coordinate and a column the second.
            const float scrolled = stretch * static_cast<float>(count);
            list->set_content_offset(start + engine::Vec2{-scrolled, scrolled});
            if (harness::find_all<engine::TableCell>(list).empty()) break;
            report(what, judge(list, Frames::WHERE_FOUND).faults);
        }
        list->set_content_offset(start);
    }
}

TEST_P(TextsFit, InEveryScene) {
    for (const SceneId id : {SC_FIRST, SC_CHOOSEHERO, SC_ACT_SHOW, SC_ACTSELECT, SC_THECARDSLOT, SC_TASK}) {
        go_to(id);
        expect_fit_in_scene("scene " + std::to_string(id));
    }
    for (const ShopStyle style : {SHOP_STYLE_ITEM, SHOP_STYLE_EQ, SHOP_STYLE_GEM}) {
        if (style == SHOP_STYLE_EQ) set_focus(get_cur_hero_from_slot());  // whose equipment is for sale
        g_shop_style = style;
        go_to(SC_PURCHASE);
        expect_fit_in_scene("shop " + std::to_string(style));
    }
}

// The pad shows each unit type in its own words, and so does the upgrade pad with its two variants. The pads are
// pieced together from strips, which frame no text of their own; their buttons and bubbles do.
TEST_P(TextsFit, OnEveryUnitPad) {
    go_to(SC_THECARDSLOT);
    for (const ROLE_INFO& type : r_info) {
        if (type.type == R_TYPE_NONE) continue;
        Rock* unit = enlist(type.type, 100);
        ASSERT_NE(unit, nullptr) << type.type;
        open_pad(unit);
        const std::string name = std::to_string(type.type);
        expect_buttons_fit(g_card_infopad.get(), "pad of type " + name);
        expect_no_line_begins_with_a_blank(g_card_infopad.get(), "pad of type " + name);
        expect_bubbles_fit(g_card_infopad.get());
        if (harness::find_button(BUTTON_INFOPAD_UPGRADEHERO)) {
            harness::press(BUTTON_INFOPAD_UPGRADEHERO);
            harness::run_for(1);  // the title unrolls
            expect_buttons_fit(g_upgrade_pad.get(), "upgrade pad of type " + name);
            expect_no_line_begins_with_a_blank(g_upgrade_pad.get(), "upgrade pad of type " + name);
            expect_bubbles_fit(g_upgrade_pad.get());
            upgrade_pad_hide();
        }
        r_infopad_hide();
        unit->del();
    }
}

// The boxes of the main menu and the shop that are not InfoBoxes, and the main menu's toasts.
TEST_P(TextsFit, InTheOtherBoxes) {
    go_to(SC_FIRST);
    expect_fit_when_shown(
        g_sc_first, [] { sc_firstbox_show(g_sc_first, SC_FIRST_BOX_REVIEW); }, "review box");
    if (g_cur_lang == LANG_CH) {
        sc_show_toast_double_txt(g_lang_txt[TXT_FCM_REGISTERED_1], g_lang_txt[TXT_FCM_REGISTERED_2]);
        expect_toasts_fit(g_sc_first);
        harness::run_for(3);  // the second line gives way to the first
        expect_toasts_fit(g_sc_first);
        sc_show_toast_single_txt(format_text("%s...", g_lang_txt[TXT_FCM_OPENING]).c_str());
        expect_toasts_fit(g_sc_first);
    }

    go_to(SC_PURCHASE);
    invitecode_inputbox_show(g_sc_purchase);
    for (const InviteCodeStat stat :
         {INVITECODE_STAT_INPUT, INVITECODE_STAT_SHOW_BLOCK, INVITECODE_STAT_GET_RESPONSE}) {
        g_invitecode_inputbox->invitecode_box_set_stat(stat);
        expect_fit(g_invitecode_inputbox.get(), "invitation box");
    }
    invitecode_inputbox_hide();
}

// Before an act, after a win and after a loss; before an act the lower strip names the leader who must survive.
TEST_P(TextsFit, InEveryActBox) {
    go_to(SC_ACTSELECT);
    for (const int style : {ACTINFOBOX_CONDITION, ACTINFOBOX_RESULT, ACTINFOBOX_GAMEOVER}) {
        ActInfobox* box = get_cur_sc()->add_child(ActInfobox::actinfobox_create(style));
        const std::string what = "act box " + std::to_string(style);
        if (style == ACTINFOBOX_CONDITION) {
            const int region = g_cur_region;
            for (const int leader : {R_TYPE_HERO1, R_TYPE_HERO2, R_TYPE_HERO3, R_TYPE_HERO4, R_TYPE_HERO5}) {
                set_current_hero_type(leader);
                for (const int shown : {region, static_cast<int>(ACT_REGION_TOWER)}) {
                    g_cur_region = shown;
                    box->reset_infobox_condition();
                    expect_fit(box, what);
                }
            }
            g_cur_region = region;
            set_current_hero_type(R_TYPE_HERO1);
        } else if (style == ACTINFOBOX_RESULT) {
            box->reset_infobox_result_param();
            expect_fit(box, what);
        } else {
            for (const int offer : {0, 1}) {
                box->set_infobox_gameover_style(offer);
                expect_fit(box, what);
            }
        }
        box->remove_from_parent();
    }
}

// The battle with its buttons, which carry no text, its menu, its questions and the strip that offers a tip.
TEST_P(TextsFit, InTheBattle) {
    ASSERT_TRUE(harness::enter_act(TUTORIAL_ACT));
    g_game->show_strategy_tips(0);
    expect_fit(g_game, "battle", Frames::WHERE_FOUND);
    g_game->clear_strategy_tips();

    open_bigmenu();
    expect_fit(bigmenu_node.get(), "battle menu", Frames::WHERE_FOUND);  // its lines of advice stand on the screen
    close_bigmenu();
    for (const int question : {MSGBOX_MAINMENU, MSGBOX_RESTART, MSGBOX_REVIVE}) {
        msgbox_show(g_game, question);
        expect_fit(sc_battle_msgbox_node.get(), "battle question " + std::to_string(question));
        sc_battle_msgbox_node->remove_from_parent(false);
    }
    expect_fit_when_shown(
        g_game, [] { show_msgbox_d(MSGBOX_D_REFILL_GEMS, g_game); }, "gem refill question");
    del_all_msgbox_d();
    sc_show_toast_single_txt(g_lang_txt[TXT_USE_AFTER_BATTLE]);
    expect_toasts_fit(g_game);
}

INSTANTIATE_TEST_SUITE_P(, TextsFit,
                         testing::Combine(testing::Values(LANG_EN, LANG_CH, LANG_JP, LANG_CHT, LANG_KO),
                                          testing::ValuesIn(SHAPES)),
                         [](const auto& test) {
                             return std::string(LANG_CODES[std::get<0>(test.param)]) + "_" +
                                    std::get<1>(test.param).name;
                         });

}  // namespace
