#pragma once

// The folder that stands in for the cloud storage. It lies outside the data directory, so that several can share it.

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

// Where an account's package is kept. Nothing for a text that is no account id, or when there is no place for one.
std::optional<std::filesystem::path> archived_package(const std::string& storage_folder, const std::string& account);

}  // namespace desktop
