// What the shop offers: one table for each of its three lists, and which rows the player may buy from now.
#pragma once

#include <array>
#include <string>

class Rock;

enum ShopCellKind : int { SHOP_CELL_SMALL = 0, SHOP_CELL_BIG = 1, SHOP_CELL_HUGE = 2 };

struct shop_list_info {
    const char* ico = nullptr;
    float ico_scale = 1;
    const char* txt1 = nullptr;  // the title
    const char* txt4 = nullptr;  // these three are the small print; null for none
    const char* txt5 = nullptr;
    const char* txt6 = nullptr;
    int bg_kind = SHOP_CELL_SMALL;
    int num = 0;    // the price
    int param = 0;  // the equipment id, or in the item list SHOP_PARAM_SUMMON
    int goods = 0;  // in the item list, a summon's tier or else the unit type
};

inline constexpr int SHOP_PARAM_SUMMON = 1;

enum ShopGemRow : int {
    GEM_ROW_VISIT,
    GEM_ROW_INVITE_CODE,
    GEM_ROW_INVITE_GIFT_1,
    GEM_ROW_INVITE_GIFT_2,
    GEM_ROW_GOLD_EXCHANGE,
    GEM_ROW_COUNT
};

inline constexpr int INVITEES_FOR_GIFT_1 = 3;

extern std::array<shop_list_info, 16> shopitem;
extern std::array<shop_list_info, 28> shopeq;
extern std::array<shop_list_info, GEM_ROW_COUNT> shopgem;

// Of the five leaders' own items, the equipment list shows only the current leader's.
int idx_2_shopeq_id(int view_index);
int get_cur_shopeq_max_line_num(int hero_type);
int get_cur_shopgem_max_line_num();

// The rarest offers open once the roster holds enough top units.
struct Collection {
    bool is_complete() const { return owned >= needed; }

    int owned = 0;
    int needed = 0;  // 0 for an offer that is always open
};

Collection collection_for_hero(int unit_type);
Collection collection_for_eq(int eq);
// Any item suits a null unit.
bool eq_suits_unit(int eq, const Rock* unit);

// The offer has been taken.
bool list_gem_check_owned(int row);
// The invitations that the offer rewards have been made, as far as the server has told.
bool is_gem_offer_earned(int row);
// The text followed by "[2/3]", or by "[-/3]" while the server has not answered.
std::string describe_invitees(const char* text);
