/*
 * Learns a PNG's size from its first bytes and keeps one table of named frames that point into
 * such textures. Sheets and single pictures both go through load_texture; Frame::cut then turns a
 * pixel box into points and texture shares, and the result is entered in frames() for find_frame
 * to look up. Frames hold plain pointers, so they rely on loaded textures staying put. The default
 * format and the content scale are read at load time, so a later change leaves existing textures
 * and frames as they were.
 */
#include "engine/texture.h"

#include <array>
#include <fstream>

#include "engine/asset_cache.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/plist.h"

namespace engine {
namespace {

// The length is given because a plain literal would end at the first zero byte.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::uint32_t MAX_SIDE = 8192;

PixelFormat g_default_format = PixelFormat::RGBA8888;

// The map is not destroyed at exit, and its nodes do not move when others are added, so the
// addresses that find_frame and load_picture hand out stay good.
std::map<std::string, Frame, std::less<>>& frames() {
    static auto& by_name = *new std::map<std::string, Frame, std::less<>>;
    return by_name;
}

// The bytes are taken as unsigned, since a negative char would set all the higher bits. 00 00 01
// 00 gives 256.
std::uint32_t big_endian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

std::shared_ptr<Texture> read_png_header(const std::string& file) {
    auto texture = std::make_shared<Texture>();
    texture->path = files::full_path(file);
    // A missing file leaves these zeros in place and so fails the test below, without a separate
    // check that it opened.
    std::array<char, PNG_START.size() + 8> bytes{};
    std::ifstream(texture->path, std::ios::binary).read(bytes.data(), bytes.size());

    const std::string_view header(bytes.data(), bytes.size());
    const std::uint32_t width = big_endian(header.substr(PNG_START.size(), 4));
    const std::uint32_t height = big_endian(header.substr(PNG_START.size() + 4, 4));
    // The sides are compared while still unsigned, so a huge value cannot pass as a negative one,
    // and the casts to int below fit.
    if (!header.starts_with(PNG_START) || width == 0 || width > MAX_SIDE || height == 0 || height > MAX_SIDE) {
        log("Error, the picture %s is missing or damaged", texture->path.c_str());
        return nullptr;
    }
    texture->width = static_cast<int>(width);
    texture->height = static_cast<int>(height);
    texture->format = g_default_format;
    return texture;
}

using Textures = AssetCache<Texture, read_png_header>;

}  // namespace

std::shared_ptr<Texture> Texture::blank(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->rgba.assign(std::size_t{4} * width * height, 255);
    texture->width = width;
    texture->height = height;
    return texture;
}

// At 2 pixels a point, a 32 by 32 box at (64, 0) in a 128 by 64 texture becomes 16 by 16 points,
// from 0.5 to 0.75 across and 0 to 0.5 down.
Frame Frame::cut(const Texture& texture, const Rect& pixels, float pixels_per_point) {
    const Size whole{texture.width, texture.height};
    return {.texture = &texture,
            .size = {pixels.size.width / pixels_per_point, pixels.size.height / pixels_per_point},
            .uv_top_left = {pixels.origin.x / whole.width, pixels.origin.y / whole.height},
            .uv_bottom_right = {(pixels.origin.x + pixels.size.width) / whole.width,
                                (pixels.origin.y + pixels.size.height) / whole.height}};
}

Frame Frame::whole(const Texture& texture, float pixels_per_point) {
    return cut(texture, {{}, {texture.width, texture.height}}, pixels_per_point);
}

// The size is tested too, because a box of negative width could still have both edges inside.
bool Frame::lies_in_texture() const {
    return uv_top_left.x >= 0 && uv_top_left.y >= 0 && size.width >= 0 && size.height >= 0 && uv_bottom_right.x <= 1 &&
           uv_bottom_right.y <= 1;
}

void set_default_pixel_format(PixelFormat format) { g_default_format = format; }

const Texture* load_texture(std::string_view file) { return Textures::get(file); }

const Texture& white_texture() {
    static const auto white = Texture::blank(1, 1);
    return *white;
}

void log_textures() {
    constexpr std::array FORMAT_NAMES{"RGBA8888", "RGB565", "RGBA4444"};
    for (const auto& [file, texture] : Textures::all()) {
        if (!texture) continue;
        log("%s: %d x %d, %s", file.c_str(), texture->width, texture->height,
            FORMAT_NAMES.at(static_cast<std::size_t>(texture->format)));
    }
}

bool load_sheet(std::string_view file) {
    pugi::xml_document document;
    const pugi::xml_node root = plist::load(document, file);
    if (!root) return false;

    const Texture* texture = load_texture(sibling_file(file, plist::value_of(root, "texture").child_value()));
    const pugi::xml_node entries = plist::value_of(root, "frames");
    bool sound = texture && entries;
    // Keys and values alternate, so the element after a name is its box. A null texture ends the
    // loop before it is dereferenced.
    for (pugi::xml_node name = entries.child("key"); sound && name; name = name.next_sibling("key")) {
        std::array<float, 4> box{};
        sound = plist::read_numbers(name.next_sibling(), box) == std::ssize(box);
        const Frame frame = Frame::cut(*texture, {{box[0], box[1]}, {box[2], box[3]}}, director().content_scale());
        sound = sound && frame.lies_in_texture();
        // A name that is already taken keeps its first frame. Frames entered before a damaged
        // entry stay registered, although the sheet then returns false.
        if (sound) frames().emplace(name.child_value(), frame);
    }
    if (!sound) log("Error, the sheet %s is damaged", files::full_path(file).c_str());
    return sound;
}

const Frame* load_picture(std::string_view file) {
    if (has_frame(file)) return find_frame(file);
    const Texture* texture = load_texture(file);
    return texture ? &frames().emplace(file, Frame::whole(*texture, director().content_scale())).first->second
                   : nullptr;
}

bool has_frame(std::string_view name) { return frames().contains(name); }

// A miss is logged as an error, so a caller that only wants to know asks has_frame first, as
// load_picture does.
const Frame* find_frame(std::string_view name) {
    const auto found = frames().find(name);
    if (found != frames().end()) return &found->second;
    log("Error, there is no frame named %s", std::string(name).c_str());
    return nullptr;
}

}  // namespace engine
