#include "campaign/saved_game.h"

#include <string>

#include "battle/rules/unit_kinds.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "services/storage/current_slot.h"
#include "services/storage/files.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"

namespace {

// When the store cannot tell which slot is current, the saves themselves decide.
void choose_newer_slot() {
    const int hero_type = get_current_hero_type();
    if (!is_file_exist(get_save_file_path(hero_type, 0)) && !is_file_exist(get_save_file_path(hero_type, 1))) return;
    update_current_save_pointer_info(choose_current_save_slot(hero_type));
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
