/*
 * Builds one cell of the shop's lists of units, equipment and gem offers, and acts on its buy
 * button. A factory checks the index and makes a cell that knows its list and its row in that
 * list's table. The init of that list then settles whether the row can be bought, gathers the
 * texts in a Content and passes it to init_comm, which lays out the parts that the lists have in
 * common. Changes to the icon or title come after init_comm, as it creates them. A press looks the
 * row up again by `list_id` and `list_row` and starts the purchase or offer it stands for.
 */
#include "menus/item_list.h"

#include "battle/rules/focus.h"
#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/unit_look.h"
#include "engine/log.h"
#include "menus/shop_scene.h"
#include "menus/widgets.h"
#include "services/bridge/visit_task.h"
#include "services/online/game_server.h"
#include "services/storage/stored_values.h"
#include "shell/ui/input_gate.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"
#include "shell/ui/menu_button.h"
#include "shell/ui/text_format.h"
#include "units/equipment.h"

namespace {

struct CellFrame {
    const char* picture;
    float lift;  // of the heading, which makes room for the small print
};
// Indexed by a table row's bg_kind, which init_comm doesn't check, so the shop tables must keep to
// 0, 1 and 2.
constexpr std::array<CellFrame, 3> CELL_FRAMES{
    {{"itemlist.png", 0}, {"itemlist_big.png", 10}, {"item_list_huge.png", 23}}};

// Goes into the text of the S summon and nowhere else, so changing it doesn't change the rate,
// which comes from count_summon_ss_rate().
constexpr int SUMMON_SS_RATE_STEP = 3;
constexpr float JP_KO_HEADING_SCALE = 0.745f;

const char* txt(TextId id) { return g_lang_txt[id]; }

std::array<std::string, 3> lines_of(const shop_list_info& row) {
    // A null text becomes an empty one, as std::string can't be built from null, and
    // add_small_print skips empty lines.
    const auto or_empty = [](const char* text) { return text ? text : ""; };
    return {or_empty(row.txt4), or_empty(row.txt5), or_empty(row.txt6)};
}

std::string describe_collection(const std::string& text, Collection collection, const char* gap = " ") {
    return format_text("%s%s[%d/%d]", text.c_str(), gap, collection.owned, collection.needed);
}

std::array<std::string, 3> summon_lines(const shop_list_info& row) {
    std::array<std::string, 3> lines = lines_of(row);
    const char* comma = by_lang<const char*>({.en = ",", .ch = ",", .jp = " ,", .ko = ", "});
    lines[0] = format_text("%s%s%s>=A", txt(TXT_MUST_HAVE_PASSIVE), comma, row.txt4);
    if (lang_is_chinese()) lines[0] += format_text(",%s", txt(TXT_SUMMON_LINE_SUFFIX));
    if (row.goods != EV_S) return lines;

    lines[1] += format_text("%d%%", count_summon_ss_rate());
    lines[2] += format_text("%d%%", SUMMON_SS_RATE_STEP);
    if (lang_is_chinese()) {
        lines[2] += format_text("%s14%s", txt(TXT_SUMMON_GUARANTEE_PREFIX), txt(TXT_SUMMON_GUARANTEE_SUFFIX));
    }
    return lines;
}

std::array<std::string, 3> hero_lines(const shop_list_info& row, Collection collection) {
    std::array<std::string, 3> lines = lines_of(row);
    if (collection.needed == 0) return lines;
    lines[1] = format_text(g_cur_lang == LANG_JP ? "%s ,%s,%s>=C" : "%s,%s,%s>=C", txt(TXT_GOD_HERO),
                           txt(TXT_MUST_HAVE_PASSIVE), txt(TXT_ALL_ATTRIBUTES));
    const TextId condition = row.goods == R_TYPE_ATHENA ? TXT_ATHENA_NEEDS_2_KINDS : TXT_GOD_HERO_NEEDS_6_LEGENDS;
    lines[2] = describe_collection(txt(condition), collection);
    return lines;
}

// Items are graded 1 to 10, and shown with the letters of the units.
Grade shown_eq_grade(int eq) {
    const int grade = get_eq_ev(eq);
    // Values outside the range fall to its ends: 0 gives D and 11 gives SS. Within it, 5 is still
    // C, 6 and 7 are B, and 8, 9 and 10 have a letter to themselves.
    if (grade <= 1) return EV_D;
    if (grade <= 5) return EV_C;
    if (grade <= 7) return EV_B;
    if (grade == 8) return EV_A;
    return grade == 9 ? EV_S : EV_SS;
}

std::string own_code_line() {
    return format_text("%s[%s]", txt(TXT_OWN_INVITE_CODE), g_usercode_str.empty() ? "-" : g_usercode_str.c_str());
}

// Uses g_sc_purchase unchecked, because button_buy_item_callback has tested it by then.
void buy_gem_offer(int row) {
    switch (row) {
        case GEM_ROW_VISIT: return call_we_chat_or_tap_share();
        case GEM_ROW_INVITE_CODE: return g_sc_purchase->button_buy_invite_gift_gem();
        case GEM_ROW_INVITE_GIFT_1: return g_sc_purchase->button_buy_invite_gift_1();
        case GEM_ROW_INVITE_GIFT_2: return g_sc_purchase->button_buy_invite_gift_2();
        case GEM_ROW_GOLD_EXCHANGE: return g_sc_purchase->button_buy_gemtogold_callback();
        default: return engine::log("Error,button_buy_item_callback,p0,unexpected list_id\n");
    }
}

// Decides both the currency icon in item_init and the payment in buy_unit, so the currency on show
// and the one charged can't drift apart.
bool is_paid_in_gold(const shop_list_info& row) { return row.param == SHOP_PARAM_SUMMON && row.goods == EV_B; }

void buy_unit(const shop_list_info& row) {
    if (row.param != SHOP_PARAM_SUMMON) {
        return g_sc_purchase->button_buy_hero_in_shop_callback(row.goods, true, true, row.num);
    }
    // Gold buys no reinforcements in the middle of an act.
    if (is_paid_in_gold(row) && g_sc_purchase->is_back_style()) {
        return show_message_on_scene(g_sc_purchase, txt(TXT_HERO_ONLY_AFTER_STAGE));
    }
    g_sc_purchase->button_summon_rock_callback(row.goods, true, !is_paid_in_gold(row), row.num);
}

}  // namespace

