/*
 * Fills the three tables that the shop draws its rows from, and answers which rows are shown,
 * which are open and which unit an item fits. The init methods must run before a row is read, as
 * they write the tables. For equipment, the row on the screen and the row in the table differ, so
 * a view index goes through idx_2_shopeq_id first. The remaining functions read the roster, the
 * focused unit's traits or the server's answer afresh at each call and keep nothing.
 */
#include "menus/shop_lists.h"

#include <algorithm>

#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "engine/log.h"
#include "menus/item_list.h"
#include "services/online/game_server.h"
#include "services/storage/economy.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"
#include "units/equipment.h"

std::array<shop_list_info, 16> shopitem;
std::array<shop_list_info, 28> shopeq;
std::array<shop_list_info, GEM_ROW_COUNT> shopgem;

namespace {

// Must match the place of the first leader item in init_list_eq_info: 19 ordinary items fill rows
// 0 to 18, and the leaders' items fill 19 to 23.
constexpr int FIRST_LEADER_EQ_ROW = 19;
constexpr int LEADER_COUNT = 5;
// The wearers of those five rows, in their order.
constexpr std::array<int, LEADER_COUNT> LEADER_OF_ROW{R_TYPE_HERO2, R_TYPE_HERO1, R_TYPE_HERO3, R_TYPE_HERO4,
                                                      R_TYPE_HERO5};
// The five leader rows share one line on the screen, so 28 table rows give 28 - 4 = 24 shown rows.
constexpr int SHOWN_EQ_ROWS = static_cast<int>(std::tuple_size_v<decltype(shopeq)>) - (LEADER_COUNT - 1);

constexpr int LEGEND_KINDS_NEEDED = 6;
constexpr int GODS_NEEDED = 2;

// A summon carries its tier in goods and is told from a hero by param, which hero_row leaves at 0.
// Only the EV_S tier has two further lines of small print, and it takes the tallest cell to hold
// them.
shop_list_info summon_row(const char* icon, TextId title, Grade tier, PriceSlot price) {
    shop_list_info row{.ico = icon,
                       .txt1 = g_lang_txt[title],
                       .txt4 = g_lang_txt[TXT_ALL_ATTRIBUTES],
                       .bg_kind = SHOP_CELL_BIG,
                       .num = g_price[price],
                       .param = SHOP_PARAM_SUMMON,
                       .goods = tier};
    if (tier == EV_S) {
        row.txt5 = g_lang_txt[TXT_GOD_HERO_RATE];
        row.txt6 = g_lang_txt[TXT_GOD_HERO_RATE_STEP];
        row.bg_kind = SHOP_CELL_HUGE;
    }
    return row;
}

shop_list_info hero_row(const char* icon, TextId name, TextId info, TextId grade, int type, PriceSlot price) {
    return {.ico = icon,
            .txt1 = g_lang_txt[name],
            .txt4 = g_lang_txt[info],
            .txt5 = g_lang_txt[grade],
            .txt6 = g_lang_txt[TXT_MUST_HAVE_PASSIVE],
            .bg_kind = SHOP_CELL_HUGE,
            .num = g_price[price],
            .goods = type};
}

// The plain row takes its name, icon, text and price from the equipment's own data, so only the id
// has to be given.
shop_list_info eq_row(EqType eq) {
    return {.ico = get_eq_ico(eq),
            .txt1 = get_eq_name(eq),
            .txt4 = get_eq_instruction(eq),
            .bg_kind = SHOP_CELL_BIG,
            .num = get_eq_price(eq),
            .param = eq};
}

// Keeps the icon, name and price of the plain row but replaces the small print with three texts,
// the last being the condition for buying, and so needs the tallest cell.
shop_list_info eq_row(EqType eq, TextId first, TextId second, TextId condition) {
    shop_list_info row = eq_row(eq);
    row.txt4 = g_lang_txt[first];
    row.txt5 = g_lang_txt[second];
    row.txt6 = g_lang_txt[condition];
    row.bg_kind = SHOP_CELL_HUGE;
    return row;
}

// R_TYPE_NONE for an item that is not made for one type.
int sole_wearer(int eq) {
    switch (eq) {
        case EQ_HERO1_SWORD: return R_TYPE_HERO1;
        case EQ_HERO2_RING: return R_TYPE_HERO2;
        case EQ_HERO3_CUP: return R_TYPE_HERO3;
        case EQ_HERO4_BOW: return R_TYPE_HERO4;
        case EQ_HERO5_DARKCUP: return R_TYPE_HERO5;
        case EQ_ATHENA_SHIELD:
        case EQ_ATHENA_STAFF: return R_TYPE_ATHENA;
        case EQ_NINJA_BLADE: return R_TYPE_NINJA;
        default: return R_TYPE_NONE;
    }
}

}  // namespace

