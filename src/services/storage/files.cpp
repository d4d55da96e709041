#include "services/storage/files.h"

#include <fcntl.h>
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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

WriteResult write_and_sync(const std::string& path, std::string_view bytes) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return WriteResult::CannotCreate;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    const bool closed = std::fclose(file.release()) == 0;
    return written && closed ? WriteResult::Written : WriteResult::CannotWrite;
}

// A rename outlasts a power cut only once its directory is on the disk.
void sync_directory_of(const std::string& path) {
    const int directory = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    fsync(directory);
    close(directory);
}

}  // namespace

std::string writable_file(std::string_view name) { return engine::files::writable_path() + std::string(name); }

bool is_file_exist(const std::string& path) { return File(std::fopen(path.c_str(), "rb")) != nullptr; }

std::optional<std::string> read_whole_file(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 4096> piece;
    while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), file.get())) {
        bytes.append(piece.data(), count);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

StagedFile::StagedFile(std::string path, std::string_view bytes)
    : path_(std::move(path)), temporary_path_(path_ + ".tmp"), result_(write_and_sync(temporary_path_, bytes)) {}

StagedFile::~StagedFile() {
    if (!committed_) unlink(temporary_path_.c_str());
}

WriteResult StagedFile::commit() {
    if (result_ != WriteResult::Written) return result_;
    if (std::rename(temporary_path_.c_str(), path_.c_str()) != 0) return result_ = WriteResult::CannotCreate;
    committed_ = true;
    sync_directory_of(path_);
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

void set_aside_damaged_file(const std::string& path) {
    const engine::files::SetAside aside = engine::files::set_aside(path);
    if (aside.failure.empty()) {
        engine::log("Warning, the damaged file %s is kept as %s\n", path.c_str(), aside.name.c_str());
    } else {
        engine::log("Error, fail to set aside the damaged file %s: %s\n", path.c_str(), aside.failure.c_str());
    }
}
