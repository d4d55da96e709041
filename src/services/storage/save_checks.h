#pragma once

#include <string_view>

#include "services/storage/save_records.h"

// Whether the game can be built from the record without reading outside a table. Each logs the field at fault.
bool check_save_stat_ranges(const _save_stat& head);
bool check_save_rock_ranges(const _save_rock& rock);

// Whether the unit's attributes agree with their masked copies.
bool check_save_rock_attributes(const _save_rock& rock);

// Whether the bytes of a save file would pass the consistency test and the load: its version, its ranges and every
// unit's attributes.
bool check_save_file_bytes(std::string_view bytes);
