/*
 * Writes and loads the current hero's army, which has two save files, slots 0 and 1, with the
 * stored pointer naming the current one. A normal save fills the other slot and then swaps the
 * pointer, so the old save stays intact until the new one counts; a direct save replaces the
 * current file. Records pass through the shared s_g_stat and s_g_rock in both directions, so each
 * save or load overwrites what they held. load_game tests the ranges and check_saved_attributes
 * the masked copies, each reading the file anew.
 */
#include "services/storage/save_files.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/rules/grid.h"
#include "battle/rules/rewards.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "services/storage/device_identity.h"
#include "services/storage/files.h"
#include "services/storage/save_checks.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"

_save_stat s_g_stat{};
_save_rock s_g_rock{};
// Set to 1 by a successful save; SaveBanner sets it back to 0 when it starts to blink.
int g_save_banner_is_show = 0;

namespace {

int slot_of(int hero_type, const char* caller) {
    if (const auto hero = hero_index(hero_type)) return g_cur_save_p[*hero];
    engine::log("Error, %s, hero_type out of range\n", caller);
    return NO_SUCH_HERO;
}

// Any pointer other than 0 leads to slot 0, so the result is always 0 or 1.
int other_slot() { return get_cur_save_file_pointer() == 0 ? 1 : 0; }

std::string save_image() {
    // The head comes first in the image, and its rock_num tells read_save_image how many units to
    // expect. It has to equal the number of units appended below, or the save is refused or loses
    // units.
    save_to_s_g_stat();
    std::string image(bytes_of(s_g_stat));
    for (const Rock* rock : g_cardslot) {
        if (!rock) continue;
        save_to_s_g_rock(rock, &s_g_rock);
        image += bytes_of(s_g_rock);
    }
    return image;
}

// The new slot is stored in one step with whatever was paid for the army in it.
bool write_and_commit(bool direct) {
    constexpr WriteFaults FAULTS{"save_game fail to open(create) file: %s\n",
                                 "save_game_stat error, write_n != 1, write_n=%lu\n"};
    // Nothing in the store has changed yet, so a failed write needs no undoing.
    if (!write_file_or_log(direct ? get_cur_save_file() : get_another_save_file(), save_image(), FAULTS)) return false;
    if (direct) {
        xdb_commit();  // the file is current as it is, whatever becomes of the store
        return true;
    }
    // With slot 0 current, the image now lies in slot 1 and the pointer moves to 1. If the commit
    // fails, the second swap brings it back to 0, whose file was never touched. Swapping before
    // the write would point at an old or missing file after a failure.
    set_cur_save_file_to_another();
    if (xdb_commit()) return true;
    set_cur_save_file_to_another();
    return false;
}

void record_top_scores() {
    const std::uint64_t score = get_army_score();
    // The second score file is written only when the first one took the score.
    if (!wx_write_top_score_to_file(score)) {
        engine::log("save func NOT update top scores\n");
        return;
    }
    engine::log("save func update all top scores. new score=%lu\n", static_cast<unsigned long>(score));
    twt_write_top_score_to_file(score);
}

// Reads the current slot: the head into s_g_stat, the last unit into s_g_rock. `prefix` heads the later log lines.
std::optional<SaveImage> read_current_save(const char* caller, const char* prefix) {
    const std::string path = get_cur_save_file();
    const auto content = read_whole_file(path);
    if (!content) {
        engine::log("%s fail to open file: %s\n", caller, path.c_str());
        return std::nullopt;
    }
    auto save = read_save_image(*content, prefix);
    if (!save) return std::nullopt;
    // The shared records change only once the file has been read whole and its version fits. The
    // caller's range tests come later, so s_g_stat may hold a head that they refuse.
    s_g_stat = save->head;
    if (!save->units.empty()) s_g_rock = save->units.back();
    return save;
}

}  // namespace

// The type and the slot are appended as plain digits: type 3 and slot 1 end the name in "31".
std::string get_save_file_path(int hero_type, int slot) {
    return writable_file(SAVE_FILE_PREFIX) + std::to_string(hero_type) + std::to_string(slot);
}

std::vector<std::string> all_save_file_paths() {
    std::vector<std::string> paths;
    // Relies on the hero types being consecutive: the loop ends at the first number that
    // hero_index doesn't know.
    for (int hero_type = FIRST_HERO_TYPE; hero_index(hero_type); ++hero_type) {
        for (const int slot : {0, 1}) paths.push_back(get_save_file_path(hero_type, slot));
    }
    return paths;
}

int get_cur_save_file_pointer() { return slot_of(get_current_hero_type(), "get_cur_save_file_pointer"); }

int get_cur_save_file_num_by_hero_type(int hero_type) {
    return slot_of(hero_type, "get_cur_save_file_num_by_hero_type");
}

std::string get_cur_save_file() { return get_save_file_path(get_current_hero_type(), get_cur_save_file_pointer()); }

std::string get_another_save_file() { return get_save_file_path(get_current_hero_type(), other_slot()); }

// Calling it twice restores the pointer, which write_and_commit uses to undo a swap.
void set_cur_save_file_to_another() { update_current_save_pointer_info(other_slot()); }

