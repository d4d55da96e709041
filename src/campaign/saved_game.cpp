#include "campaign/saved_game.h"

#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>

#include "battle/rules/unit_kinds.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "services/storage/files.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"

namespace {

// How far on a save is. Unit ids and the frontiers only grow within a campaign, so the larger is the newer; the time
// the file was written decides between saves that are equally far on.
using Progress = std::tuple<int, int, std::filesystem::file_time_type>;

std::optional<Progress> progress_of_current_save() {
    if (!is_savefile_exist() || !check_saved_attributes()) return std::nullopt;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(get_cur_save_file(), error);
    const int frontiers = std::accumulate(s_g_stat.reachable_act.begin(), s_g_stat.reachable_act.end(), 0);
    return Progress{s_g_stat.id_count, frontiers, error ? std::filesystem::file_time_type::min() : written};
}

// When the store cannot tell which slot is current, the newer save that passes its checks is. Taking slot 0 instead
// would load the older one, and the next save would be written over the newer.
void choose_newer_slot() {
    const int hero_type = get_current_hero_type();
    if (!is_file_exist(get_save_file_path(hero_type, 0)) && !is_file_exist(get_save_file_path(hero_type, 1))) return;
    const StoreTransaction choice;
    std::optional<Progress> progress[2];
    for (int slot = 0; slot < 2; ++slot) {
        update_current_save_pointer_info(slot);
        progress[slot] = progress_of_current_save();
    }
    if (!progress[0] && !progress[1]) return update_current_save_pointer_info(0);
    const int newer = progress[1] > progress[0] ? 1 : 0;
    update_current_save_pointer_info(newer);
    engine::log("Warning, the store does not say which save is current; %s is the newer, so it is loaded\n",
                get_cur_save_file().c_str());
}

}  // namespace

bool resume_saved_game() {
    if (!is_current_save_pointer_stored()) choose_newer_slot();
    const char* failed_step = nullptr;
    for (int slots_left = 2; slots_left > 0; --slots_left) {
        if (is_savefile_exist()) {
            engine::log("load an exist game");
            const bool sound = check_saved_attributes();
            if (sound && load_game()) {
                restore_cur_act_in_all_region(region_acts(&_act_region::reachable_act));
                return true;
            }
            failed_step = sound ? "load game" : "check saved attributes";
            set_aside_damaged_file(get_cur_save_file());
        }
        set_cur_save_file_to_another();
    }
    if (failed_step)
        engine::log("error,faild to %s,start a new game instead", failed_step);
    else
        engine::log("start a new game");
    return false;
}
