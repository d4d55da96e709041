/*
 * Builds the sheet of daily tasks, one tile for each enabled task. A tile first takes its colour
 * and icon from the task's id or tier, then adds the heading, the terms that its kind of task
 * needs, and last the line that tells whether it is done. All parts hang on the tile's background
 * picture and share its colour unless they set their own, so both must be in place before any text
 * is added. Nothing is refreshed later: a changed state needs a new sheet.
 */
#include "menus/task_sheet.h"

#include "campaign/regions.h"
#include "engine/log.h"
#include "menus/daily_tasks.h"
#include "menus/widgets.h"
#include "services/storage/economy.h"
#include "shell/ui/img_button.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"

namespace {

struct TileLook {
    engine::Color color;
    const char* icon;
    TextId word;
    float icon_scale = 1;
};

// The red of warnings is too dark for small print on a tile.
constexpr engine::Color PALE_RED{255, 112, 104};

// By TaskTier.
constexpr TileLook TIER_LOOKS[] = {
    {{112, 146, 190}, "task_ico1.png", TXT_ELITE},       {{163, 90, 164}, "task_ico2.png", TXT_EPIC},
    {COLOR_HIGHLIGHT, "task_ico3.png", TXT_LEGEND},      {engine::YELLOW, "task_ico1.png", TXT_TASK_WORD_EX},
    {engine::YELLOW, "task_ico2.png", TXT_TASK_WORD_EX}, {engine::YELLOW, "task_ico3.png", TXT_TASK_WORD_EX},
    {PALE_RED, "task_ico4.png", TXT_TASK_WORD_TOWER},
};

// The two tasks with a look of their own are picked out by id first. The rest use their tier as an
// index, which has to stay within the seven rows of TIER_LOOKS and in their order.
TileLook look_of(int t_id) {
    if (t_id == TASK_ELITE_SHARE) return {{21, 197, 206}, "tap.png", TXT_VISIT, 1.25f};
    if (t_id == TASK_GOBLIN) return {engine::YELLOW, "goblin.png", TXT_TASK_WORD_LUCKY};
    return TIER_LOOKS[g_daily_task_info[t_id].tier];
}

const char* get_taskbox_font() { return g_cur_lang == LANG_EN ? COUNT_FONT : g_lang_txt[TXT_FONT_FILE]; }

// The middle of the tile's text area.
float text_x() { return g_cur_lang == LANG_KO ? 112 : 107.5f; }

std::string bracketed(TextId text) { return format_text("[%s]", g_lang_txt[text]); }

// Where the gem stands only 7 points from the end of the word, the Japanese word would touch it, and stands a little
// further left.
float close_word_x(float x) { return g_cur_lang == LANG_JP ? x - 1.5f : x; }

}  // namespace

TaskBox* TaskBox::taskbox_create(int t_id) {
    TaskBox* tile = engine::make<TaskBox>(t_id);
    tile->taskbox_init();
    return tile;
}

void TaskBox::taskbox_init() {
    // The colour and the picture come first because add_text reads both.
    const TileLook look = look_of(t_id_);
    color_ = look.color;
    picture_ = add_sprite(this, "tasklabelbg.png");
    add_sprite(picture_, look.icon, {.at = {35, 50}, .scale = look.icon_scale});
    // This word ends at x = 20 and the title starts there, so the two meet at the same point
    // however long either is in a language.
    add_text(g_lang_txt[TXT_DAILY], {20, 9.5}, 0.5f, ANCHOR_BOTTOM_RIGHT);
    engine::Label* title =
        add_text(t_id_ == TASK_PASS_ALL_ACTS ? g_lang_txt[TXT_TASK_WORD_REWARD_GEM]
                                             : format_text("%s%s", g_lang_txt[look.word], g_lang_txt[TXT_TASK]),
                 {20, 8}, 0.76f, ANCHOR_BOTTOM_LEFT);
    if (g_cur_lang == LANG_EN) fit_to_width(title, title->scale_x(), 50);  // the state stands beside it

    switch (t_id_) {
        case TASK_ELITE_SHARE: add_visit_terms(); break;
        case TASK_GOBLIN:
            add_two_line_terms(TXT_GET_GOBLIN_GEMS);
            // Here and on the visit tile the word and the amount stand closer to the gem than on the other tiles: at
            // full size it would run into both.
            add_reward_line(TXT_GOBLIN_TASK_AT_MOST, g_reward[REWARD_GOBLIN_CAP],
                            {.word_x = close_word_x(110), .gem_x = 117, .amount_x = 125, .y = 35, .gem_scale = 0.7f});
            break;
        case TASK_TOWER:
            add_two_line_terms(TXT_TOWER_TASK_2);
            add_reward_line(TXT_TOWER_TASK_AT_MOST, TOWER_ACT_NUM,
                            {.word_x = close_word_x(105), .gem_x = 112, .amount_x = 119, .y = 35, .gem_scale = 0.7f});
            break;
        case TASK_PASS_ALL_ACTS: add_pass_all_acts_terms(); break;
        default: add_act_terms(); break;
    }
    taskbox_reset();
}