// The prices are copied into the rows here, so a later change of g_price reaches the table only
// through another call. The number of rows must not exceed the 16 of shopitem; with fewer, the
// rest would be blank rows that the list still shows.
void ItemList::init_list_item_info() {
    constexpr TextId EPIC = TXT_GRADE_EPIC_INFO;
    constexpr TextId LEGEND = TXT_GRADE_LEGEND_INFO;
    shopitem = {
        summon_row("ball_b.png", TXT_SUMMON_ELITE, EV_B, PRICE_SUMMON_B_GOLD),
        hero_row("genie.png", TXT_GENIE, TXT_GENIE_INFO, EPIC, R_TYPE_GENIE, PRICE_GENIE),
        hero_row("assassin.png", TXT_ASSASSIN, TXT_ASSASSIN_INFO, EPIC, R_TYPE_ASSASSIN, PRICE_ASSASSIN),
        hero_row("magic_death.png", TXT_MAGIC_DEATH, TXT_MAGIC_DEATH_INFO, EPIC, R_TYPE_MAGIC_DEATH, PRICE_MAGIC_DEATH),
        hero_row("anubis.png", TXT_ANUBIS, TXT_ANUBIS_INFO, EPIC, R_TYPE_ANUBIS, PRICE_ANUBIS),
        summon_row("ball_a.png", TXT_SUMMON_EPIC, EV_A, PRICE_SUMMON_A),
        hero_row("agni.png", TXT_AGNI, TXT_AGNI_INFO, LEGEND, R_TYPE_AGNI, PRICE_AGNI),
        hero_row("death.png", TXT_DEATH, TXT_DEATH_INFO, LEGEND, R_TYPE_DEATH, PRICE_DEATH),
        hero_row("seraphim.png", TXT_SERAPHIM, TXT_SERAPHIM_INFO, LEGEND, R_TYPE_SERAPHIM, PRICE_SERAPHIM),
        hero_row("ares.png", TXT_ARES, TXT_ARES_INFO, LEGEND, R_TYPE_ARES, PRICE_ARES),
        hero_row("nereus.png", TXT_NEREUS, TXT_NEREUS_INFO, LEGEND, R_TYPE_NEREUS, PRICE_NEREUS),
        hero_row("thor.png", TXT_THOR, TXT_THOR_INFO, LEGEND, R_TYPE_THOR, PRICE_THOR),
        summon_row("ball_s.png", TXT_SUMMON_LEGEND, EV_S, PRICE_SUMMON_S),
        hero_row("achilles.png", TXT_ACHILLES, TXT_ACHILLES_INFO, TXT_GOD_HERO, R_TYPE_ACHILLES, PRICE_ACHILLES),
        hero_row("boreas.png", TXT_BOREAS, TXT_BOREAS_INFO, TXT_GOD_HERO, R_TYPE_BOREAS, PRICE_BOREAS),
        hero_row("athena.png", TXT_ATHENA, TXT_ATHENA_INFO, TXT_GOD_HERO, R_TYPE_ATHENA, PRICE_ATHENA),
    };
}