// Returns null for a row outside the table, so callers must check the result. std::ssize is
// signed, which keeps the comparison with an int row correct.
ItemList* ItemList::item_create(int row) {
    if (row < 0 || row >= std::ssize(shopitem)) {
        engine::log("ItemList::item_create, id out of range\n");
        return nullptr;
    }
    ItemList* cell = engine::make<ItemList>(SHOP_LIST_ITEM, row);
    cell->item_init();
    return cell;
}

ItemList* ItemList::eq_create(int view_index) {
    if (view_index < 0 || view_index >= std::ssize(shopeq)) {
        engine::log("ItemList::eq_create, id out of range\n");
        return nullptr;
    }
    // The position in the view is turned into a row of shopeq here, so list_row can index the
    // table directly, both in eq_init and when buying.
    ItemList* cell = engine::make<ItemList>(SHOP_LIST_EQ, idx_2_shopeq_id(view_index));
    cell->eq_init();
    return cell;
}

ItemList* ItemList::gem_create(int row) {
    if (row < 0 || row >= std::ssize(shopgem)) {
        engine::log("itemList::gem_create, id out of range\n");
        return nullptr;
    }
    ItemList* cell = engine::make<ItemList>(SHOP_LIST_GEM, row);
    cell->gem_init();
    return cell;
}

void ItemList::item_init() {
    const shop_list_info& row = shopitem[list_row];
    const bool summon = row.param == SHOP_PARAM_SUMMON;
    // Summons have nothing to collect, so they go through the same check with an empty Collection.
    const Collection collection = summon ? Collection{} : collection_for_hero(row.goods);
    cannot_use = !collection.is_complete();
    init_comm(row, {.title = row.txt1,
                    .offer = format_text("x%d", row.num),
                    .price_ico = currency_icon(is_paid_in_gold(row) ? Currency::GOLD : Currency::GEMS),
                    .lines = summon ? summon_lines(row) : hero_lines(row, collection)});
    ico->set_flip_x(!summon);
    // These glyphs of the Chinese title name the tier.
    if (summon && lang_is_chinese()) set_label_part_color(title_label, 6, 8, get_ev_color(row.goods));
}

