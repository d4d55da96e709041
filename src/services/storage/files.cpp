/*
 * Reads and replaces whole files, so that a reader finds either complete old bytes or complete new
 * ones. New content goes to a ".tmp" file beside the target and is synced there, then commit
 * renames it over the target; write_whole_file does both in one call, and write_file_or_log adds
 * the log line of a failure.
 */
#include "services/storage/files.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/set_aside.h"

namespace {

// unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string writable_file(std::string_view name) { return engine::files::writable_path() + std::string(name); }

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
// returned.
std::string base_name(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

bool is_file_exist(const std::string& path) { return File(std::fopen(path.c_str(), "rb")) != nullptr; }

std::optional<std::string> read_whole_file(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 4096> piece;
    while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), file.get())) {
        bytes.append(piece.data(), count);
    }
    // fread returns 0 at the end and on an error alike. Without this test a file cut short by a
    // read error would pass as whole.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

// The members are initialized in the order of their declaration, and each needs the one before:
// path_, then temporary_path_, then result_.
StagedFile::StagedFile(std::string path, std::string_view bytes)
    : path_(std::move(path)),
      temporary_path_(path_ + ".tmp"),
      result_(engine::files::write_and_sync(temporary_path_, bytes, true)) {}

StagedFile::~StagedFile() {
    // After a failed write or rename, or without a commit, the temporary file would otherwise stay
    // behind.
    if (!committed_) unlink(temporary_path_.c_str());
}

WriteResult StagedFile::commit() {
    if (result_ != WriteResult::Written) return result_;
    if (std::rename(temporary_path_.c_str(), path_.c_str()) != 0) return result_ = WriteResult::CannotCreate;
    committed_ = true;
    // Until its folder is synced, a power cut may undo the rename, which leaves the old bytes: whole all the same.
    engine::files::sync_folder(std::filesystem::path(path_).parent_path());
    return result_;
}

WriteResult write_whole_file(const std::string& path, std::string_view bytes) {
    return StagedFile(path, bytes).commit();
}

bool write_file_or_log(const std::string& path, std::string_view bytes, const WriteFaults& faults) {
    const WriteResult result = write_whole_file(path, bytes);
    if (result == WriteResult::CannotCreate) engine::log(faults.cannot_create, path.c_str());
    if (result == WriteResult::CannotWrite) engine::log(faults.cannot_write, 0UL);
    return result == WriteResult::Written;
}

std::optional<std::string> set_aside_damaged_file(const std::string& path) {
    engine::files::SetAside aside = engine::files::set_aside(path);
    if (aside.failure.empty()) {
        engine::log("Warning, the damaged file %s is kept as %s\n", path.c_str(), aside.name.c_str());
        return std::move(aside.name);
    }
    engine::log("Error, fail to set aside the damaged file %s: %s\n", path.c_str(), aside.failure.c_str());
    return std::nullopt;
}
