#include "campaign/saved_game.h"

#include <cstdio>
#include <string>

#include "campaign/regions.h"
#include "engine/log.h"
#include "services/storage/files.h"
#include "services/storage/save_files.h"
#include "shell/ui/text_format.h"

namespace {

void set_aside(const std::string& path) {
    std::string aside;
    for (int n = 1; aside.empty() || is_file_exist(aside); ++n) aside = format_text("%s.damaged%d", path.c_str(), n);
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        engine::log("Warning, a save that cannot be used is kept as %s\n", aside.c_str());
    else
        engine::log("Error, fail to set aside the save %s\n", path.c_str());
}

}  // namespace

bool resume_saved_game() {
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
            set_aside(get_cur_save_file());
        }
        set_cur_save_file_to_another();
    }
    if (failed_step)
        engine::log("error,faild to %s,start a new game instead", failed_step);
    else
        engine::log("start a new game");
    return false;
}
