/*
 * Answers questions about the two upgrade variants, A and B, of a unit's type: whether they exist,
 * their texts, grade, unlock level and price. A query goes from the unit to its type's row in
 * r_info and then to one of the two variants, with each step checked and logged by the look-ups. A
 * failed look-up becomes a neutral answer such as an empty text, EV_D or NO_UPGRADE_PRICE. The
 * last two functions look instead at the variant the unit has already taken, matched by its
 * sub_type.
 */
#include "units/sub_types.h"

#include <algorithm>

#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_prices.h"
#include "engine/log.h"
#include "services/storage/economy.h"
#include "units/unit_types.h"

namespace {

// The look-ups below log a fault under the name of the `reader` that asked, and then give null.

bool has_unit(const char* reader, const Rock* r) {
    if (!r) engine::log("Error, %s r is null\n", reader);
    return r != nullptr;
}

const ROLE_INFO* role_of(const char* reader, int type) {
    if (is_valid_rock_type(type)) return &r_info[type];
    engine::log("Error. %s, r_type out of range\n", reader);
    return nullptr;
}

const ROLE_INFO* role_of(const char* reader, const Rock* r) {
    return has_unit(reader, r) ? role_of(reader, r->type) : nullptr;
}

// The pointer leads into r_info, so callers don't own it. A non-null result proves only that the
// letter and type are valid; the variant may still be an empty entry, which has_id and exists tell
// apart.
const SUB_TYPE_INFO* variant_of(const char* reader, int A_or_B, int type) {
    if (A_or_B != VARIANT_A && A_or_B != VARIANT_B) {
        engine::log("Error, %s A_or_B out of range\n", reader);
        return nullptr;
    }
    const ROLE_INFO* role = role_of(reader, type);
    if (!role) return nullptr;
    return A_or_B == VARIANT_A ? &role->sub_type_A : &role->sub_type_B;
}

const SUB_TYPE_INFO* variant_of(const char* reader, int A_or_B, const Rock* r) {
    return has_unit(reader, r) ? variant_of(reader, A_or_B, r->type) : nullptr;
}

bool has_id(const SUB_TYPE_INFO* variant) { return variant && variant->sub_type != SUB_TYPE_NONE; }

// Stricter than has_id: a variant with an id but without a name or instruction can still give its
// grade and icon, yet it has no unlock level and can't be bought.
bool exists(const SUB_TYPE_INFO* variant) { return has_id(variant) && variant->name_txt && variant->instruction_txt; }

char letter_of(int A_or_B) { return A_or_B == VARIANT_A ? 'A' : 'B'; }

const SUB_TYPE_INFO* variant_for_sale(const char* reader, int A_or_B, const Rock* r) {
    const SUB_TYPE_INFO* variant = variant_of(reader, A_or_B, r);
    // A null has already been logged by variant_of, so it passes through without a second message.
    if (!variant || exists(variant)) return variant;
    engine::log("Error. %s, check_rock_sub_type_%c_exist is 0\n", reader, letter_of(A_or_B));
    return nullptr;
}

// A missing variant's id equals that of "no variant", so a plain unit must never be matched against the two.
const SUB_TYPE_INFO* chosen_variant(const ROLE_INFO& role, int sub_type) {
    if (sub_type == SUB_TYPE_NONE) return nullptr;
    if (sub_type == role.sub_type_A.sub_type) return &role.sub_type_A;
    return sub_type == role.sub_type_B.sub_type ? &role.sub_type_B : nullptr;
}

const char* text_of(const SUB_TYPE_INFO* variant, const char* SUB_TYPE_INFO::*text) {
    // Gives an empty string instead of null, so callers can print the result directly.
    return has_id(variant) && variant->*text ? variant->*text : "";
}

int count_upgrade_price_by_gold(const SUB_TYPE_INFO& variant, const Rock* r) {
    // The grade itself is the index, and at() throws beyond the third entry. costs_gold sends only
    // grades below EV_A here.
    static constexpr std::array FACTOR_BY_GRADE{1, 2, 4};
    if (variant.ev < EV_D) {
        engine::log("Error, count_upgrade_price_by_gold sub_type_ev out of range\n");
        return NO_UPGRADE_PRICE;
    }
    // With an upgrade_price of 100 and a count_price of 50, a factor of 4 gives 300.
    return variant.upgrade_price + count_price(r) * FACTOR_BY_GRADE.at(variant.ev);
}

int count_upgrade_price_by_gem(const SUB_TYPE_INFO& variant, const Rock* r) {
    // The sum of the parts is raised to a minimum taken from the price table, so a low quality
    // can't push the price under it.
    const auto price = [&](int for_quality, PriceSlot addend, PriceSlot minimum) {
        return std::max(variant.upgrade_price + for_quality + g_price[addend], g_price[minimum]);
    };
    if (variant.ev == EV_A) {
        // A hero's price is fixed at this grade: quality, upgrade_price and the minimum play no
        // part.
        if (get_is_hero(r->type)) return g_price[PRICE_HERO_VARIANT_A];
        return price(std::max(count_quality(r), 5), PRICE_VARIANT_A_ADDEND, PRICE_VARIANT_A_MINIMUM);
    }
    // A quality of 2 gives 14 and is raised to 20, while 4 gives 28. For EV_A above, quality
    // counts once and is raised to 5.
    const int for_quality = std::max(7 * count_quality(r), 20);
    if (variant.ev == EV_S) return price(for_quality, PRICE_VARIANT_S_ADDEND, PRICE_VARIANT_S_MINIMUM);
    // Any grade that is neither EV_A nor EV_S ends up with these prices.
    return price(for_quality, PRICE_VARIANT_SS_ADDEND, PRICE_VARIANT_SS_MINIMUM);
}

bool costs_gold(const SUB_TYPE_INFO& variant) { return variant.ev < EV_A; }

}  // namespace

