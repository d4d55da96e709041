#include "services/storage/current_slot.h"

#include <array>
#include <filesystem>
#include <numeric>
#include <tuple>

#include "services/storage/files.h"
#include "services/storage/save_checks.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"

namespace {

// How far on a save is. Unit ids and the frontiers only grow within a campaign, so the larger is the newer; the time
// the file was written decides between saves that are equally far on.
using Progress = std::tuple<int, int, std::filesystem::file_time_type>;

// Nothing for a save that would not load.
std::optional<Progress> progress_of(const std::string& path) {
    const auto bytes = read_whole_file(path);
    if (!bytes || !save_would_load(*bytes)) return std::nullopt;
    _save_stat head{};
    std::string_view rest = *bytes;
    take_record(rest, head);
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    const int frontiers = std::accumulate(head.reachable_act.begin(), head.reachable_act.end(), 0);
    return Progress{head.id_count, frontiers, error ? std::filesystem::file_time_type::min() : written};
}

int newest_slot(int hero_type) {
    const int stored = get_cur_save_file_num_by_hero_type(hero_type);
    if (is_save_pointer_stored(hero_type) && (stored == 0 || stored == 1)) return stored;
    const std::array progress{progress_of(get_save_file_path(hero_type, 0)),
                              progress_of(get_save_file_path(hero_type, 1))};
    return progress[1] > progress[0] ? 1 : 0;
}

}  // namespace

PlayedSave find_played_save(int hero_type) {
    PlayedSave played;
    if (!hero_index(hero_type)) return played;
    played.first = newest_slot(hero_type);
    for (const int slot : {played.first, 1 - played.first}) {
        const std::string path = get_save_file_path(hero_type, slot);
        const auto bytes = read_whole_file(path);
        if (!bytes) continue;
        if (save_would_load(*bytes)) {
            played.slot = slot;
            break;
        }
        played.newest_set_aside = played.newest_set_aside || slot == played.first;
        if (auto kept = set_aside_damaged_file(path)) played.kept_as.push_back(std::move(*kept));
    }
    return played;
}

std::optional<int> settle_current_save(int hero_type) { return find_played_save(hero_type).slot; }
