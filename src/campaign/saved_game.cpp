/*
 * Decides at start-up between a stored campaign and a new one. resume_saved_game finds a playable
 * save, makes its slot current and loads it; when loading fails after all, the file is set aside
 * and the caller is told to start anew. Either way a notice for the player is left in a file-level
 * string, which take_set_aside_save_notice hands out once.
 */
#include "campaign/saved_game.h"

#include <utility>

#include "battle/rules/unit_kinds.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "services/storage/current_slot.h"
#include "services/storage/files.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "shell/ui/lang.h"

namespace {

std::string g_set_aside_save_notice;

// Either of the two slots, 0 or 1, is enough.
bool has_a_save(int hero_type) {
    return is_file_exist(get_save_file_path(hero_type, 0)) || is_file_exist(get_save_file_path(hero_type, 1));
}

// The slot that is played becomes current. When the store could not tell, and there were saves, the saves themselves
// decided, and the slot tried first is current even when none of them would load.
void make_current(const PlayedSave& played, bool pointer_was_stored, bool had_saves) {
    if (!pointer_was_stored && had_saves) {
        // The pointer is set before the log line, because get_cur_save_file names whichever slot
        // is current.
        update_current_save_pointer_info(played.first);
        engine::log("Warning, the store does not say which save is current; %s is the newer, so it is loaded\n",
                    get_cur_save_file().c_str());
    }
    // Written only when the slot differs from the current one. With no playable slot the pointer
    // stays as it is.
    if (played.slot && get_cur_save_file_pointer() != *played.slot) update_current_save_pointer_info(*played.slot);
}

}  // namespace

bool resume_saved_game() {
    const int hero_type = get_current_hero_type();
    // Both facts are taken before the search and before make_current, since those steps can change
    // the files and the stored pointer that they describe.
    const bool pointer_was_stored = is_current_save_pointer_stored();
    const bool had_saves = has_a_save(hero_type);
    PlayedSave played = find_played_save(hero_type);
    make_current(played, pointer_was_stored, had_saves);

    if (played.slot) {
        engine::log("load an exist game");
        // Depends on make_current having run: no slot is passed, so the current one is what
        // counts.
        if (load_game()) {
            // Each region's current act is set to its reachable act, and g_cur_act follows for the
            // current region.
            restore_cur_act_in_all_region(region_acts(&_act_region::reachable_act));
            g_set_aside_save_notice = set_aside_save_notice(played);
            return true;
        }
        // Changed since it was found: the new game must not write over it.
        played.newest_set_aside = played.newest_set_aside || *played.slot == played.first;
        // The slot must still be set for the comparison above. It is cleared afterwards, so that
        // the notice picks the new-game text.
        if (auto kept = set_aside_damaged_file(get_cur_save_file())) played.kept_as.push_back(std::move(*kept));
        played.slot.reset();
    }
    g_set_aside_save_notice = set_aside_save_notice(played);
    if (played.kept_as.empty() && !played.newest_set_aside)
        engine::log("start a new game");
    else
        engine::log("error,faild to load game,start a new game instead");
    return false;
}

std::string set_aside_save_notice(const PlayedSave& played) {
    // An older save that was set aside does not lead to a notice on its own.
    if (!played.newest_set_aside) return "";
    const char* between = lang_is_chinese() || g_cur_lang == LANG_JP ? "" : " ";
    std::string notice =
        g_lang_txt[played.slot ? TXT_NEWEST_SAVE_UNREAD_OLDER_PLAYED : TXT_NEWEST_SAVE_UNREAD_NEW_GAME];
    if (played.kept_as.empty()) return notice;
    notice += between;
    notice += g_lang_txt[TXT_DAMAGED_SAVE_KEPT_AS];
    // The first name follows the sentence with the language's own gap, which is nothing in Chinese
    // and Japanese; later names are joined by a comma and a space. Directories are dropped from
    // the paths.
    for (const char* separator = between; const std::string& path : played.kept_as) {
        notice += separator + base_name(path);
        separator = ", ";
    }
    return notice;
}

// Moves the text out and leaves an empty string, so a second call returns nothing.
std::string take_set_aside_save_notice() { return std::exchange(g_set_aside_save_notice, ""); }
