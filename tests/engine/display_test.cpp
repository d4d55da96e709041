#include "engine/display.h"

#include "engine/files.h"
#include "engine/png_reader.h"
#include "fixture.h"

namespace {

std::vector<std::uint8_t> pixels_of(const std::string& file) {
    engine::PngReader reader(file);
    std::vector<std::uint8_t> pixels(std::size_t{4} * reader.width() * reader.height());
    reader.read_rows(pixels);
    return pixels;
}

std::string shot_of(const std::string& name) {
    EXPECT_TRUE(harness::screenshot("display/" + name));
    return KELVARION_BUILD_DIR "/screenshots/display/" + name + ".png";
}

// A picture fills the screen of 800 by 400 pixels.
struct PictureOnScreen : EngineTest {
    void show(const engine::Texture& texture) {
        frame = {.texture = &texture, .size = {400, 200}, .uv_top_left = {0, 0}, .uv_bottom_right = {1, 1}};
        scene->remove_all_children();
        scene->add_child(engine::make<engine::Sprite>(&frame))->set_position(200, 100);
    }

    engine::Frame frame;
};

// Pictures go to their textures a band of rows at a time, premultiplied by their opacity on the way.
TEST_F(PictureOnScreen, ItsRowsReachTheirPlacesInEveryBand) {
    // 100 rows of 4 pixels each on the screen, red rising down the picture, green at full and all at half opacity.
    const auto ramp = engine::Texture::blank(2, 100);
    for (std::size_t at = 0; at < ramp->rgba.size(); at += 4) {
        ramp->rgba[at] = static_cast<std::uint8_t>(at / 8 * 2);
        ramp->rgba[at + 2] = 0;
        ramp->rgba[at + 3] = 128;
    }
    show(*ramp);
    const std::string first = shot_of("ramp");
    const std::vector<std::uint8_t> drawn = pixels_of(first);
    ASSERT_EQ(drawn.size(), std::size_t{4} * 800 * 400);
    for (int row = 1; row < 99; ++row) {
        const std::uint8_t* pixel = &drawn[std::size_t{4} * 800 * (4 * row + 1) + 4 * 400];
        EXPECT_NEAR(pixel[0], row, 1) << row;
        EXPECT_NEAR(pixel[1], 128, 1) << row;
    }

    // The screenshot, read back from its file and drawn pixel for pixel, gives itself again.
    const engine::Texture* file = engine::load_texture(first);
    ASSERT_NE(file, nullptr);
    show(*file);
    EXPECT_EQ(pixels_of(shot_of("ramp_again")), drawn);
}

TEST_F(PictureOnScreen, ADamagedPictureIsLoggedAndLeftOut) {
    const std::string intact = shot_of("black");
    const std::string bytes = engine::files::read(intact).value_or("");
    const engine::Texture* cut = engine::load_texture(asset("cut.png", bytes.substr(0, bytes.size() / 2)));
    ASSERT_NE(cut, nullptr);
    show(*cut);
    EXPECT_EQ(pixels_of(shot_of("cut")), pixels_of(intact));
    EXPECT_ERROR("cannot load the picture");
}

}  // namespace
