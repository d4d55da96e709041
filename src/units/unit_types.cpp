/*
 * Fills r_info, the table of unit types, from the rows of UNIT_TABLE, replacing text ids with
 * strings and building the voice paths. The text pointers are taken from g_lang_txt at that
 * moment, so the language has to be loaded before init_roles_info runs, and another language needs
 * another run. check_all_upgrade_info reads the finished table and only logs what it finds.
 */
#include "units/unit_types.h"

#include <algorithm>
#include <set>
#include <string>

#include "data/unit_table.h"
#include "engine/log.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"

std::array<ROLE_INFO, R_TYPE_MAX + 1> r_info;

namespace {

const char* voice_file(const char* platform, const char* stem, const char* extension) {
    // A std::set never moves its elements and nothing is erased here, so each c_str() stays valid
    // until the program ends. A repeated run finds the same path again instead of storing a second
    // one.
    static std::set<std::string> paths;  // r_info points into these
    if (!stem) return nullptr;
    const char* folder = g_cur_lang == LANG_EN ? "speaksjp" : "speaks";
    return paths.insert(format_text("sound/%s/%s/%s.%s", platform, folder, stem, extension)).first->c_str();
}

SUB_TYPE_INFO variant_info(const VariantRow& row) {
    // An absent variant keeps every default, including null texts, so that check_variant sees it
    // as uniformly empty.
    if (row.id == SUB_TYPE_NONE) return {};
    return {.sub_type = row.id,
            .ev = row.grade,
            .upgrade_price = row.price,
            .unlock_level = row.unlock_level,
            .name_txt = g_lang_txt[row.name],
            .instruction_txt = g_lang_txt[row.info]};
}

ROLE_INFO role_info(const UnitRow& row) {
    return {.type = row.type,
            .type_ev = row.grade,
            .rock_name_txt = g_lang_txt[row.name],
            .rock_instruction_txt = g_lang_txt[row.info],
            .size = row.size,
            .str_rnd = row.life.spread,
            .str = row.life.base,
            .att_rnd = row.attack.spread,
            .att = row.attack.base,
            .def_rnd = row.defence.spread,
            .def = row.defence.base,
            .int_rnd = row.intel.spread,
            .intel = row.intel.base,
            .speed_rnd = row.speed.spread,
            .speed = row.speed.base,
            .attack_range = row.range,
            .army_type = row.armour,
            .attack_type = row.attack_type,
            .crit_rnd = row.crit.spread,
            .crit = row.crit.base,
            .lucky = row.luck,
            .recover_div = row.recover_div,
            .animation_file = row.pictures[0],
            .animation_file_sub1 = row.pictures[1],
            .animation_file_sub2 = row.pictures[2],
            .possible_sp = row.abilities,
            .do_attack = row.do_attack,
            .inspire = row.inspire,
            .speak_ios = voice_file("ios", row.voice, "mp3"),
            .speak_win = voice_file("win", row.voice, "mp3"),
            .speak_android = voice_file("android", row.voice, "ogg"),
            .sub_type_A = variant_info(row.variant_a),
            .sub_type_B = variant_info(row.variant_b)};
}

// The price is left out: some variants have a base price of 0.
void check_variant(int type, const SUB_TYPE_INFO& variant, const char* field) {
    // The five flags must agree: all filled or all empty. With only the unlock level missing, the
    // first flag is true and four of five match it, so the variant is logged. A wholly empty one
    // matches five times and passes.
    const std::array filled{variant.sub_type != 0, variant.ev != 0, variant.unlock_level != 0,
                            variant.name_txt != nullptr, variant.instruction_txt != nullptr};
    if (std::ranges::count(filled, filled.front()) != std::ssize(filled)) {
        engine::log("####Error!, check_all_upgrade_info, role_type = %d, %s info NEED CHECK\n", type, field);
    }
}

}  // namespace

void init_roles_info() {
    // Rows are placed by their type, so their order in UNIT_TABLE is free, but each type must lie
    // within 0 to R_TYPE_MAX. A type without a row keeps the defaults.
    for (const UnitRow& row : UNIT_TABLE) r_info[row.type] = role_info(row);
}

void check_all_upgrade_info() {
    for (int type = 1; type <= R_TYPE_MAX; ++type) {
        const ROLE_INFO& role = r_info[type];
        check_variant(type, role.sub_type_A, "sub_type_A");
        check_variant(type, role.sub_type_B, "sub_type_B");
        // Two absent variants share SUB_TYPE_NONE, which is no duplicate, hence the first test.
        if (role.sub_type_A.sub_type != SUB_TYPE_NONE && role.sub_type_A.sub_type == role.sub_type_B.sub_type) {
            engine::log("####Error!, check_all_upgrade_info A and B is the same sub_type, NEED CHECK\n");
        }
    }
}