void TaskBox::add_act_terms() {
    const daily_task_info& task = g_daily_task_info[t_id_];
    const std::string verb = format_text(g_cur_lang == LANG_KO ? "%s " : "%s", g_lang_txt[TXT_TASK_CONDITION_PREFIX]);
    // Tasks with an id above TASK_PASS_ALL_ACTS name only an act, and the stage is added here: a
    // label of "5" becomes "5-30". Lower ids carry their stage in the label and get the word for
    // it in front.
    const std::string condition =
        t_id_ > TASK_PASS_ALL_ACTS ? verb + task.label + "-30" : verb + g_lang_txt[TXT_STAGE] + task.label;
    // With an extra reward the tile needs three rows, at 67, 50 and 35, with smaller gems. Without
    // one it has two, at 60 and the default 40, with the gem at full size.
    const int extra = get_task_extra_gem_reward(t_id_);
    add_text(condition, {text_x(), extra > 0 ? 67 : 60}, 0.76f);
    if (extra <= 0) return add_reward_line(TXT_GIVE, task.reward, {});
    add_reward_line(TXT_GIVE, task.reward, {.y = 50, .gem_scale = 0.7f});
    add_reward_line(TXT_EXTRA, extra, {.y = 35, .gem_scale = 0.7f});
}

void TaskBox::add_visit_terms() {
    add_text(g_lang_txt[TXT_VISIT_TASK_1], {109.5, 73.5}, 0.7f);
    add_text(g_lang_txt[TXT_VISIT_TASK_2], {110, 62}, 0.7f);
    // The gem is smaller for the reason given at the goblin's tile.
    add_reward_line(TXT_GIVE, g_daily_task_info[t_id_].reward,
                    {.word_x = 98, .amount_x = 115, .y = 46.5f, .word_scale = 0.7f, .gem_scale = 0.7f});
    engine::Label* event = add_text(g_lang_txt[TXT_EVENT_GEMS], {109.5, 33}, 0.7f);
    if (lang_is_chinese()) event->set_color(COLOR_HIGHLIGHT);
    // The page can be visited again once the gems are paid.
    add_unseen_button(BUTTON_SCTASK_SHARE, {107.5, 19.5});
    // On a finished visit the state line says that it is completed, so the invitation to click
    // moves to a smaller line below it.
    if (check_task_is_finished(t_id_)) add_text(bracketed(TXT_CLICK_TO_VISIT), {107.5, 8}, 0.6f);
}

void TaskBox::add_two_line_terms(int second_line) {
    add_text(g_daily_task_info[t_id_].label, {text_x(), 67}, 0.7f);
    add_text(g_lang_txt[second_line], {110, 53}, 0.7f);
}