// The order is part of the contract with idx_2_shopeq_id. The five leader items must stay together
// from row 19 on and in the order of LEADER_OF_ROW, which starts with R_TYPE_HERO2 and not
// R_TYPE_HERO1. An item added before them moves FIRST_LEADER_EQ_ROW as well.
void ItemList::init_list_eq_info() {
    shopeq = {
        eq_row(EQ_ARMY_SWORD),
        eq_row(EQ_COAT_ARMOR),
        eq_row(EQ_BROKEN_STEEL),
        eq_row(EQ_IRON_ARMOR),
        eq_row(EQ_PRIEST_BOOTS),
        eq_row(EQ_RED_SKY),
        eq_row(EQ_BLESSED_ARMOR),
        eq_row(EQ_KILLING_LANCE),
        eq_row(EQ_DRAGON_BLOOD),
        eq_row(EQ_WIND_BLESS),
        eq_row(EQ_CRACK_GOD),
        eq_row(EQ_THUNDER_RING),
        eq_row(EQ_QUADRUPOLE_SHIELD),
        eq_row(EQ_DIVINE_BOOTS),
        eq_row(EQ_THREE_FORCE),
        eq_row(EQ_SIVLER_ARROW),
        eq_row(EQ_PRAY_BOOK),
        eq_row(EQ_FATE_BLADE),
        eq_row(EQ_HEAVEN_PROTECT),
        eq_row(EQ_HERO2_RING, TXT_HERO2_RING_SHOP_1, TXT_HERO2_RING_SHOP_2, TXT_EQ_NEEDS_6_LEGENDS),
        eq_row(EQ_HERO1_SWORD, TXT_HERO1_SWORD_SHOP_1, TXT_HERO1_SWORD_SHOP_2, TXT_EQ_NEEDS_6_LEGENDS),
        eq_row(EQ_HERO3_CUP, TXT_HERO3_CUP_SHOP_1, TXT_HERO3_CUP_SHOP_2, TXT_EQ_NEEDS_6_LEGENDS),
        eq_row(EQ_HERO4_BOW, TXT_HERO4_BOW_SHOP_1, TXT_HERO4_BOW_SHOP_2, TXT_EQ_NEEDS_6_LEGENDS),
        eq_row(EQ_HERO5_DARKCUP, TXT_HERO5_DARKCUP_SHOP_1, TXT_HERO5_DARKCUP_SHOP_2, TXT_EQ_NEEDS_6_LEGENDS),
        eq_row(EQ_GOD_AREA, TXT_GOD_AREA_SHOP_1, TXT_GOD_AREA_SHOP_2, TXT_NEED_2_GOD_HEROES),
        eq_row(EQ_ATHENA_SHIELD, TXT_ATHENA_SHIELD_SHOP_1, TXT_ATHENA_SHIELD_SHOP_2, TXT_ATHENA_SHIELD_SHOP_3),
        eq_row(EQ_ATHENA_STAFF, TXT_ATHENA_STAFF_SHOP_1, TXT_ATHENA_STAFF_SHOP_2, TXT_ATHENA_STAFF_SHOP_3),
        eq_row(EQ_NINJA_BLADE, TXT_NINJA_BLADE_SHOP_1, TXT_NINJA_BLADE_SHOP_2, TXT_NINJA_BLADE_SHOP_3),
    };
}

// The texts of these rows follow the player's progress, so their cells write them.
void ItemList::init_list_gem_info() {
    // Rows are placed by their ShopGemRow, so the order of these lines does not matter. Each
    // assignment replaces the whole row, and fields not named fall back to their defaults.
    shopgem[GEM_ROW_VISIT] = {.ico = "tap.png", .ico_scale = 1.1f};
    shopgem[GEM_ROW_INVITE_CODE] = {.ico = "task_ico1.png", .ico_scale = 0.7f};
    shopgem[GEM_ROW_INVITE_GIFT_1] = {.ico = "task_ico2.png", .ico_scale = 0.7f, .bg_kind = SHOP_CELL_HUGE};
    shopgem[GEM_ROW_INVITE_GIFT_2] = {.ico = "task_ico3.png", .ico_scale = 0.7f, .bg_kind = SHOP_CELL_HUGE};
    shopgem[GEM_ROW_GOLD_EXCHANGE] = {.ico = "goldpacket.png", .ico_scale = 1.5f};
}

// Turns a line on the screen into a row of shopeq. An index out of range is logged and answered
// with row 0, so the result can be used as an index in either case.
int idx_2_shopeq_id(int view_index) {
    if (view_index < 0 || view_index >= SHOWN_EQ_ROWS) {
        engine::log("Error,idx_2_eq_id, idx out of range\n");
        return 0;
    }
    if (view_index < FIRST_LEADER_EQ_ROW) return view_index;
    if (view_index > FIRST_LEADER_EQ_ROW) return view_index + LEADER_COUNT - 1;
    // The shared line shows the item of the current leader. For R_TYPE_HERO3, third in
    // LEADER_OF_ROW, the offset is 2 and the row is 21.
    const auto leader = std::ranges::find(LEADER_OF_ROW, get_current_hero_type());
    if (leader == LEADER_OF_ROW.end()) {
        engine::log("Error,idx_2_eq_id, case 19, cur hero out of range\n");
        return 0;
    }
    return FIRST_LEADER_EQ_ROW + static_cast<int>(leader - LEADER_OF_ROW.begin());
}

