#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files.h"

namespace baker {

// The parts and stylesheets that a drawing may use. Whatever a kit lacks, it asks of its outer kit.
class Kit {
public:
    explicit Kit(const Kit* outer) : outer_(outer) {}

    void add_folder(const fs::path& folder);
    // Takes in the <defs> and <style> children of `svg`, which must outlive the kit.
    void add_definitions(pugi::xml_node svg);

    // An empty node when no kit has the part.
    pugi::xml_node part(const std::string& id) const;
    const std::string& stylesheet(const std::string& name) const;
    // The rules that hold for every drawing, the outermost kit's first.
    std::string base_style() const;

private:
    const Kit* outer_;
    std::vector<std::unique_ptr<pugi::xml_document>> documents_;
    std::map<std::string, pugi::xml_node> parts_;
    std::map<std::string, std::string> stylesheets_;
    std::string base_style_;
};

// The kit/ folders of a source tree, each read once.
class Kits {
public:
    explicit Kits(const fs::path& root) : root_(fs::canonical(root)) {}

    static bool holds(const fs::path& file) { return file.parent_path().filename() == FOLDER; }
    const Kit& of_folder(const fs::path& folder);

private:
    static constexpr const char* FOLDER = "kit";

    fs::path root_;
    std::map<fs::path, Kit> kits_;
};

}  // namespace baker
