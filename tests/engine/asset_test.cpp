/*
 * Feeds small asset files, whole and damaged, to the engine's loaders and checks the resulting
 * nodes, the logged errors and the drawn vertices. Helpers assemble the property lists and a tiny
 * font, and the tests write them to disk beside the pictures they name. Expected sizes are in
 * points, two pixels each, while the files give pixels. The storage tests at the end check what is
 * left on disk after a kill or a damaged database, and how paths are resolved.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/files.h"
#include "engine/fixture.h"
#include "engine/label.h"
#include "engine/local_storage.h"
#include "engine/motion_streak.h"
#include "engine/particles.h"

using namespace engine;
using harness::run_for;
using harness::step;
using testing::ElementsAre;

namespace {

std::string plist(const std::string& entries) { return "<plist><dict>" + entries + "</dict></plist>"; }
std::string entry(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}
// A sheet of one frame, a.png, whose box is given as x, y, width and height in pixels.
std::string sheet(const std::string& box) {
    return plist(entry("texture", "page.png") + "<key>frames</key><dict>" + entry("a.png", box) + "</dict>");
}

// The three glyphs are the space, the percent sign and 张 (U+5F20). Tests work out label sizes and
// positions from these numbers.
constexpr const char* FONT = R"(common lineHeight=20
page id=0 file="page.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8
char id=37 x=0 y=0 width=12 height=20 xoffset=0 yoffset=0 xadvance=12
char id=24352 x=20 y=0 width=20 height=16 xoffset=2 yoffset=4 xadvance=24
)";

// A label of a damaged font is there to be placed, but has no size and no picture.
bool shows_nothing(const Label* label) {
    // Expects exactly one glyph, so callers must pass a text of one character.
    return label && label->glyph_count() == 1 && !label->glyph(0)->frame() && label->content_size() == Size{};
}

}  // namespace

using Assets = EngineTest;
using Storage = EngineTest;

TEST_F(Assets, ASheetGivesFramesInPointsAndAMissingFrameGivesNull) {
    // The 40 by 20 pixel box gives a sprite of 20 by 10 points.
    png_header("page.png");
    ASSERT_TRUE(load_sheet(asset("good.plist", sheet("4 4 40 20"))));
    EXPECT_EQ(Sprite::create("a.png")->content_size(), (Size{20, 10}));
    EXPECT_EQ(Sprite::create("b.png"), nullptr);
    EXPECT_ERROR("b.png");
}

TEST_F(Assets, ADamagedFileIsLoggedByName) {
    png_header("page.png");
    // The first text stops after 40 characters, just inside the texture's name. The others have a
    // box running from x 60 to 68, a word for a width, and no entries at all. Each must fail both
    // as a sheet and as a particle recipe.
    for (const auto& [name, text] : {std::pair{"cut.plist", sheet("0 0 8 8").substr(0, 40)},
                                     {"outside.plist", sheet("60 0 8 8")},
                                     {"words.plist", sheet("0 0 x 8")},
                                     {"empty.plist", plist("")}}) {
        EXPECT_FALSE(load_sheet(asset(name, text)));
        EXPECT_EQ(ParticleSystem::create(harness::temp_dir() + name), nullptr);
        EXPECT_ERROR(name);
    }
    EXPECT_ERROR("the picture");
    EXPECT_TRUE(shows_nothing(Label::create("a", asset("cut.fnt", "common lineHeight=20\nchar id="))));
    EXPECT_ERROR("cut.fnt");
    const std::string font = FONT;
    // The count agrees with the three char lines of the font, so cutting the text before the last
    // of them leaves a file that promises more than it holds.
    const std::string announced = "chars count=3\n" + font;
    std::string words = font;
    words.replace(words.find("height=16"), 9, "height=1x");
    for (const auto& [name, text] : {std::pair{"short.fnt", announced.substr(0, announced.find("char id=24352"))},
                                     {"cut_line.fnt", font.substr(0, font.find("xadvance=24"))},
                                     {"words.fnt", words}}) {
        EXPECT_TRUE(shows_nothing(Label::create("a", asset(name, text)))) << name;
        EXPECT_ERROR(name);
    }
    // The counterpart of the failures above: with the same count line and all its glyphs, the font
    // shows its percent sign.
    EXPECT_FALSE(shows_nothing(Label::create("%", asset("whole.fnt", announced))));
    EXPECT_EQ(Sprite::create_from_file(asset("text.png", "no picture")), nullptr);
    EXPECT_ERROR("text.png");

    // Creating the sprite and taking the screenshot must both succeed; the error about the picture
    // is looked for after the drawing.
    scene->add_child(Sprite::create_from_file(png_header("cut.png")));
    EXPECT_TRUE(harness::screenshot("engine/damaged_picture"));
    EXPECT_ERROR("cut.png");
}

TEST_F(Assets, ALabelHasOneGlyphACharacterAndSettingItsTextResetsThem) {
    png_header("page.png");
    // The last two bytes begin a three-byte UTF-8 character that never ends, and they add no
    // glyph. The advances 12 + 8 + 24 make 44 pixels, so 22 points, and the line height of 20
    // makes 10.
    Label* label = Label::create("% 张\xE5\xBC", asset("font.fnt", FONT));
    ASSERT_EQ(label->glyph_count(), 3);
    EXPECT_EQ(label->content_size(), (Size{22, 10}));
    EXPECT_EQ(label->child_by_tag(2), label->glyph(2));
    // Moves a glyph out of place so that setting the same text has something to put right.
    label->glyph(2)->set_position(0, 0);
    label->set_opacity(7);
    label->set_text(label->text());
    // In pixels the glyph's centre is at 20 (pen) + 2 (offset) + 10 (half width) = 32 across, and
    // 20 - 4 - 8 = 8 up, which is 16 and 4 in points. The label's opacity reaches the new layout
    // too.
    EXPECT_THAT(label->glyph(2)->position(), IsAt(16, 4));
    EXPECT_EQ(label->glyph(2)->opacity(), 7);
    label->set_text("%");
    EXPECT_EQ(label->child_count(), 1);
    EXPECT_EQ(label->glyph(1), nullptr);
}

TEST_F(Assets, FiniteParticlesEndUndrawnPauseWhileDetachedAndCanBeReused) {
    // The Ref keeps the system alive when it leaves its parent at the end of a round, so the next
    // round can reset it.
    const Ref<ParticleSystem> system = ParticleSystem::create(
        asset("puff.plist", plist(entry("frame", png_header("dot.png")) + entry("duration", "0.2") +
                                  entry("rate", "100") + entry("life", "0.3"))));
    for (const auto type : {ParticleSystem::PositionType::Free, ParticleSystem::PositionType::Relative}) {
        system->reset();
        system->set_position_type(type);
        system->set_position(50, 50);
        // Longer than the whole effect of 0.2 + 0.3 seconds, so a clock that ran while detached
        // would leave nothing to draw below.
        run_for(1);
        scene->add_child(system);
        // Emission stops at 0.2 seconds, but particles born shortly before that are still alive at
        // 0.3.
        run_for(0.3f);
        EXPECT_FALSE(system->is_active());
        system->set_x(200);
        // The first vertex lies 5 points left of its particle's centre. Free particles stay where
        // they were born, at 50, while relative ones follow the system to 200.
        EXPECT_NEAR(drawn().vertices().front().position.x, type == ParticleSystem::PositionType::Free ? 45 : 195, 0.01);
        // At 0.55 seconds the last particle is gone and the system has detached itself.
        run_for(0.25f);
        EXPECT_EQ(system->parent(), nullptr);
    }
}

TEST_F(Assets, ALabelShowsPercentSignsAsTheyStand) {
    png_header("page.png");
    // A text used as a printf format would lose or change these characters. The font has no s or
    // n, yet each still counts as a glyph.
    Label* label = Label::create("%s%n%%", asset("font.fnt", FONT));
    ASSERT_EQ(label->glyph_count(), 6);
    EXPECT_EQ(label->character(1), U's');
    EXPECT_EQ(label->text(), "%s%n%%");
    EXPECT_TRUE(harness::logged("no glyph U+0073"));
}

TEST_F(Assets, ParticlesBlendAsTheirFileSaysAndLeaveTheGamesDrawsAlone) {
    const std::string dot = png_header("dot.png");
    // The same seed is set again in each round, so the three numbers drawn after the particles
    // have run match only if the particles took none from std::rand.
    std::srand(11);
    const std::array first_draws{std::rand(), std::rand(), std::rand()};
    for (const bool additive : {false, true}) {
        std::srand(11);
        const std::string recipe = entry("frame", dot) + entry("rate", "100") + entry("angle", "0 180") +
                                   entry("speed", "50 20") + (additive ? "<key>additive</key><true/>" : "");
        auto* system =
            scene->add_child(ParticleSystem::create(asset(additive ? "glow.plist" : "smoke.plist", plist(recipe))));
        system->set_position(200, 100);
        run_for(0.5f);
        EXPECT_EQ((std::array{std::rand(), std::rand(), std::rand()}), first_draws);
        const Canvas& canvas = drawn();
        ASSERT_FALSE(canvas.vertices().empty());
        // With premultiplied colours, an alpha of 0 adds light without covering what lies beneath.
        EXPECT_EQ(canvas.vertices().front().paint.a == 0, additive);
        EXPECT_GT(canvas.vertices().front().paint.r, 0);
        system->remove_from_parent();
    }
}

TEST_F(Assets, AStreakTrailsItsHeadInAdditiveJointsAndFadesAway) {
    // A step of 5 is under the spacing of 8 and two steps are over it, hence a joint at every 10
    // points. Six joints make five pieces of four vertices, and the width of 6 puts the edges 3
    // points either side of the path.
    auto* streak = scene->add_child(MotionStreak::create(0.5f, 8, 6, RED, png_header("streak.png")));
    ASSERT_NE(streak, nullptr);
    // Five points a frame, so a joint every other frame: at x 100, 110, ... 150.
    for (int i = 0; i <= 10; ++i) {
        streak->move_head({100 + i * 5, 100});
        step();
    }
    const Canvas& canvas = drawn();
    ASSERT_EQ(canvas.vertices().size(), 5u * 4);
    EXPECT_EQ(canvas.vertices().front().position.x, 100);
    EXPECT_EQ(canvas.vertices().back().position.x, 150);
    for (const Vertex& vertex : canvas.vertices()) {
        EXPECT_NEAR(std::abs(vertex.position.y - 100), 3, 0.01);
        EXPECT_THAT((std::array{vertex.paint.g, vertex.paint.a}), ElementsAre(0, 0));
        EXPECT_GT(vertex.paint.r, 0);
    }
    run_for(0.5f);
    EXPECT_TRUE(drawn().vertices().empty());
}

TEST_F(Storage, AnyTextSurvivesAKilledProcess) {
    const std::string path = files::writable_path() + "store";
    // Stored as plain data, the quote and the SQL after it must not end or alter a statement.
    const std::string key = "'); DROP TABLE data; --";
    // The length is given because the text holds a zero byte, at which a plain C string would
    // stop.
    const std::string value("a\0\xFF\"", 4);
    // The block runs in a child process. SIGKILL lets no destructor or exit handler run, so the
    // parent finds only what set had already handed over. If a call fails, the child is not killed
    // and the check fails.
    EXPECT_EXIT(
        {
            if (local_storage::open(path) && local_storage::set(key, value) && local_storage::set("empty", ""))
                std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(local_storage::open(path));
    EXPECT_EQ(local_storage::get(key), value);
    EXPECT_EQ(local_storage::get("empty"), "");
    EXPECT_EQ(local_storage::get("other"), std::nullopt);
}

TEST_F(Storage, ADamagedDatabaseIsSetAsideNotDeleted) {
    const std::string garbage(5000, 'x');
    const std::string path = asset("store", garbage);
    // Opening succeeds with a fresh store, and the old bytes move to a file beside it with
    // .damaged1 added to its name.
    ASSERT_TRUE(local_storage::open(path));
    EXPECT_ERROR(path);
    EXPECT_TRUE(local_storage::set("key", "value"));
    EXPECT_EQ(files::read(path + ".damaged1"), garbage);
}

TEST_F(Storage, PathsEndInASeparatorAndAnAbsoluteOneSkipsTheSearchPath) {
    files::set_writable_path(harness::temp_dir() + "saves");
    EXPECT_EQ(files::writable_path(), harness::temp_dir() + "saves/");
    files::set_asset_root("/games/assets");
    files::set_search_path("iphonehd");
    EXPECT_EQ(files::full_path("fonts/sans.fnt"), "/games/assets/iphonehd/fonts/sans.fnt");
    const std::string absolute = asset("note.txt", "kept");
    EXPECT_EQ(files::full_path(absolute), absolute);
    EXPECT_EQ(files::read(absolute), "kept");
    // The bare name is looked up under the asset root set above, not in the folder where the file
    // was written.
    EXPECT_EQ(files::read("note.txt"), std::nullopt);
}
