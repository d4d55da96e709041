#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "services/storage/save_records.h"

// 1 when a head of this version; otherwise the log says which it is, and 0.
int check_save_index_stat(int version);

// Whether the game can be built from the record without reading outside a table. Each logs the field at fault.
bool check_save_stat_ranges(const _save_stat& head);
bool check_save_rock_ranges(const _save_rock& rock);

// Whether the unit's attributes agree with their masked copies.
bool check_save_rock_attributes(const _save_rock& rock);

struct SaveImage {
    _save_stat head;
    std::vector<_save_rock> units;
};

// The head and the units of a save file, as far as its head says, when they are all there and of this version.
// `log_prefix` heads the log line of a failure; without one, nothing is logged.
std::optional<SaveImage> read_save_image(std::string_view bytes, const char* log_prefix = nullptr);

// The two tests that a save must pass before it is played: the load's, that it can be built from, and the
// consistency test, that every unit's attributes agree.
bool can_build_from(const SaveImage& save);
bool attributes_agree(const SaveImage& save);

// Whether a save file would be played: read whole and both tests passed. This alone decides it, for the load, the
// choice of the current slot and the cloud archive.
bool save_would_load(std::string_view bytes);
