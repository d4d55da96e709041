/*
 * Checks the table of unit types and the functions that look up the two variants a type can have.
 * The first group fills r_info through fill_table and inspects it directly, once after breaking it
 * on purpose. The second group places units on the arena and asks for prices, grades and texts,
 * including for variants that do not exist.
 */
#include "units/unit_types.h"

#include <numeric>

#include "shell/ui/lang.h"
#include "units/behaviours/arena.h"
#include "units/sub_types.h"

namespace {

using Variants = Arena;

// The setting is English while lang_init runs, and g_cur_lang is switched only afterwards. It has
// to change before init_roles_info, because the voice files in the table depend on it.
void fill_table(int lang) {
    set_lang_setting(LANG_EN);
    lang_init();
    g_cur_lang = lang;
    init_roles_info();
}

TEST(UnitTypes, EveryTypeIsFilledAndEveryVariantUsedOnce) {
    fill_table(LANG_EN);
    check_all_upgrade_info();
    EXPECT_FALSE(harness::logged("NEED CHECK"));

    std::vector<int> variants;
    for (int type = 1; type <= R_TYPE_MAX; ++type) {
        const ROLE_INFO& role = r_info[type];
        EXPECT_EQ(role.type, type);
        EXPECT_NE(role.do_attack, nullptr);
        EXPECT_STRNE(role.rock_name_txt, "");
        for (int id : {role.sub_type_A.sub_type, role.sub_type_B.sub_type}) {
            if (id != SUB_TYPE_NONE) variants.push_back(id);
        }
    }
    // The expected ids are 1 to SUB_TYPE_MAX. The matcher ignores order but counts repeats, so
    // both an id used by two types and an id used by none fail.
    std::vector<int> all(SUB_TYPE_MAX);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_THAT(variants, testing::UnorderedElementsAreArray(all));
}

TEST(UnitTypes, TheCheckReportsBrokenVariants) {
    fill_table(LANG_EN);
    r_info[R_TYPE_KNIGHT].sub_type_B.unlock_level = 0;
    // r_info is global, so this damage outlasts the test until the table is filled again.
    r_info[R_TYPE_GUARD].sub_type_B = r_info[R_TYPE_GUARD].sub_type_A;
    check_all_upgrade_info();
    EXPECT_EQ(harness::count_log("role_type = 1, sub_type_B info NEED CHECK"), 1);
    EXPECT_EQ(harness::count_log("A and B is the same sub_type"), 1);
    harness::take_errors("NEED CHECK");
}

TEST(UnitTypes, VoicesFollowTheLanguage) {
    fill_table(LANG_EN);
    EXPECT_STREQ(r_info[R_TYPE_UNICORN].speak_android, "sound/android/speaksjp/horse.ogg");
    fill_table(LANG_CH);
    EXPECT_STREQ(r_info[R_TYPE_KNIGHT].speak_ios, "sound/ios/speaks/knight.mp3");
    EXPECT_EQ(r_info[R_TYPE_SAND].speak_android, nullptr);
}

TEST_F(Variants, UpgradePrices) {
    const struct {
        int type, variant, roll_grades, sp_type, price;
        bool gold;
    } cases[] = {
        {R_TYPE_HERO1, VARIANT_A, 5, SP_STR, 3, false},    {R_TYPE_GUARD, VARIANT_A, 0, SP_NONE, 20, false},
        {R_TYPE_GUARD, VARIANT_A, 9, SP_STR, 35, false},   {R_TYPE_KNIGHT, VARIANT_B, 6, SP_NONE, 160, false},
        {R_TYPE_KNIGHT, VARIANT_B, 9, SP_STR, 185, false}, {R_TYPE_BOREAS, VARIANT_B, 0, SP_NONE, 1700, false},
        {R_TYPE_HERO1, VARIANT_B, 0, SP_NONE, 640, false}, {R_TYPE_SLIME, VARIANT_A, 0, SP_NONE, 42, true},
        {R_TYPE_SNAKE, VARIANT_A, 0, SP_NONE, 80, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Each case places its unit on the same cell, so the previous one has to go first.
        clear();
        Rock* unit = ally(c.type, {0, 0});
        unit->def_ev = unit->int_ev = unit->speed_ev = unit->crit_ev = 0;
        // With the other four rolls at zero, the two halves add up to exactly roll_grades, odd
        // numbers included: 9 gives 4 here and 5 for att_ev.
        unit->str_ev = c.roll_grades / 2;
        unit->att_ev = c.roll_grades - unit->str_ev;
        unit->sp_type = c.sp_type;
        EXPECT_EQ(get_rock_sub_type_upgrade_price(c.variant, unit), c.price);
        EXPECT_EQ(get_rock_sub_type_upgrade_cost_gem_or_gold(c.variant, unit), c.gold);
    }
}

TEST_F(Variants, APlainUnitIsNotTakenForTheVariantThatItsTypeLacks) {
    // This type has no variant B, so its empty slot holds SUB_TYPE_NONE, just like a unit that was
    // never upgraded. Comparing the two alone would match them and give the plain unit the grade
    // of a variant.
    Rock* berserk = ally(R_TYPE_BERSERK, {0, 0});
    EXPECT_EQ(get_rock_final_type_ev(berserk), EV_A);
    EXPECT_STREQ(get_rock_final_sub_type_instruction(berserk), "");
    EXPECT_EQ(get_rock_final_type_ev(enemy({0, 1}, R_TYPE_BOSS1)), EV_SS);

    berserk->sub_type = SUB_TYPE_BERSERK_A;
    EXPECT_EQ(get_rock_final_type_ev(berserk), EV_S);
    EXPECT_THAT(get_rock_final_sub_type_instruction(berserk), testing::HasSubstr("flying axe"));
    // A variant of another type is no match for either slot: the grade falls to EV_D and an error
    // is logged.
    berserk->sub_type = SUB_TYPE_KNIGHT_B;
    EXPECT_EQ(get_rock_final_type_ev(berserk), EV_D);
    EXPECT_ERROR("r->sub_type unexpected!");
}

TEST_F(Variants, MissingVariantsAndBadInputGiveDefaults) {
    const Rock* berserk = ally(R_TYPE_BERSERK, {0, 0});
    EXPECT_EQ(get_rock_sub_type_num(berserk), 1);
    EXPECT_STREQ(get_rock_sub_type_ico_file(VARIANT_A, berserk), "berserk1.png");
    EXPECT_EQ(get_rock_sub_type_ico_file(VARIANT_B, berserk), nullptr);
    EXPECT_STREQ(get_rock_sub_type_name(VARIANT_B, berserk), "");
    EXPECT_EQ(get_rock_sub_type_unlock_level(VARIANT_B, berserk), 99);
    // Up to here a missing variant is an ordinary answer and logs nothing. Asking for its price is
    // an error, answered with 999999.
    harness::expect_no_errors();

    EXPECT_EQ(get_rock_sub_type_upgrade_price(VARIANT_B, berserk), 999999);
    EXPECT_ERROR("get_rock_sub_type_upgrade_price, check_rock_sub_type_B_exist is 0");
    EXPECT_STREQ(get_rock_sub_type_name(2, berserk), "");
    EXPECT_ERROR("Error, get_rock_sub_type_name A_or_B out of range");
    // Both arguments are bad here, and the null unit is the one reported.
    EXPECT_STREQ(get_rock_sub_type_name(2, nullptr), "");
    EXPECT_ERROR("Error, get_rock_sub_type_name r is null");
    EXPECT_EQ(_get_rock_sub_type(VARIANT_A, R_TYPE_MAX + 1), SUB_TYPE_NONE);
    EXPECT_ERROR("r_type out of range");
}

}  // namespace