void TaskBox::add_pass_all_acts_terms() {
    add_two_line_terms(TXT_ALL_ACTS_TASK_2);
    engine::Label* teams =
        add_text(g_lang_txt[TXT_ALL_ACTS_TASK_3], {g_cur_lang == LANG_JP ? 65 : 70, 38.5}, 0.7f, ANCHOR_LEFT);
    if (lang_is_chinese()) set_label_part_color(teams, 2, 4, COLOR_HIGHLIGHT);
    // Covers the state line, which reads as a call to collect the reward, and stops working once
    // the task is finished. The button on the visit tile stays enabled instead.
    add_unseen_button(BUTTON_SCTASK_PASS_ALL_ACTS_REWARD, {107.5, 20})->set_enable(!check_task_is_finished(t_id_));
}

// Adds a label without removing an earlier one, so it is meant to run once per tile, at the end of
// taskbox_init.
void TaskBox::taskbox_reset() {
    const bool done = check_task_is_finished(t_id_);
    // Finished is tested first and wins for every task; only unfinished ones differ, since two of
    // them invite a click.
    const TextId state = done                          ? TXT_TASK_COMPLETED
                         : t_id_ == TASK_ELITE_SHARE   ? TXT_CLICK_TO_VISIT
                         : t_id_ == TASK_PASS_ALL_ACTS ? TXT_CLICK_TO_GET
                                                       : TXT_TASK_NOT_COMPLETED;
    const float state_y = lang_is_jp_or_ko() && t_id_ != TASK_ELITE_SHARE ? 16 : 20;
    engine::Label* label = add_text(bracketed(state), {text_x(), state_y}, 0.76f);
    if (!done) label->set_color(engine::WHITE);
}

engine::Label* TaskBox::add_text(const std::string& text, engine::Vec2 at, float scale, engine::Vec2 anchor) {
    // scale is relative to the language's own text size. The style call below gets the product,
    // not the bare argument, or it would undo that adjustment.
    const Look look{
        .at = at, .anchor = anchor, .scale = g_lang_num[0] * scale, .color = color_, .font = get_taskbox_font()};
    engine::Label* label = add_label(picture_, text, look);
    reset_label_style_one_line(label, look.scale);
    return label;
}

void TaskBox::add_reward_line(int word, int gems, const RewardLine& line) {
    // The word ends at word_x and the amount begins at amount_x, so longer words grow to the left
    // and longer numbers to the right, both away from the gem.
    add_text(g_lang_txt[word], {line.word_x, line.y}, line.word_scale, ANCHOR_RIGHT);
    add_sprite(picture_, "gem.png", {.at = {line.gem_x, line.y}, .scale = line.gem_scale});
    // Made without add_text, so the number keeps the digit font and a fixed scale in every
    // language and does not take the tile's colour.
    add_label(picture_, format_text("x%d", gems),
              {.at = {line.amount_x, line.y}, .anchor = ANCHOR_LEFT, .scale = 0.8f, .font = DIGITS_FONT});
}

IMGButton* TaskBox::add_unseen_button(int type, engine::Vec2 at) {
    IMGButton* button = IMGButton::imgbutton_create(type, "backico_unlight.png", "backico_light.png");
    button->set_position(at);
    // Fully transparent: the player sees the text printed on the tile, and the button only
    // supplies the area to touch.
    button->set_opacity(0);
    return picture_->add_child(button);
}

TaskItem* TaskItem::taskitem_create() {
    TaskItem* sheet = engine::make<TaskItem>();
    sheet->taskitem_init();
    return sheet;
}

TaskItem::~TaskItem() { engine::log("~TaskItem\n"); }

void TaskItem::taskitem_init() {
    set_content_size(SIZE);
    for (int t_id = 0; t_id < DAILY_TASK_COUNT; ++t_id) {
        if (!check_task_is_enabled(t_id)) continue;
        // The place depends on the id alone, so a disabled task leaves a gap and the others do not
        // move. Even ids stand in the upper row, odd ones below: id 5 is in column 5 / 2 = 2, at x
        // = 100 + 340 = 440 and y = 59.
        add_child(TaskBox::taskbox_create(t_id))->set_position({100 + 170 * (t_id / 2), t_id % 2 == 0 ? 159 : 59});
    }
}
