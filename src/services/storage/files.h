#pragma once

// Whole-file access to the writable directory. Records are stored as they lie in memory.

#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/files.h"

static_assert(std::endian::native == std::endian::little, "the files hold little-endian records");

std::string writable_file(std::string_view name);
// A path's last part, the name that writable_file was given.
std::string base_name(const std::string& path);
bool is_file_exist(const std::string& path);
std::optional<std::string> read_whole_file(const std::string& path);

using WriteResult = engine::files::WriteResult;

// New content for a file, kept under a temporary name until it is whole and on the disk. Without a commit the file
// stays as it was.
class StagedFile {
public:
    StagedFile(std::string path, std::string_view bytes);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    WriteResult result() const { return result_; }
    const std::string& path() const { return path_; }
    WriteResult commit();

private:
    std::string path_;
    std::string temporary_path_;
    WriteResult result_;
    bool committed_ = false;
};

// Whenever the process dies, the file holds the old bytes or the new ones.
WriteResult write_whole_file(const std::string& path, std::string_view bytes);

// The log formats of the two ways in which a write fails. The first takes the path, the second the count of records
// written, which is always 0.
struct WriteFaults {
    const char* cannot_create;
    const char* cannot_write;
};

bool write_file_or_log(const std::string& path, std::string_view bytes, const WriteFaults& faults);

// Keeps a damaged file as PATH.damagedN, the first N from 1 that is free, logs both names and gives the new one. The
// copy is on the disk before the original goes; when it cannot be made, the original stays, the log says why, and
// there is no name.
std::optional<std::string> set_aside_damaged_file(const std::string& path);

template <class Record>
std::string_view bytes_of(const Record& record) {
    static_assert(std::has_unique_object_representations_v<Record>, "padding would leak into the file");
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// Moves one record off the front of `bytes`. Changes nothing when they are too few.
template <class Record>
bool take_record(std::string_view& bytes, Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    if (bytes.size() < sizeof record) return false;
    std::memcpy(&record, bytes.data(), sizeof record);
    bytes.remove_prefix(sizeof record);
    return true;
}