void ItemList::eq_init() {
    const shop_list_info& row = shopeq[list_row];
    const int eq = row.param;
    const Collection collection = collection_for_eq(eq);
    // With no unit in focus this is false, and the && keeps the null pointer from being read.
    owned = focus_rock && focus_rock->eq_type == eq;
    cannot_use = !eq_suits_unit(eq, focus_rock) || !collection.is_complete();

    std::array<std::string, 3> lines = lines_of(row);
    if (collection.needed > 0) lines[2] = describe_collection(lines[2], collection, eq == EQ_GOD_AREA ? "" : " ");
    init_comm(row, {.title = row.txt1,
                    .offer = format_text("x%d", row.num),
                    .price_ico = currency_icon(Currency::GEMS),
                    .lines = lines});

    // Has to follow init_comm, which restyles and recentres the title; its right edge isn't
    // settled before that.
    const engine::Vec2 behind_title{laid_out_right(title_label) + 2, title_label->y() + 1};
    engine::Label* ev_label = add_label(this, "", {.at = behind_title, .anchor = ANCHOR_LEFT, .font = DIGITS_FONT});
    const Grade grade = shown_eq_grade(eq);
    show_grade(ev_label, grade);
    // Has to come after show_grade, or the mark that hides the letter of a grade 10 item could be
    // overwritten.
    if (grade == EV_SS) ev_label->set_text("[?]");
}

void ItemList::gem_init() {
    // Comes first, since cannot_use and until_owned depend on it: an offer already taken isn't
    // also marked as unearned.
    owned = list_gem_check_owned(list_row);
    cannot_use = !owned && !is_gem_offer_earned(list_row);
    const bool korean = g_cur_lang == LANG_KO;
    const auto until_owned = [this](TextId caption) { return txt(owned ? TXT_OWN : caption); };

    Content content;
    switch (list_row) {
        case GEM_ROW_VISIT:
            content = {.title = format_text("20 %s", txt(TXT_GEM)),
                       .offer = txt(TXT_VISIT_FOR_GEMS),
                       .offer_scale = 0.8f,
                       .caption = until_owned(TXT_VISIT)};
            break;
        case GEM_ROW_INVITE_CODE:
            content = {.title = txt(TXT_ENTER_INVITE_CODE),
                       .offer = txt(TXT_INVITE_SENDER_REWARD),
                       .offer_scale = 0.7f,
                       .caption = owned && !lang_is_jp_or_ko() ? txt(TXT_DONE) : until_owned(TXT_SET)};
            break;
        case GEM_ROW_INVITE_GIFT_1:
            content = {
                .title = format_text("100%s", txt(TXT_GEM)),
                .subtitle = txt(TXT_INVITE_3_PLAYERS),
                .offer = own_code_line(),
                .offer_scale = 0.7f,
                .lines = {format_text(g_cur_lang == LANG_JP ? "%s : 20" : "%sx20", txt(TXT_GEMS_PER_INVITE)),
                          format_text("%s7%%", txt(TXT_EXTRA_GEM_RATE)), describe_invitees(txt(TXT_HAS_INVITED))},
                .caption = until_owned(TXT_GET)};
            break;
        case GEM_ROW_INVITE_GIFT_2: {
            // A dash means that there is no good reply from the server yet. Any count above 0 is
            // shown as 1, so the line reads [1/1] at most.
            const char* finished = !g_req1_ret_info.ok ? "-" : g_req1_ret_info.unlockgift > 0 ? "1" : "0";
            content = {.title = format_text("200%s", txt(TXT_GEM)),
                       .subtitle = txt(TXT_ONE_PLAYER_FINISH_MAP_4),
                       .offer = own_code_line(),
                       .offer_scale = 0.7f,
                       .lines = {format_text(korean ? "%sx1, %s, %s>=S" : "%sx1,%s,%s>=S", txt(TXT_GET_LEGEND_HERO),
                                             txt(TXT_MUST_HAVE_PASSIVE), txt(TXT_ALL_ATTRIBUTES)),
                                 format_text("%s15%%", txt(TXT_EXTRA_GEM_RATE)),
                                 format_text("%s[%s/1]", txt(TXT_INVITEE_FINISHED_MAP_4), finished)},
                       .caption = until_owned(TXT_GET)};
            break;
        }
        // No caption is set, so init_comm falls back to TXT_OWN or TXT_BUY.
        case GEM_ROW_GOLD_EXCHANGE:
            content = {.title = format_text(korean ? "%s 23,000%s" : "%s23,000%s", txt(TXT_USE_GEM_BUY), txt(TXT_GOLD)),
                       .offer = format_text("%s x 20", txt(TXT_GEM)),
                       .offer_scale = 0.8f};
            break;
    }
    init_comm(shopgem[list_row], content);
}

