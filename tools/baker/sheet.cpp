/*
 * Packs named images into one texture and writes a plist that gives the rectangle of each. The
 * map's order ties it all together: images are moved out in that order, the atlas keeps it, and
 * the index loop walks the map again beside the places.
 */
#include "sheet.h"

#include <pugixml.hpp>
#include <sstream>

namespace baker {

// NOLINTNEXTLINE(performance-unnecessary-value-param): taken by value, so that its pictures move into the sheet.
IndexedTexture bake_sheet(const std::string& texture_name, std::map<std::string, Image> frames) {
    std::vector<Image> images;
    images.reserve(frames.size());
    // Moves out the pictures but leaves the names, which the loop below still needs.
    for (auto& [name, image] : frames) images.push_back(std::move(image));
    const Atlas atlas = pack_atlas(images);

    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    pugi::xml_node root = plist.append_child("dict");
    root.append_child("key").text() = "texture";
    root.append_child("string").text() = texture_name.c_str();
    root.append_child("key").text() = "frames";
    pugi::xml_node rectangles = root.append_child("dict");
    for (std::size_t i = 0; const auto& frame : frames) {
        std::ostringstream rectangle;
        // Left, top, width and height, without the repeated border: a 10 by 6 picture at 2, 2 is
        // written "2 2 10 6".
        rectangle << atlas.places[i].x << ' ' << atlas.places[i].y << ' ' << images[i].width << ' ' << images[i].height;
        // A plist dict pairs each key with the element right after it, so these two appends must
        // stay together.
        rectangles.append_child("key").text() = frame.first.c_str();
        rectangles.append_child("string").text() = rectangle.str().c_str();
        ++i;
    }
    std::ostringstream text;
    document.save(text, "  ");
    return {encode_png(atlas.image), text.str()};
}

}  // namespace baker
