#include "engine/files.h"

#include <filesystem>
#include <fstream>

namespace engine::files {
namespace {

std::string g_asset_root;
std::string g_search_path;
std::string g_writable_path = "./";

std::string as_folder(std::string_view path) {
    return std::string(path) + (path.empty() || path.ends_with('/') ? "" : "/");
}

}  // namespace

void set_asset_root(std::string_view folder) { g_asset_root = as_folder(folder); }
void set_search_path(std::string_view folder) { g_search_path = as_folder(folder); }

std::string full_path(std::string_view name) {
    return name.starts_with('/') ? std::string(name) : g_asset_root + g_search_path + std::string(name);
}

bool exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(full_path(name), ignored);
}

std::optional<std::string> read(std::string_view name) {
    const std::string path = full_path(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

const std::string& writable_path() { return g_writable_path; }
void set_writable_path(std::string_view folder) {
    g_writable_path = as_folder(std::filesystem::absolute(folder).string());
}

}  // namespace engine::files
