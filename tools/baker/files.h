#pragma once

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path);

// The file appears whole or not at all, so an interrupted bake leaves nothing that looks finished.
void write_file(const fs::path& path, std::string_view bytes);

std::unique_ptr<pugi::xml_document> read_xml(const fs::path& path);
std::string required_attribute(pugi::xml_node node, const char* name);

// Sorted, so that a bake does not depend on the order of a directory. A missing folder is an empty one.
std::vector<fs::path> files_under(const fs::path& folder, std::string_view extension);

std::vector<std::string> split_words(const std::string& text);

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string file(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

}  // namespace baker
