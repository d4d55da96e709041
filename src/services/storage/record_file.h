#pragma once

// A file in the writable directory that holds one record. `caller` heads the log line of a failure.

#include <string_view>

#include "engine/log.h"
#include "services/storage/files.h"

template <class Record>
bool write_record_file(const char* name, const Record& record, const char* caller) {
    const std::string path = writable_file(name);
    const WriteResult result = write_whole_file(path, bytes_of(record));
    if (result == WriteResult::CannotCreate) engine::log("%s fail to create file: %s\n", caller, path.c_str());
    if (result == WriteResult::CannotWrite) engine::log("%s error, write_n != 1, write_n=%lu\n", caller, 0UL);
    return result == WriteResult::Written;
}

// Whether the bytes of a record file are taken whole by its read: a file of any other length is damaged. The records
// hold no check of their own, so any bytes of the right length pass.
inline bool record_file_would_load(std::string_view bytes, std::size_t record_size) {
    return bytes.size() == record_size;
}

// False when the file is missing or short; the caller then makes a new one. A file of the wrong length is damaged, so
// it is set aside before anything takes its place; the record at the front of a longer one is still used, and written
// back alone.
template <class Record>
bool read_record_file(const char* name, Record& record, const char* caller, const char* kind_of_file = "file") {
    const std::string path = writable_file(name);
    const auto content = read_whole_file(path);
    if (!content) {
        engine::log("%s create new %s: %s\n", caller, kind_of_file, path.c_str());
        return false;
    }
    if (!record_file_would_load(*content, sizeof record)) set_aside_damaged_file(path);
    std::string_view bytes = *content;
    if (take_record(bytes, record)) {
        if (!bytes.empty()) write_record_file(name, record, caller);
        return true;
    }
    engine::log("Warning. %s, read_n != 1, read_n=%lu\n", caller, 0UL);
    return false;
}
