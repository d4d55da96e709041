/*
 * Decides whether the bytes of a save file can be played. read_save_image cuts them into a head
 * and units, can_build_from holds their fields against fixed ranges, and attributes_agree compares
 * each unit with its masked copies; save_would_load runs the three in that order. The later steps
 * rely on the earlier ones: the ranges are tested only on records that were read whole, and the
 * growth is computed only for levels within the limit.
 */
#include "services/storage/save_checks.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "battle/rules/abilities.h"
#include "battle/rules/growth.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_state.h"
#include "campaign/regions.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "services/storage/files.h"
#include "services/storage/save_files.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"

namespace {

// Both bounds are inclusive. The member pointer lets one loop test every listed field.
struct FieldRange {
    const char* name;
    std::int32_t _save_rock::*field;
    int min;
    int max;
};

// For the fields that a unit keeps as floats: far beyond any that play gives, and sure to convert back.
constexpr int FLOAT_LIMIT = 1 << 24;

// A field that the game uses as a table index or an enum value needs a row here, or a damaged save
// reaches the game with it unchecked.
constexpr FieldRange UNIT_RANGES[] = {
    {"type", &_save_rock::type, 1, R_TYPE_MAX},
    {"owner", &_save_rock::owner, OWNER_PLAYER, OWNER_COMPUTER},
    {"mov_policy", &_save_rock::mov_policy, MOV_POLICY_NONE, MOV_POLICY_LEFT},
    {"sub_type", &_save_rock::sub_type, SUB_TYPE_NONE, SUB_TYPE_MAX},
    {"extra_attribute_id", &_save_rock::extra_attribute_id, EXTRA_ATTR_NO, EXTRA_ATTR_LAST},
    {"type_ev", &_save_rock::type_ev, EV_D, EV_SS},
    {"str_ev", &_save_rock::str_ev, EV_D, EV_SS},
    {"att_ev", &_save_rock::att_ev, EV_D, EV_SS},
    {"def_ev", &_save_rock::def_ev, EV_D, EV_SS},
    {"int_ev", &_save_rock::int_ev, EV_D, EV_SS},
    {"speed_ev", &_save_rock::speed_ev, EV_D, EV_SS},
    {"crit_ev", &_save_rock::crit_ev, EV_D, EV_SS},
    {"sp_type", &_save_rock::sp_type, SP_NONE, SP_COUNT - 1},
    {"army_type", &_save_rock::army_type, ARMY_TYPE_MAGIC, ARMY_TYPE_BUILDING},
    {"attack_type", &_save_rock::attack_type, ATTACK_TYPE_MAGIC, ATTACK_TYPE_PRAY},
    {"level", &_save_rock::level, 1, MAX_PLAYER_LEVEL},
    {"card_stat", &_save_rock::card_stat, CARD_STAT_SLOT, CARD_STAT_WOUD},
    {"eq_type", &_save_rock::eq_type, EQ_NO, EQ_COUNT - 1},
    {"eq_lv", &_save_rock::eq_lv, 0, EQ_MAX_LEVEL},
    {"blkx", &_save_rock::blkx, -FLOAT_LIMIT, FLOAT_LIMIT},
    {"blky", &_save_rock::blky, -FLOAT_LIMIT, FLOAT_LIMIT},
    {"size", &_save_rock::size, -FLOAT_LIMIT, FLOAT_LIMIT},
    {"exp", &_save_rock::exp, -FLOAT_LIMIT, FLOAT_LIMIT},
};

bool in_range(const char* name, int value, int min, int max) {
    if (value >= min && value <= max) return true;
    engine::log("Error, load_game, %s out of range: %d\n", name, value);
    return false;
}

// Nothing when the value leaves the range in which growth can be computed.
std::optional<int> grown(int value, int levels) {
    // The bound is tested before each step, so value_level_up is never given a negative number or
    // one above a quarter of INT_MAX. The result of the last step isn't tested.
    for (int level = 0; level < levels; ++level) {
        if (value < 0 || value > INT_MAX / 4) return std::nullopt;
        value = value_level_up(value);
    }
    return value;
}

// The one test of a save's version. Only a logged one says why it fails.
bool is_this_version(int version, bool logged) {
    if (version == SAVE_VERSION) return true;
    if (logged) engine::log("check_save_index_stat p1, ver(%d) != VERSION(%d)\n", version, SAVE_VERSION);
    return false;
}

}  // namespace

