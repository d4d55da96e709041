#include "services/online/store_export.h"

#include <algorithm>
#include <vector>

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
std::string export_line(const std::string& key) {
    const std::string raw = xdb_get_index_with_key(key.c_str()).value_or("");
    std::string line = '{' + key + '#' + raw + "}\n";
    if (raw.find_first_of(DELIMITERS) == std::string::npos && line.size() <= MAX_LINE_LENGTH) return line;
    engine::log("Warning, db_to_file, the value of %s cannot be exported\n", key.c_str());
    return '{' + key + "#}\n";
}

// Every field that follows `mark`, in file order. Those beyond the limit take the last place.
std::vector<std::string> fields_after(char mark, std::string_view text, const char* place) {
    std::vector<std::string> fields;
    for (auto at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
        if (fields.size() == MAX_DB_TO_FILE_DATA_NUM) {
            engine::log("Error. file_to_db,record_pointer >= MAX_DB_TO_FILE_DATA_NUM %s\n", place);
            fields.pop_back();
        }
        const std::string_view rest = text.substr(at + 1);
        fields.emplace_back(rest.substr(0, rest.find_first_of(DELIMITERS)));
    }
    return fields;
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

bool db_to_file() {
    engine::log("do db_to_file\n");
    std::string text;
    for (const std::string& key : stored_keys()) text += export_line(key);

    return write_file_or_log(writable_file(STORE_EXPORT_FILE), text,
                             {"db_to_file fail to open(create) file: %s\n",
                              "deal_with_db_key error, write to index_buf, write_n != 1, write_n=%lu\n"});
}

bool is_db_to_file_exist() {
    const bool exists = is_file_exist(writable_file(STORE_EXPORT_FILE));
    engine::log(exists ? "file_to_db file exist\n" : "## Error, file_to_db file NOT exist\n");
    return exists;
}

std::optional<StoreRecords> parse_store_export(std::string_view text) {
    engine::log("load file_to_db success, nSize=%lu\n", static_cast<unsigned long>(text.size()));
    if (!check_loaded_db_record_num(text)) {
        engine::log("Error, check_loaded_db_record_num return 0!\n");
        return std::nullopt;
    }
    const auto keys = fields_after('{', text, "p1");
    const auto values = fields_after('#', text, "p2");
    StoreRecords records;
    for (std::size_t i = 0; i < keys.size(); ++i) records.try_emplace(keys[i], values[i]);
    return records;
}

bool file_to_db(const StoreRecords& records) {
    engine::log("do file_to_db\n");
    StoreRecords store;
    for (const std::string& key : stored_keys()) {
        const auto record = records.find(key);
        store[key] = record == records.end() ? "" : record->second;
    }
    if (!xdb_set_all_indexes(store)) return false;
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
