/*
 * Writes small PNG files, held here as byte strings, to the temporary directory and reads them
 * back through engine::PngReader. file_of() turns the bytes into a path, the reader opens it, and
 * read_rows() fills buffers of the test's own with RGBA bytes, which are compared with the
 * expected lists. A count of 0 rows stands both for the end of the picture and for a failure, so
 * the tests look at ok() after reading to tell them apart.
 */
#include "engine/png_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "support/sandbox.h"

namespace {

// Pictures of 3 by 2 pixels. Those in colour hold, by rows:
//     red, green at half opacity, blue at none;
//     white, (10, 20, 30) at 40, black.
// The grey ones hold 0, 128, 255 and 17, 34, 51, with the opacities of the coloured ones where they have alpha.
constexpr std::string_view RGBA{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x06\x00\x00"
    "\x00\x9d\x74\x66\x1a\x00\x00\x00\x1b\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\xf0\x1f\x08\x1b\x40\x14\xc3\x7f\x20"
    "\xe0\x12\x91\xd3\x60\x00\x32\x01\x87\xf5\x09\xdc\xbb\x4b\xf5\xd4\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    84};
// The length is given because the bytes hold zeros: a view built from the pointer alone would end
// before the first of them, after 8 bytes.
constexpr std::string_view RGB{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x02\x00\x00"
    "\x00\x12\x16\xf1\x4d\x00\x00\x00\x16\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\xc0\x00\xc1\xff\xff\xff\xe7\x12\x91"
    "\x03\x32\x01\x45\xe7\x06\x37\x69\xf8\xcd\xae\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    79};
constexpr std::string_view GREY{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x00\x00\x00"
    "\x00\xb8\x1f\x39\xc6\x00\x00\x00\x10\x49\x44\x41\x54\x78\xda\x63\x60\x68\xf8\xcf\x20\xa8\x64\x0c\x00\x08\xad\x01"
    "\xe6\xdc\xf4\x90\x33\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    73};
constexpr std::string_view GREY_ALPHA{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x04\x00\x00"
    "\x00\x37\x7d\xae\x91\x00\x00\x00\x16\x49\x44\x41\x54\x78\xda\x63\x60\xf8\xdf\xd0\xf0\x9f\x81\x41\xf0\xbf\x92\x86"
    "\xf1\x7f\x00\x27\x3f\x05\x8b\x9a\xab\xe1\x5e\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    79};
constexpr std::string_view PALETTE{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x03\x00\x00"
    "\x00\xaa\xaa\x96\x28\x00\x00\x00\x12\x50\x4c\x54\x45\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\xff\x0a\x14\x1e"
    "\x00\x00\x00\xd6\x97\x82\x53\x00\x00\x00\x06\x74\x52\x4e\x53\xff\x80\x00\xff\x28\xff\xf5\x43\x69\x05\x00\x00\x00"
    "\x10\x49\x44\x41\x54\x78\xda\x63\x60\x60\x64\x62\x60\x66\x61\x05\x00\x00\x2e\x00\x10\xfa\xd8\xc7\x0c\x00\x00\x00"
    "\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    121};
constexpr std::string_view RGBA_16{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x10\x06\x00\x00"
    "\x00\xcd\xe4\xba\x59\x00\x00\x00\x23\x49\x44\x41\x54\x78\xda\x63\xf8\xff\x9f\x01\x08\x40\x24\x08\x37\x34\xc0\x78"
    "\x40\x02\x02\xb8\xb8\x44\x44\xe4\xe4\x34\x34\x18\x18\x20\x52\x00\x0c\xe9\x13\xb7\xb4\x82\x45\xae\x00\x00\x00\x00"
    "\x49\x45\x4e\x44\xae\x42\x60\x82",
    92};
constexpr std::string_view INTERLACED{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x06\x00\x00"
    "\x01\xea\x73\x56\x8c\x00\x00\x00\x19\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\x00\x44\x50\xdc\xc0\xf0\x1f\x08\xb8"
    "\x44\xe4\x34\x40\x5c\x00\x8a\xf2\x09\xdc\x7a\x21\x03\x7d\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    82};

using Pixels = std::vector<std::uint8_t>;

// Four bytes a pixel, row after row: 2 * 3 * 4 = 24. Colours are not multiplied by opacity, so
// blue at none stays 0, 0, 255, 0 and (10, 20, 30) keeps its values at 40.
const Pixels COLOURED{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 255, 255, 255, 255, 10, 20, 30, 40, 0, 0, 0, 255};
const Pixels OPAQUE{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 10, 20, 30, 255, 0, 0, 0, 255};
// A grey value fills all three colour channels, and a file without alpha gives 255: 128 becomes
// 128, 128, 128, 255.
const Pixels GREYS{0,  0,  0,  255, 128, 128, 128, 255, 255, 255, 255, 255,
                   17, 17, 17, 255, 34,  34,  34,  255, 51,  51,  51,  255};
const Pixels GREYS_WITH_ALPHA{0,  0,  0,  255, 128, 128, 128, 128, 255, 255, 255, 0,
                              17, 17, 17, 255, 34,  34,  34,  40,  51,  51,  51,  255};

// The name is joined to temp_dir() with no separator between them, and a second call with the same
// name in one directory would reuse the path.
std::string file_of(std::string_view name, std::string_view bytes) {
    std::string path = harness::temp_dir() + std::string(name) + ".png";
    harness::write_file(path, bytes);
    return path;
}

// Reads a row at a time, as a band of one row would.
Pixels read_by_rows(engine::PngReader& reader) {
    Pixels all;
    // Room for exactly one row of 3 pixels, so read_rows() can give no more than 1. The loop ends
    // at 0, on a failure too, and what was read until then is returned.
    std::array<std::uint8_t, 3 * 4> row{};
    while (reader.read_rows(row) == 1) all.insert(all.end(), row.begin(), row.end());
    return all;
}

TEST(PngReader, EveryKindOfFileBecomesEightBitRgba) {
    const struct {
        std::string_view name;
        std::string_view bytes;
        const Pixels& expected;
    } cases[] = {
        {"rgba", RGBA, COLOURED},
        {"rgb", RGB, OPAQUE},
        {"grey", GREY, GREYS},
        {"grey_alpha", GREY_ALPHA, GREYS_WITH_ALPHA},
        {"palette", PALETTE, COLOURED},
        {"rgba_16", RGBA_16, COLOURED},
        {"interlaced", INTERLACED, COLOURED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PngReader reader(file_of(c.name, c.bytes));
        // Stops the whole test, not just this case: without an open picture the checks below would
        // mean nothing.
        ASSERT_TRUE(reader.ok()) << reader.error();
        EXPECT_EQ(reader.width(), 3);
        EXPECT_EQ(reader.height(), 2);
        EXPECT_EQ(read_by_rows(reader), c.expected);
        // Together with ok() below, shows that the loop in read_by_rows() ended because the
        // picture did.
        EXPECT_EQ(reader.rows_left(), 0);
        EXPECT_TRUE(reader.ok());
    }
}

TEST(PngReader, ABandTakesAsManyRowsAsFitAndAreLeft) {
    engine::PngReader reader(file_of("rgba", RGBA));
    Pixels band(5 * 3 * 4);
    // 17 bytes hold one row of 12 and 5 bytes over; the part of a row that would fit is not
    // filled.
    EXPECT_EQ(reader.read_rows(std::span(band).first(3 * 4 + 5)), 1);
    // There is room for five rows here, but only the second is left. The next call gives 0, which
    // is no error at the end.
    EXPECT_EQ(reader.read_rows(band), 1);
    EXPECT_EQ(reader.read_rows(band), 0);
    EXPECT_TRUE(reader.ok());
}

TEST(PngReader, AMissingOrDamagedFileIsNotOk) {
    EXPECT_FALSE(engine::PngReader(harness::temp_dir() + "none.png").ok());
    // 33 bytes are the signature (8) and the complete header chunk (25), with nothing after them:
    // a readable header alone does not make the reader ok.
    EXPECT_FALSE(engine::PngReader(file_of("header_only", RGBA.substr(0, 33))).ok());
    EXPECT_FALSE(engine::PngReader(file_of("not_a_png", "GIF89a, as it happens")).ok());

    // Cut inside its pixels: the header reads, the rows do not.
    engine::PngReader cut(file_of("cut", RGBA.substr(0, 50)));
    ASSERT_TRUE(cut.ok());
    // Room for both rows, so the 0 below comes from the damage and not from a band that is too
    // small.
    Pixels band(2 * 3 * 4);
    EXPECT_EQ(cut.read_rows(band), 0);
    EXPECT_FALSE(cut.ok());
    EXPECT_FALSE(cut.error().empty());
    // The failure lasts: a further call gives 0 again.
    EXPECT_EQ(cut.read_rows(band), 0);
}

}  // namespace
