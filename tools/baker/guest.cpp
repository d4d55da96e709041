/*
 * Replaces each <guest> in a frame by a frame from another drawing, embedded as a nested svg.
 * admit_guests looks up the frame through the reader it is given, and replace_by_frame renames its
 * ids and narrows its style rules before the result is written back to the host.
 */
#include "guest.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "error.h"

namespace baker {
namespace {

// Cheap text search that spares most of the parsing; a literal "<" in text is escaped in saved XML
// and can't match.
bool has_guests(const Frame& frame) { return frame.svg.find("<guest ") != std::string::npos; }

Frame find_guest(const fs::path& source, const std::string& name, const FrameReader& read) {
    const std::vector<Frame> frames = read(source);
    const auto found = std::ranges::find(frames, name + ".png", &Frame::name);
    if (found == frames.end()) throw Error(source.string() + " has no frame " + name);
    // One level only, so guests can't form a cycle.
    if (has_guests(*found)) throw Error("the guest " + name + " has guests of its own");
    return *found;
}

std::string prefix_ids(const std::string& svg, const std::string& prefix) {
    // For the guest lamp.png, url(#glow) becomes url(#guest-lamp-glow). The leading space keeps
    // attributes such as data-id out.
    static const std::regex BEFORE_ID(R"( id="| href="#|url\(#)");
    return std::regex_replace(svg, BEFORE_ID, "$&" + prefix);
}

// Makes every rule hold only inside the element whose id is `scope`.
std::string confine_rules(const std::string& style, const std::string& scope) {
    // Comments go first, since a comma or brace in one would pass for part of a selector.
    static const std::regex COMMENT(R"(/\*[^]*?\*/)");
    // Matches up to a comma or through a whole block, so commas among the declarations are left
    // alone. ".a,.b{fill:red}" becomes "#guest-lamp .a,#guest-lamp .b{fill:red}".
    static const std::regex SELECTOR(R"([^{},]+(,|\{[^}]*\}))");
    return std::regex_replace(std::regex_replace(style, COMMENT, ""), SELECTOR, "#" + scope + " $&");
}

// One document has one set of ids and one stylesheet, so the guest's are marked with its name.
void replace_by_frame(pugi::xml_node place, const Frame& guest) {
    const std::string scope = "guest-" + fs::path(guest.name).stem().string();
    pugi::xml_document document;
    document.load_string(prefix_ids(guest.svg, scope + "-").c_str());

    // The copy goes in first, because `place` marks the spot and is gone once removed.
    pugi::xml_node svg = place.parent().insert_copy_before(document.document_element(), place);
    place.parent().remove_child(place);
    // Added after the ids were prefixed, so it stays the bare scope that the confined rules name.
    svg.append_attribute("id") = scope.c_str();
    svg.append_attribute("width") = guest.width;
    svg.append_attribute("height") = guest.height;
    pugi::xml_text style = svg.child("style").text();
    style = confine_rules(style.get(), scope).c_str();
}

}  // namespace

void admit_guests(Frame& host, const FrameReader& read) {
    if (!has_guests(host)) return;
    pugi::xml_document document;
    document.load_string(host.svg.c_str());
    // The matches are gathered before the loop starts, so replacing nodes doesn't disturb it.
    for (const pugi::xpath_node& found : document.select_nodes("//guest")) {
        const pugi::xml_node place = found.node();
        // Relative to the folder of the host's drawing, not to the working directory.
        const fs::path source = host.source.parent_path() / required_attribute(place, "from");
        replace_by_frame(place, find_guest(source, required_attribute(place, "frame"), read));
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    host.svg = std::move(text).str();
}

}  // namespace baker