bool is_savefile_exist() {
    const std::string path = get_cur_save_file();
    const bool exists = is_file_exist(path);
    engine::log(exists ? "save file dir is %s, exist\n" : "save file dir is %s, not exist\n", path.c_str());
    return exists;
}

void save_to_s_g_stat() {
    s_g_stat.version = SAVE_VERSION;
    save_reachable_act_in_all_region();
    s_g_stat.id_count = g_id_count;
    s_g_stat.rock_num = count_card_number_in_slot();
    s_g_stat.magic_num = magic_number_for_write();
}

// The whole record is assigned, so a field without a line here would be saved as 0. Positions
// become block coordinates, and the casts of size and exp drop any fraction.
void save_to_s_g_rock(const Rock* rock, _save_rock* record) {
    *record = {
        .id = rock->id,
        .blkx = pos2block_x(rock->pos_x),
        .blky = pos2block_y(rock->pos_y),
        .size = static_cast<std::int32_t>(rock->size),
        .owner = rock->owner,
        .type = rock->type,
        .mov_policy = rock->mov_policy,
        .hit_exp_times = rock->hit_exp_times,
        .sub_type = rock->sub_type,
        .extra_attribute_id = rock->extra_attribute_id,
        .extra_attribute_value = rock->extra_attribute_value,
        .str = rock->str,
        .att = rock->att,
        .def = rock->def,
        .attack_range = rock->attack_range,
        .intel = rock->intel,
        .speed = rock->speed,
        .crit = rock->crit,
        .lucky = rock->lucky,
        .type_ev = rock->type_ev,
        .str_ev = rock->str_ev,
        .att_ev = rock->att_ev,
        .def_ev = rock->def_ev,
        .int_ev = rock->int_ev,
        .speed_ev = rock->speed_ev,
        .crit_ev = rock->crit_ev,
        .sp_type = rock->sp_type,
        .sp_rnd_times = rock->sp_rnd_times,
        .extra_attr_rnd_times = rock->extra_attr_rnd_times,
        .army_type = rock->army_type,
        .attack_type = rock->attack_type,
        .life = rock->life,
        .recover_div = rock->recover_div,
        .level = rock->level,
        .price = rock->price,
        .exp = static_cast<std::int32_t>(rock->exp),
        .turn = rock->turn,
        .card_stat = rock->card_stat,
        .eq_type = rock->eq_type,
        .eq_lv = rock->eq_lv,
        .eq_fail_times = rock->eq_fail_times,
        .eq_success_need_time = rock->eq_success_need_time,
        .is_unique = rock->is_unique,
        .zero = {},
        .iskey = rock->iskey,
        .attri_record = rock->attri_record,
        .magic_num = magic_number_for_write(),
    };
}

void restore_from_s_g_stat() {
    restore_reachable_act_in_all_region(s_g_stat.reachable_act);
    // Must follow the restoring of the regions, as g_reachable_act is read here. Gold and gems are
    // passed as they stand, because they don't come from the save file.
    set_new_game_stat(g_gold_num, g_gem_num, s_g_stat.id_count, g_reachable_act, g_reachable_act);
    engine::log(
        "restore_from_s_g_stat:gold=%d, g_gem_num=%d, g_cur_act=%d,g_id_count=%d, g_reachable_act=%d, "
        "g_cur_region=%d\n",
        g_gold_num, g_gem_num, g_cur_act, g_id_count, g_reachable_act, g_cur_region);
}

void restore_from_s_g_rock() {
    Rock::restore(s_g_rock);
    engine::log("restore a new rock,id=%d, blkx=%d, blky=%d\n", s_g_rock.id, s_g_rock.blkx, s_g_rock.blky);
}

int save_game() { return do_save_game(false); }

int do_save_game(bool direct) {
    // Lives until the function returns, so it spans the file write, the pointer swap and the
    // commit as well as the score and level updates after them.
    const StoreTransaction transaction;
    if (!write_and_commit(direct)) {
        // A failed save leaves the top scores, the hero's level info and the banner alone.
        xdb_wait_for_commit();
        return 0;
    }
    engine::log(direct ? "save direct finish\n" : "save to another save file and swap finish\n");
    record_top_scores();
    update_firsthero_lv_info();
    g_save_banner_is_show = 1;
    return 1;
}

int load_game() {
    const auto save = read_current_save("load_game", "");
    // Every test comes before the first change to the game, so a refused save leaves the present
    // units in place.
    if (!save || !can_build_from(*save)) return 0;

    restore_from_s_g_stat();
    // The old units go before the saved ones are built, or both armies would stand together.
    del_all_rocks();
    for (const _save_rock& unit : save->units) {
        // restore_from_s_g_rock takes no argument and builds from the shared record, so each unit
        // is copied there first.
        s_g_rock = unit;
        restore_from_s_g_rock();
    }
    return 1;
}

// Builds nothing, but replaces s_g_stat and s_g_rock as a load does. It doesn't run the range
// tests, so its 1 alone doesn't mean that load_game would succeed.
int check_saved_attributes() {
    const auto save = read_current_save("check_saved_attributes", "check_saved_attributes ");
    if (!save) return 0;
    if (!attributes_agree(*save)) {
        engine::log("check_saved_attributes p3 fail, check_save_rock_attributes is zero\n");
        return 0;
    }
    engine::log("saved attributes is ok\n");
    return 1;
}
