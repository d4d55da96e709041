/*
 * Collects drawing parts and stylesheets by folder and looks them up from the innermost kit
 * outwards. Kits builds the kit of a folder on first request, after those of its parents up to the
 * root, and links each to its parent's. Lookups climb these links, so an inner definition hides an
 * outer one of the same name, while base styles add up instead.
 */
#include "kit.h"

#include "error.h"

namespace baker {

void Kit::add_folder(const fs::path& folder) {
    for (const fs::path& file : files_under(folder, ".css")) {
        (file.stem() == "base" ? base_style_ : stylesheets_[file.stem()]) = read_file(file);
    }
    for (const fs::path& file : files_under(folder, ".svg")) {
        // The kit keeps the document because the nodes stored in parts_ are mere handles into it.
        documents_.push_back(read_xml(file));
        blaming(file, [&] { add_definitions(documents_.back()->document_element()); });
    }
}

void Kit::add_definitions(pugi::xml_node svg) {
    for (const pugi::xml_node defs : svg.children("defs")) {
        for (const pugi::xml_node definition : defs.children()) {
            const std::string id = required_attribute(definition, "id");
            // Ids must be unique within one kit; the same id in an outer kit is allowed and gets
            // hidden.
            if (!parts_.emplace(id, definition).second) throw Error("#" + id + " is defined twice");
        }
    }
    for (const pugi::xml_node style : svg.children("style")) {
        // Appends, so a style element extends a .css file of the same name, which add_folder has
        // read before.
        const pugi::xml_attribute id = style.attribute("id");
        (id ? stylesheets_[id.value()] : base_style_) += style.text().get();
    }
}

pugi::xml_node Kit::part(const std::string& id) const {
    if (const auto found = parts_.find(id); found != parts_.end()) return found->second;
    return outer_ ? outer_->part(id) : pugi::xml_node();
}

const std::string& Kit::stylesheet(const std::string& name) const {
    if (const auto found = stylesheets_.find(name); found != stylesheets_.end()) return found->second;
    if (!outer_) throw Error("there is no stylesheet \"" + name + "\"");
    return outer_->stylesheet(name);
}

std::string Kit::base_style() const { return outer_ ? outer_->base_style() + base_style_ : base_style_; }

const Kit& Kits::of_folder(const fs::path& folder) {
    const fs::path path = fs::canonical(folder);
    if (const auto found = kits_.find(path); found != kits_.end()) return found->second;
    // Climbing from a folder inside the tree meets root_ first, so getting here means that the
    // folder was never below it.
    if (path == path.root_path()) throw Error("the file lies outside " + root_.string());
    // The pointer to the outer kit stays valid because a std::map does not move its elements when
    // others are added.
    Kit kit(path == root_ ? nullptr : &of_folder(path.parent_path()));
    kit.add_folder(path / FOLDER);
    return kits_.emplace(path, std::move(kit)).first->second;
}

}  // namespace baker
