#pragma once

// The unit types as they are written down. init_roles_info turns the rows into r_info for the current language.

#include <array>

#include "battle/rules/unit_state.h"
#include "data/text_ids.h"
#include "units/unit_types.h"

// A new unit gets base + RANDOMX(0, spread).
struct AttributeRange {
    int base = 0;
    int spread = 0;
};

struct VariantRow {
    SubType id = SUB_TYPE_NONE;
    Grade grade = EV_D;
    int price = 0;  // the base of the upgrade price
    int unlock_level = 0;
    TextId name{};
    TextId info{};
};

struct UnitRow {
    RockType type = R_TYPE_NONE;
    Grade grade = EV_D;
    TextId name{};
    TextId info{};
    int size = 50;
    AttributeRange life, attack, defence, intel, speed, crit;
    int range = 0;
    ArmyType armour = ARMY_TYPE_PHY;
    AttackType attack_type = ATTACK_TYPE_PHY;
    int luck = 0;
    int recover_div = 0;
    std::array<const char*, 3> pictures{};  // plain, variant A, variant B
    PossibleSp abilities = NO_POSSIBLE_SP;
    DO_ATTACK_FUNC do_attack = nullptr;
    RockType inspire = R_TYPE_NONE;
    const char* voice = nullptr;  // the stem of the voice files
    VariantRow variant_a{};
    VariantRow variant_b{};
};

// In the order of the type ids.
extern const std::array<UnitRow, R_TYPE_MAX> UNIT_TABLE;