void ItemList::init_comm(const shop_list_info& row, const Content& content) {
    const CellFrame& frame = CELL_FRAMES[row.bg_kind];
    const engine::Size cell = add_sprite(this, frame.picture, {.anchor = ANCHOR_BOTTOM_LEFT})->content_size();
    // Half the height plus the lift of the frame: a big cell 80 high would put the heading at 40 +
    // 10 = 50.
    const float heading_y = cell.height / 2 + frame.lift;
    ico = add_sprite(this, row.ico, {.at = {28, heading_y}, .scale = row.ico_scale});
    add_buy_button({268, heading_y + 4}, content.caption ? content.caption : txt(owned ? TXT_OWN : TXT_BUY));
    add_heading({cell.width / 2 - 10, heading_y}, content);
    add_small_print(cell, content);
}

void ItemList::add_buy_button(engine::Vec2 at, const char* caption) {
    engine::MenuItem* buy_button = create_button("buy_del.png", [this] { button_buy_item_callback(); });
    buy_button->set_position(at);
    buy_button->set_enabled(!owned && !cannot_use);
    add_child(engine::Menu::create({buy_button}));
    add_label(this, caption, {.at = at, .scale = by_lang<float>({.en = 1, .ch = 1, .jp = 0.63f, .ko = 0.8f})});
    if (cannot_use) add_sprite(this, "cannotuse.png", {.at = at, .z = 1});
}

void ItemList::add_heading(engine::Vec2 at, const Content& content) {
    const bool wide_script = lang_is_jp_or_ko();
    const auto add_line = [&](const std::string& text, engine::Vec2 shift, float scale) {
        // For Japanese and Korean the scale passed in is ignored in favour of the fixed one.
        // Recentring comes last because the restyling before it may change the width.
        const Look look{.at = at + shift, .scale = wide_script ? JP_KO_HEADING_SCALE : scale};
        engine::Label* label = add_label(this, text, look);
        reset_label_style_one_line_KO_for_shop(label, look.scale);
        recentre_label(label);
        return label;
    };

    const float title_x = wide_script ? 3 : 0;
    if (content.subtitle.empty()) {
        title_label =
            add_label(this, content.title, {.at = at + engine::Vec2{title_x, 8}, .scale = wide_script ? 0.88f : 1});
        reset_label_style_one_line(title_label, 0.7f);
        recentre_label(title_label);
    } else {
        title_label = add_line(content.title, {title_x, 14}, 0.8f);
        add_line(content.subtitle, {0, 0}, 0.8f);
    }

    // Without a currency icon the offer is wording and gets a centred line of its own. Otherwise
    // it is a count, such as x3, set in digits to the right of the icon.
    if (!content.price_ico) {
        add_line(content.offer, {0, -16}, content.offer_scale);
        return;
    }
    add_sprite(this, content.price_ico, {.at = at + engine::Vec2{-18, -12}});
    add_label(this, content.offer,
              {.at = at + engine::Vec2{-7, -12},
               .anchor = ANCHOR_LEFT,
               .scale = wide_script ? JP_KO_HEADING_SCALE : content.offer_scale,
               .font = DIGITS_FONT});
}

void ItemList::add_small_print(engine::Size cell, const Content& content) {
    constexpr std::array<float, 3> BELOW_TOP{58, 71, 83};
    const float scale = g_lang_num[0] * by_lang<float>({.en = 0.83f, .ch = 0.83f, .jp = 0.75f, .ko = 0.725f});
    // The places are fixed by index, so a skipped line leaves a gap rather than moving the rest
    // up. A cell 100 high puts them at y = 42, 29 and 17. More lines would need more entries in
    // BELOW_TOP.
    for (std::size_t i = 0; i < content.lines.size(); ++i) {
        if (content.lines[i].empty()) continue;
        engine::Label* line =
            add_label(this, content.lines[i],
                      {.at = {cell.width / 2, cell.height - BELOW_TOP[i]}, .scale = scale, .color = COLOR_HIGHLIGHT});
        reset_label_style_one_line(line, scale);
        recentre_label(line);
    }
}

void ItemList::button_buy_item_callback() const {
    engine::log("button_buy_item_callback,type=%d,id=%d\n", list_id, list_row);
    // The scene is tested first, so the gate isn't asked without one, and the calls below rely on
    // that test.
    if (!g_sc_purchase || !gate_is_open("button_buy_item_callback")) return;
    switch (list_id) {
        case SHOP_LIST_GEM: return buy_gem_offer(list_row);
        case SHOP_LIST_ITEM: return buy_unit(shopitem[list_row]);
        // Equipment is bought by its type, which is in `param`, not by its row.
        case SHOP_LIST_EQ: return g_sc_purchase->button_buy_eq_callback(shopeq[list_row].param);
    }
}