// The bool becomes 1 or 0.
int check_save_index_stat(int version) { return is_this_version(version, true); }

bool check_save_stat_ranges(const _save_stat& head) {
    for (int region = 0; region < ACT_REGION_NUM; ++region) {
        const _act_region& row = act_regions[region];
        // The stored act of each region must lie between that region's own first and last act.
        if (!in_range("reachable_act", head.reachable_act[region], row.begin_act, row.end_act)) return false;
    }
    return in_range("rock_num", head.rock_num, 0, CARD_SLOT_SIZE);
}

bool check_save_rock_ranges(const _save_rock& rock) {
    for (const auto& [name, field, min, max] : UNIT_RANGES) {
        if (!in_range(name, rock.*field, min, max)) return false;
    }
    return true;
}

bool check_save_rock_attributes(const _save_rock& rock) {
    // Repeats two upper limits of the range table, so that this test, when run without it, still
    // keeps the growth loop below short.
    if (rock.eq_lv > EQ_MAX_LEVEL || rock.level > MAX_PLAYER_LEVEL) return false;

    auto copies = rock.attri_record;
    // The copies are stored XORed with the mask, and a second XOR with it gives the plain values
    // back.
    for (std::int32_t& copy : copies) copy ^= ATTRI_RECORD_MASK;
    // The names follow the order in which the copies are stored; first_str and first_att are the
    // values at level 1, the rest are current ones.
    const auto [type, first_str, first_att, def, attack_range, intel, speed, crit, lucky, sum] = copies;

    std::uint32_t total = 0;
    // Adds up all copies but the last, which holds their sum. Unsigned addition wraps, where
    // signed overflow would be undefined for damaged values.
    for (std::size_t i = 0; i + 1 < copies.size(); ++i) total += static_cast<std::uint32_t>(copies[i]);
    if (total != static_cast<std::uint32_t>(sum)) return false;

    if (type != rock.type || def != rock.def || attack_range != rock.attack_range || intel != rock.intel ||
        speed != rock.speed || crit != rock.crit || lucky != rock.lucky) {
        return false;
    }

    // A unit of level 5 has grown 4 times; level 1 or below means no growth.
    const int levels = rock.level > 1 ? rock.level - 1 : 0;
    // Strength and attack are grown again from level 1 and must meet the current values. Buildings
    // keep their first strength and walls their first attack. When grown gives nothing, the
    // comparison is false and the unit fails.
    return grown(first_str, get_is_building(type) ? 0 : levels) == rock.str &&
           grown(first_att, type == R_TYPE_WALL ? 0 : levels) == rock.att;
}

std::optional<SaveImage> read_save_image(std::string_view bytes, const char* log_prefix) {
    SaveImage save{};
    if (!take_record(bytes, save.head)) {
        if (log_prefix) engine::log("%sload_game_stat fail, read_n != 1, read_n=%lu\n", log_prefix, 0UL);
        return std::nullopt;
    }
    if (!is_this_version(save.head.version, log_prefix != nullptr)) {
        if (log_prefix) engine::log("%scheck_game_stat fail, check_save_index_stat() is zero\n", log_prefix);
        return std::nullopt;
    }
    // Memory grows only with the records that are there, so a huge rock_num ends at the first
    // missing one. A negative count reads no unit and is left for can_build_from to refuse. Bytes
    // after the last unit are ignored.
    for (int i = 0; i < save.head.rock_num; ++i) {
        _save_rock& unit = save.units.emplace_back();
        if (!take_record(bytes, unit)) {
            if (log_prefix) {
                engine::log("%sload_game_rock p2 fail, read_n != 1, read_n=%lu, i = %d\n", log_prefix, 0UL, i);
            }
            return std::nullopt;
        }
    }
    return save;
}

bool can_build_from(const SaveImage& save) {
    // The head goes first, and the first field out of range ends the test. A save without units
    // passes on its head alone.
    return check_save_stat_ranges(save.head) && std::ranges::all_of(save.units, check_save_rock_ranges);
}

bool attributes_agree(const SaveImage& save) { return std::ranges::all_of(save.units, check_save_rock_attributes); }

bool save_would_load(std::string_view bytes) {
    const auto save = read_save_image(bytes);
    return save && can_build_from(*save) && attributes_agree(*save);
}
