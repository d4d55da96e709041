#include "services/online/store_export.h"

#include <algorithm>
#include <string>

#include "engine/director.h"
#include "engine/log.h"
#include "services/storage/device_identity.h"
#include "services/storage/files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"

namespace {

// What ends a key or a value; the zero byte is one of them.
constexpr std::string_view DELIMITERS("{#}\n\r\0", 6);
constexpr std::size_t MAX_LINE_LENGTH = 2046;

// The format has no escapes. A value that would break it is left out, so that the rest can still be restored.
std::string export_line(const std::string& key, bool blank) {
    const std::string raw = blank ? "" : xdb_get_index_with_key(key.c_str()).value_or("");
    std::string line = '{' + key + '#' + raw + "}\n";
    if (raw.find_first_of(DELIMITERS) == std::string::npos && line.size() <= MAX_LINE_LENGTH) return line;
    engine::log("Warning, db_to_file, the value of %s cannot be exported\n", key.c_str());
    return '{' + key + "#}\n";
}

// One line of an export, "{key#raw}\n"; nothing when `text` does not start with one.
struct ExportLine {
    std::string_view key;
    std::string_view raw;
};

std::optional<ExportLine> take_line(std::string_view& text) {
    const auto split = text.find_first_of(DELIMITERS, 1);
    if (!text.starts_with('{') || split == std::string_view::npos || text[split] != '#') return std::nullopt;
    const auto close = text.find_first_of(DELIMITERS, split + 1);
    if (close == std::string_view::npos || text.substr(close, 2) != "}\n") return std::nullopt;
    const ExportLine line{text.substr(1, split - 1), text.substr(split + 1, close - split - 1)};
    text.remove_prefix(close + 2);
    return line;
}

const StoredKey* find_stored_key(std::string_view key) {
    const auto& rows = stored_key_rows();
    const auto row = std::ranges::find(rows, key, &StoredKey::key);
    return row == rows.end() ? nullptr : &*row;
}

// Every key of the store at most once, and nothing else.
std::optional<StoreRecords> read_lines(std::string_view text) {
    StoreRecords records;
    while (!text.empty()) {
        const auto line = take_line(text);
        if (!line) {
            engine::log("Error, file_to_db, line %zu is no \"{key#value}\"\n", records.size() + 1);
            return std::nullopt;
        }
        const std::string key(line->key);
        if (!find_stored_key(key)) {
            engine::log("Error, file_to_db, the key %s is not one of the store\n", key.c_str());
            return std::nullopt;
        }
        if (!records.try_emplace(key, line->raw).second) {
            engine::log("Error, file_to_db, the key %s is there twice\n", key.c_str());
            return std::nullopt;
        }
    }
    if (!records.contains(DEVICE_UUID_KEY)) {
        engine::log("Error, file_to_db, the key %s is missing\n", DEVICE_UUID_KEY);
        return std::nullopt;
    }
    return records;
}

// A store holds no text for such a key until it is first written. Every other key is stored at the first start, so a
// blank one is a damaged export.
bool may_be_blank(const std::string& key) { return find_stored_key(key)->blank_until_written; }

// An export holds every key that its package's version exported. A key added since then is missing.
bool holds_every_key_of_its_version(const StoreRecords& records, int package_version) {
    for (const StoredKey& row : stored_key_rows()) {
        if (row.exported_since > package_version || records.contains(row.key)) continue;
        engine::log("Error, file_to_db, the export has no %s, which every export of version %d holds\n",
                    row.key.c_str(), package_version);
        return false;
    }
    return true;
}

// Whether the next load takes every value as it is: it reads the device's save id without a check, and then checks
// each other value's signature against that id. A value that failed would be put back to its default.
bool would_load_untouched(const StoreRecords& records) {
    const std::string& saveid_text = records.at(DEVICE_UUID_KEY);
    if (saveid_text.empty()) engine::log("Error, file_to_db, the device's save id is empty\n");
    const auto saveid = xdb_unchecked_value(saveid_text, "file_to_db, the device's save id");
    if (!saveid) return false;
    const std::string dev_uuid = dev_uuid_of_saveid(*saveid);
    const int device_tag = device_tag_of(dev_uuid);
    for (const auto& [key, raw] : records) {
        if (raw.empty() && !may_be_blank(key)) {
            engine::log("Error, file_to_db, the value of %s is blank, which a store never holds\n", key.c_str());
            return false;
        }
        // An empty text is a key that was never stored: its loader stores the default, as at a first start.
        if (key == DEVICE_UUID_KEY || raw.empty()) continue;
        if (!xdb_verified_value(key.c_str(), raw, dev_uuid, device_tag)) {
            engine::log("Error, file_to_db, the value of %s would not pass its check\n", key.c_str());
            return false;
        }
    }
    return true;
}

bool check_loaded_db_record_num(std::string_view text) {
    const auto count = [&](char c) { return static_cast<int>(std::ranges::count(text, c)); };
    const int left = count('{');
    const int right = count('}');
    const int split = count('#');
    engine::log(
        "check_loaded_db_record_num, new_line_num=%d, left_mark_num=%d, right_mark_num=%d, spit_mark_num = %d\n",
        count('\n') + count('\r'), left, right, split);
    return left > 1 && right == left && split == left;
}

}  // namespace

std::string save_slot_key(int hero_type) { return "hero" + std::to_string(hero_type - FIRST_HERO_TYPE + 1) + "_c_s"; }

bool db_to_file(const std::set<std::string>& left_blank) {
    engine::log("do db_to_file\n");
    std::string text;
    for (const std::string& key : stored_keys()) text += export_line(key, left_blank.contains(key));

    return write_file_or_log(writable_file(STORE_EXPORT_FILE), text,
                             {"db_to_file fail to open(create) file: %s\n",
                              "deal_with_db_key error, write to index_buf, write_n != 1, write_n=%lu\n"});
}

bool is_db_to_file_exist() {
    const bool exists = is_file_exist(writable_file(STORE_EXPORT_FILE));
    engine::log(exists ? "file_to_db file exist\n" : "## Error, file_to_db file NOT exist\n");
    return exists;
}

std::optional<StoreRecords> parse_store_export(std::string_view text, int package_version) {
    engine::log("load file_to_db success, nSize=%lu\n", static_cast<unsigned long>(text.size()));
    if (!check_loaded_db_record_num(text)) {
        engine::log("Error, check_loaded_db_record_num return 0!\n");
        return std::nullopt;
    }
    auto records = read_lines(text);
    if (!records || !holds_every_key_of_its_version(*records, package_version) || !would_load_untouched(*records)) {
        return std::nullopt;
    }
    for (const std::string& key : stored_keys()) {
        if (records->try_emplace(key).second) {
            engine::log("Warning, file_to_db, the export has no %s, which takes its default\n", key.c_str());
        }
    }
    return records;
}

bool file_to_db(const StoreRecords& records) {
    engine::log("do file_to_db\n");
    if (!xdb_set_all_indexes(records)) return false;
    reload_device_identity();
    return true;
}

int check_db_to_file_data_num() {
    const int count = static_cast<int>(stored_keys().size());
    if (count >= MAX_DB_TO_FILE_DATA_NUM) {
        engine::log("## Error, check_db_to_file_data_num >= MAX_DB_TO_FILE_DATA_NUM, just exit\n");
        engine::director().end();
    }
    return count;
}