int get_cur_shopeq_max_line_num(int hero_type) { return get_is_hero(hero_type) ? SHOWN_EQ_ROWS : SHOWN_EQ_ROWS - 1; }

int get_cur_shopgem_max_line_num() { return GEM_ROW_COUNT; }

Collection collection_for_hero(int unit_type) {
    switch (unit_type) {
        case R_TYPE_ACHILLES:
        case R_TYPE_BOREAS: return {count_s_card_kinds_in_slot(), LEGEND_KINDS_NEEDED};
        case R_TYPE_ATHENA: return {count_ss_card_kinds_in_slot(), GODS_NEEDED};
        // An empty Collection owns 0 of 0, so is_complete() holds and the offer is open.
        default: return {};
    }
}

Collection collection_for_eq(int eq) {
    // Covers the leaders' own items without listing them again: an item whose only wearer is a
    // leader needs the six legends.
    if (get_is_hero(sole_wearer(eq))) return {count_s_card_kinds_in_slot(), LEGEND_KINDS_NEEDED};
    // Uses another counter than the Athena offer above does, though both need 2.
    if (eq == EQ_GOD_AREA) return {count_ss_card_number_in_slot(), GODS_NEEDED};
    return {};
}

// Decides by the unit's kind alone; price and collection are not looked at here.
bool eq_suits_unit(int eq, const Rock* unit) {
    if (!unit) return true;
    const bool healer = unit->attack_type == ATTACK_TYPE_PRAY;
    switch (eq) {
        case EQ_WIND_BLESS:
        case EQ_SIVLER_ARROW: return get_is_archer(unit->type, unit->sub_type);
        case EQ_CRACK_GOD: return !healer;
        case EQ_THUNDER_RING:
            // Barred to healers, to elements and to two single types; the other units may wear it.
            return !healer && unit->type != R_TYPE_HERO5 && unit->type != R_TYPE_ATHENA && !get_is_element(unit->type);
        case EQ_PRAY_BOOK: return healer;
        // An item without a sole wearer suits everyone, and one with a sole wearer suits only that
        // type.
        default: return sole_wearer(eq) == R_TYPE_NONE || sole_wearer(eq) == unit->type;
    }
}

bool list_gem_check_owned(int row) {
    switch (row) {
        case GEM_ROW_VISIT: return g_wxinfo.reward_has_given == 1;
        case GEM_ROW_INVITE_CODE: return g_has_got_gem_by_offer_upperusercode == 1;
        case GEM_ROW_INVITE_GIFT_1: return g_has_got_invite_gift_1 == 1;
        case GEM_ROW_INVITE_GIFT_2: return g_has_got_invite_gift_2 == 1;
        // The gold exchange ends up here: it is never used up and can be bought again and again.
        default: return false;
    }
}

bool is_gem_offer_earned(int row) {
    switch (row) {
        // The server's numbers count only once its answer is marked ok; until then neither gift is
        // earned.
        case GEM_ROW_INVITE_GIFT_1: return g_req1_ret_info.ok && g_req1_ret_info.sharetimes >= INVITEES_FOR_GIFT_1;
        case GEM_ROW_INVITE_GIFT_2: return g_req1_ret_info.ok && g_req1_ret_info.unlockgift > 0;
        // The other rows depend on no invitations, so nothing holds them back here.
        default: return true;
    }
}

std::string describe_invitees(const char* text) {
    // Capped so that the text never runs past its goal: five invitees still read as 3 of 3.
    const int invitees = std::min(g_req1_ret_info.sharetimes, INVITEES_FOR_GIFT_1);
    // The count goes in as text because it may be a dash. The temporary string behind c_str()
    // lives until the whole call is done, so the pointer stays valid while the text is formatted.
    return format_text(g_cur_lang == LANG_KO ? "%s [%s/%d]" : "%s[%s/%d]", text,
                       g_req1_ret_info.ok ? std::to_string(invitees).c_str() : "-", INVITEES_FOR_GIFT_1);
}