bool check_rock_sub_type_A_exist(const Rock* r) { return exists(variant_of(__func__, VARIANT_A, r)); }

bool check_rock_sub_type_B_exist(const Rock* r) { return exists(variant_of(__func__, VARIANT_B, r)); }

int get_rock_sub_type_num(const Rock* r) {
    const ROLE_INFO* role = role_of(__func__, r);
    // Adds two booleans, so the result is 0, 1 or 2.
    return role ? exists(&role->sub_type_A) + exists(&role->sub_type_B) : 0;
}

// Gives the id as the table has it, without asking for the texts that exists requires.
int _get_rock_sub_type(int A_or_B, int type) {
    const SUB_TYPE_INFO* variant = variant_of(__func__, A_or_B, type);
    return variant ? variant->sub_type : SUB_TYPE_NONE;
}

int _get_rock_sub_type(int A_or_B, const Rock* r) {
    return has_unit(__func__, r) ? _get_rock_sub_type(A_or_B, r->type) : SUB_TYPE_NONE;
}

const char* get_rock_sub_type_ico_file(int A_or_B, const Rock* r) {
    if (!has_id(variant_of(__func__, A_or_B, r))) return nullptr;
    // Indexing by r->type is sound here because has_id passed, which means that variant_of found a
    // unit and a valid type.
    return A_or_B == VARIANT_A ? r_info[r->type].animation_file_sub1 : r_info[r->type].animation_file_sub2;
}

int get_rock_sub_type_ev(int A_or_B, const Rock* r) {
    const SUB_TYPE_INFO* variant = variant_of(__func__, A_or_B, r);
    return has_id(variant) ? variant->ev : EV_D;
}

const char* get_rock_sub_type_name(int A_or_B, const Rock* r) {
    return text_of(variant_of(__func__, A_or_B, r), &SUB_TYPE_INFO::name_txt);
}

const char* get_rock_sub_type_instruction(int A_or_B, const Rock* r) {
    return text_of(variant_of(__func__, A_or_B, r), &SUB_TYPE_INFO::instruction_txt);
}

int get_rock_sub_type_unlock_level(int A_or_B, const Rock* r) {
    const SUB_TYPE_INFO* variant = variant_of(__func__, A_or_B, r);
    if (exists(variant)) return variant->unlock_level;
    // Only a variant that was found but is incomplete is logged here; a null was logged during the
    // look-up.
    if (variant) {
        engine::log("get_rock_sub_type_unlock_level, sub_type_%c NOT exist, so return 99\n", letter_of(A_or_B));
    }
    return NO_UNLOCK_LEVEL;
}

// True means gold. False means gems or that there is no such variant for sale, so it doesn't prove
// a gem price by itself.
bool get_rock_sub_type_upgrade_cost_gem_or_gold(int A_or_B, const Rock* r) {
    const SUB_TYPE_INFO* variant = variant_for_sale(__func__, A_or_B, r);
    return variant && costs_gold(*variant);
}

int get_rock_sub_type_upgrade_price(int A_or_B, const Rock* r) {
    const SUB_TYPE_INFO* variant = variant_for_sale(__func__, A_or_B, r);
    if (!variant) return NO_UPGRADE_PRICE;
    return costs_gold(*variant) ? count_upgrade_price_by_gold(*variant, r) : count_upgrade_price_by_gem(*variant, r);
}

const char* get_rock_final_sub_type_instruction(const Rock* r) {
    const ROLE_INFO* role = role_of(__func__, r);
    // A unit without a variant gets an empty text, as chosen_variant gives null for it.
    return role ? text_of(chosen_variant(*role, r->sub_type), &SUB_TYPE_INFO::instruction_txt) : "";
}

int get_rock_final_type_ev(const Rock* r) {
    const ROLE_INFO* role = role_of(__func__, r);
    if (!role) return EV_D;
    // A plain unit's grade is its own type_ev, not a table entry. This test must come before the
    // match, or such a unit would be logged as an error and get EV_D.
    if (r->sub_type == SUB_TYPE_NONE) return r->type_ev;
    if (const SUB_TYPE_INFO* variant = chosen_variant(*role, r->sub_type)) return variant->ev;
    engine::log("Error. get_rock_final_type_ev, r->sub_type unexpected!\n");
    return EV_D;
}
