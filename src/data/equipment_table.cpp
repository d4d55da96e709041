/*
 * Builds the equipment catalogue in two steps. ITEMS holds what is known at compile time: the
 * type, the icon, the effect numbers and the ids of two texts. init_all_eq_info then copies each
 * entry into eq_info at the index given by its eq_type and adds the name, the description and the
 * price from g_lang_txt and g_price. Those two tables therefore have to be filled before it runs,
 * and eq_info holds no catalogue data until it has.
 */
#include "data/text_ids.h"
#include "services/storage/economy.h"
#include "shell/ui/lang.h"
#include "units/equipment.h"

namespace {

// The texts and the price are looked up when the catalogue is filled. An effect reads {base, step}.
struct Item {
    // Index into g_lang_txt for the name. An id is kept here because ITEMS is constexpr and cannot
    // hold a text that is only known at run time.
    int name;
    // Index into g_lang_txt for the description, resolved together with the name.
    int instruction;
    EQ_INFO info;
};

// clang-format off
constexpr Item ITEMS[] = {
    {TXT_ARMY_SWORD, TXT_ARMY_SWORD_INFO,
     {.eq_type = EQ_ARMY_SWORD, .ev = 1, .ico = "eq1.png",
      .attack_rate = {5, 3}}},
    {TXT_BROKEN_STEEL, TXT_BROKEN_STEEL_INFO,
     {.eq_type = EQ_BROKEN_STEEL, .ev = 3, .ico = "eq2.png",
      .attack_rate = {10, 3}}},
    {TXT_RED_SKY, TXT_RED_SKY_INFO,
     {.eq_type = EQ_RED_SKY, .ev = 5, .ico = "eq3.png",
      .attack_rate = {12, 4}}},
    {TXT_KILLING_LANCE, TXT_KILLING_LANCE_INFO,
     {.eq_type = EQ_KILLING_LANCE, .ev = 7, .ico = "eq4.png",
      .critical_rate = {12, 6}}},
    {TXT_WIND_BLESS, TXT_WIND_BLESS_INFO,
     {.eq_type = EQ_WIND_BLESS, .ev = 8, .ico = "eq5.png",
      .attack_rate = {4, 4}, .attack_range = 1}},
    {TXT_CRACK_GOD, TXT_CRACK_GOD_INFO,
     {.eq_type = EQ_CRACK_GOD, .ev = 8, .ico = "eq6.png",
      .real_damage_rate = {9, 4}}},
    {TXT_THUNDER_RING, TXT_THUNDER_RING_INFO,
     {.eq_type = EQ_THUNDER_RING, .ev = 8, .ico = "eq7.png",
      .thunder_rate = {36, 7}}},
    {TXT_DIVINE_BOOTS, TXT_DIVINE_BOOTS_INFO,
     {.eq_type = EQ_DIVINE_BOOTS, .ev = 8, .ico = "eq8.png",
      .speed = {6, 2}, .move_twice_rate = {22, 7}}},
    {TXT_THREE_FORCE, TXT_THREE_FORCE_INFO,
     {.eq_type = EQ_THREE_FORCE, .ev = 9, .ico = "eq9.png",
      .attack_rate = {26, 6}, .str_rate = {39, 9}, .speed = {3, 3}}},
    {TXT_FATE_BLADE, TXT_FATE_BLADE_INFO,
     {.eq_type = EQ_FATE_BLADE, .ev = 9, .ico = "eq10.png",
      .attack_rate = {39, 9}, .critical_rate = {6, 6}}},
    {TXT_COAT_ARMOR, TXT_COAT_ARMOR_INFO,
     {.eq_type = EQ_COAT_ARMOR, .ev = 1, .ico = "eq11.png",
      .str_rate = {4, 3}}},
    {TXT_IRON_ARMOR, TXT_IRON_ARMOR_INFO,
     {.eq_type = EQ_IRON_ARMOR, .ev = 3, .ico = "eq12.png",
      .str_rate = {8, 3}}},
    {TXT_BLESSED_ARMOR, TXT_BLESSED_ARMOR_INFO,
     {.eq_type = EQ_BLESSED_ARMOR, .ev = 5, .ico = "eq13.png",
      .str_rate = {10, 4}}},
    {TXT_DRAGON_BLOOD, TXT_DRAGON_BLOOD_INFO,
     {.eq_type = EQ_DRAGON_BLOOD, .ev = 7, .ico = "eq14.png",
      .str_rate = {12, 6}}},
    {TXT_QUADRUPOLE_SHIELD, TXT_QUADRUPOLE_SHIELD_INFO,
     {.eq_type = EQ_QUADRUPOLE_SHIELD, .ev = 8, .ico = "eq15.png",
      .str_rate = {2, 2}, .block_damage_rate = {23, 3}}},
    {TXT_HEAVEN_PROTECT, TXT_HEAVEN_PROTECT_INFO,
     {.eq_type = EQ_HEAVEN_PROTECT, .ev = 9, .ico = "eq16.png",
      .str_rate = {2, 2}, .convert_rate = {15, 4}, .convert_life_rate = {15, 4}}},
    {TXT_GOD_AREA, TXT_GOD_AREA_INFO,
     {.eq_type = EQ_GOD_AREA, .ev = 10, .ico = "eq17.png",
      .attack_rate = {69, 9}, .str_rate = {69, 9}, .god_area_reduce_rate = {35, 5}}},
    {TXT_PRIEST_BOOTS, TXT_PRIEST_BOOTS_INFO,
     {.eq_type = EQ_PRIEST_BOOTS, .ev = 5, .ico = "eq18.png",
      .speed = {6, 2}, .intel = {15, 5}}},
    {TXT_ATHENA_SHIELD, TXT_ATHENA_SHIELD_INFO,
     {.eq_type = EQ_ATHENA_SHIELD, .ev = 10, .ico = "godshield.png",
      .str_rate = {119, 9}, .speed = {5, 5}, .athena_reduce_rate = {9, 4}}},
    {TXT_ATHENA_STAFF, TXT_ATHENA_STAFF_INFO,
     {.eq_type = EQ_ATHENA_STAFF, .ev = 10, .ico = "godstaff.png",
      .attack_rate = {139, 9}, .speed = {18, 9}, .athena_blackmagic_rate = {18, 9}}},
    {TXT_SIVLER_ARROW, TXT_SIVLER_ARROW_INFO,
     {.eq_type = EQ_SIVLER_ARROW, .ev = 9, .ico = "eqsivlerarrow.png",
      .critical_rate = {6, 6}, .attack_range = 1, .sivler_arrow_damage_rate = {39, 9}}},
    {TXT_PRAY_BOOK, TXT_PRAY_BOOK_INFO,
     {.eq_type = EQ_PRAY_BOOK, .ev = 9, .ico = "eqpraybook.png",
      .str_rate = {8, 8}, .move_twice_rate = {12, 6}, .reduce_magic_damage_rate = {4, 4}}},
    {TXT_HERO2_RING, TXT_HERO2_RING_INFO,
     {.eq_type = EQ_HERO2_RING, .ev = 10, .ico = "eq20.png",
      .attack_rate = {69, 9}, .str_rate = {39, 9}, .buf_inc_speed = {7, 7}}},
    {TXT_HERO1_SWORD, TXT_HERO1_SWORD_INFO,
     {.eq_type = EQ_HERO1_SWORD, .ev = 10, .ico = "eq19.png",
      .attack_rate = {44, 9}, .str_rate = {154, 9}, .hero1_buf_reduce_damage_rate = {4, 4}}},
    {TXT_HERO3_CUP, TXT_HERO3_CUP_INFO,
     {.eq_type = EQ_HERO3_CUP, .ev = 10, .ico = "eq22.png",
      .str_rate = {69, 9}, .hero3_buf_reduce_damage_rate = {4, 4}}},
    {TXT_HERO4_BOW, TXT_HERO4_BOW_INFO,
     {.eq_type = EQ_HERO4_BOW, .ev = 10, .ico = "eq21.png",
      .attack_rate = {69, 9}, .attack_range = 1, .str_rate = {39, 9}, .inc_arrow_damage_rate = {8, 3}}},
    {TXT_HERO5_DARKCUP, TXT_HERO5_DARKCUP_INFO,
     {.eq_type = EQ_HERO5_DARKCUP, .ev = 10, .ico = "eq23.png",
      .attack_rate = {99, 9}, .str_rate = {39, 9}, .inc_cut_def_rate = {13, 3}}},
    {TXT_NINJA_BLADE, TXT_NINJA_BLADE_INFO,
     {.eq_type = EQ_NINJA_BLADE, .ev = 10, .ico = "ninjasword.png",
      .attack_rate = {19, 9}, .str_rate = {39, 9}, .dodge_rate = {5, 5}}},
};
// clang-format on

}  // namespace

// Indexed by EQ_* type, not by position in ITEMS. A type without an entry in ITEMS is not touched
// by init_all_eq_info and keeps its initial state.
std::array<EQ_INFO, EQ_COUNT> eq_info;

// Calling it again rewrites every row listed in ITEMS from the current g_lang_txt and g_price,
// dropping whatever was changed in those rows in between.
void init_all_eq_info() {
    // The order of ITEMS does not matter as long as each eq_type occurs once; with a duplicate,
    // the later entry would replace the earlier one.
    for (const Item& item : ITEMS) {
        // The whole entry is copied first, because an assignment after the next three lines would
        // wipe the texts and the price again. The reference is to the catalogue row, so those
        // lines change eq_info and not the constant entry. The index is not range-checked: an
        // eq_type must be below EQ_COUNT.
        EQ_INFO& row = eq_info[item.info.eq_type] = item.info;
        row.name_txt = g_lang_txt[item.name];
        row.instruction_txt = g_lang_txt[item.instruction];
        // The price table has its own numbering, so the type goes through equipment_price_slot
        // instead of being used as the index directly.
        row.price = g_price[equipment_price_slot(row.eq_type)];
    }
}
