/*
 * Tests a command-line baker end to end by running it as a separate process and reading only what
 * it leaves on disk. The fixture gives each test a fresh temporary folder, where a test writes
 * sources under "in", bakes, then reads "out", "cache" and the captured "log". Pictures are
 * checked by byte comparison with a plainer drawing of the same shapes, so no reference images are
 * stored. The other checks cover repeatable output, reuse of cached work, the job count and error
 * messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Paths here are relative to "in". Tests write just the sources they need, so a bake must still
// succeed when, say, the sheet folder or words.txt is absent.
constexpr const char* MANIFEST = R"(<assets>
    <sheet from="sheet" to="sheet.plist"/>
    <pictures from="art"/>
    <sounds from="sounds" soundfont="/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"/>
    <font to="font.fnt" texts="words.txt" line="30" base="24" outline="1">
      <face pattern="Noto Sans CJK SC:bold" size="20"/>
    </font>
  </assets>)";

// Runs the real baker on a small source tree.
class Baker : public testing::Test {
protected:
    // mkdtemp replaces the trailing XXXXXX in place, so it needs the writable buffer from data(),
    // and root_ can be set only after the call. A failed assertion here skips the test body.
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "kelvarion-baker-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        put("bake.xml", MANIFEST);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Overwrites an existing source. The stream is a temporary, so the file is flushed and closed
    // before the next statement can start a bake.
    void put(const std::string& source, const std::string& text) {
        fs::create_directories((root_ / "in" / source).parent_path());
        std::ofstream(root_ / "in" / source) << text;
    }

    // A missing file reads as an empty string, so comparing two absent files would pass. An
    // absolute path replaces root_ when joined, which lets tree() pass its entries straight in.
    std::string get(const std::string& path) const {
        std::ostringstream bytes;
        bytes << std::ifstream(root_ / path).rdbuf();
        return bytes.str();
    }

    // Keys are bare file names, so two files of the same name in different subfolders would count
    // as one. Throws if the folder does not exist.
    std::map<std::string, std::string> tree(const std::string& folder) const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_ / folder)) {
            if (entry.is_regular_file()) files[entry.path().filename()] = get(entry.path());
        }
        return files;
    }

    testing::AssertionResult bake(const std::string& flags = "") const {
        // The baker has to sit in the same directory as the running test binary, whatever the
        // working directory is.
        const fs::path baker = fs::read_symlink("/proc/self/exe").parent_path() / "kelvarion_baker";
        // The shell splits flags, as they are unquoted. Each run truncates log, so it holds the
        // messages of the latest bake only.
        const std::string command =
            "cd '" + root_.string() + "' && '" + baker.string() + "' bake in cache out " + flags + " 2>log";
        if (std::system(command.c_str()) == 0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << get("log");
    }

    fs::path root_;
};

TEST_F(Baker, NotationGivesWhatPlainSvgGives) {
    // The template's height {h/4} must come to 2 in the 8 by 8 figure below, the height both plain
    // rectangles have.
    put("kit/parts.svg", R"(<svg><defs><rect id="dot" width="1" height="1"/>
        <template id="bar" length="2"><rect class="a" width="{length}" height="{h/4}"/></template></defs></svg>)");
    // Defines "dot" again, nearer to the figure and twice as large. The 2 by 2 squares in
    // plain_strike show that this one must win over the shared kit.
    put("art/kit/parts.svg", R"(<svg><defs><rect id="dot" width="2" height="2"/></defs></svg>)");
    put("art/kit/red.css", ".a{fill:red}");
    // Worked through, pose 0 gives a bar length of 1 + (0 + 1) * 2 = 3 and no dots. Pose 1 gives 1
    // + (1 + 1) * 2 = 5, filled red by the stylesheet, with dots at x = 0 and x = 4.
    put("art/figure.svg", R"(<svg width="8" height="8" pose="0">
        <frame name="idle"/><frame name="strike" styles="red" pose="1"/>
        <use href="#bar" x="1" length="{1 + (pose + 1) * 2}"/>
        <use href="#dot" if="pose = 1" repeat="2" x="{i * 4}" y="5"/></svg>)");
    put("art/plain.svg", R"(<album>
        <svg id="plain_idle" width="8" height="8"><rect x="1" width="3" height="2"/></svg>
        <svg id="plain_strike" width="8" height="8">
          <rect x="1" width="5" height="2" fill="red"/><path d="M0 5h2v2H0zM4 5h2v2H4z"/></svg></album>)");
    ASSERT_TRUE(bake());
    EXPECT_EQ(get("out/idle.png"), get("out/plain_idle.png"));
    EXPECT_EQ(get("out/strike.png"), get("out/plain_strike.png"));
    // Also rules out both pictures being missing, which would satisfy the two comparisons above.
    EXPECT_NE(get("out/idle.png"), get("out/strike.png"));
}

TEST_F(Baker, GuestsKeepTheirOwnPartsAndStyles) {
    put("art/kit/parts.svg", R"(<svg><defs><rect id="dot" class="a" width="1" height="1"/></defs></svg>)");
    put("cast/kit/parts.svg", R"(<svg><defs><rect id="dot" class="a" width="2" height="2"/></defs></svg>)");
    // The comma inside the CSS comment must not upset the splitting of the selector list, and the
    // rule inside the blue frame must override the shared red.
    put("cast/pair.svg", R"(<svg width="4" height="4"><style>/* a, b */ .b,.a{fill:red}</style>
        <frame name="red"/><frame name="blue">.a{fill:blue}</frame><use href="#dot"/></svg>)");
    // The host's own dot stays 1 by 1 and unfilled by the guests' rules, although it shares their
    // id and class. Each guest draws the 2 by 2 dot from the kit beside its own file.
    put("art/host.svg", R"(<svg width="8" height="8"><use href="#dot" y="6"/>
        <guest from="../cast/pair.svg" frame="red"/>
        <g transform='translate(4 0)'><guest from="../cast/pair.svg" frame="blue"/></g></svg>)");
    put("art/plain.svg", R"(<svg width="8" height="8">
        <path d="M0 6h1v1H0z"/><path d="M0 0h2v2H0z" fill="red"/><path d="M4 0h2v2H4z" fill="blue"/></svg>)");
    ASSERT_TRUE(bake());
    EXPECT_EQ(get("out/host.png"), get("out/plain.png"));
}

TEST_F(Baker, BakesEveryKindToTheSameBytesEachTime) {
    put("sheet/wide.svg", R"(<svg width="30" height="7"><circle r="9"/></svg>)");
    put("words.txt", "剑\r\n");
    put("sounds/tunes.abc", "X:1\nT:other\nK:C\nz\nX:2\nT:call\nL:1/8\nK:C\nCEG\n");
    // One recipe with two names must yield two identical files. The score picks its tune by title,
    // here the second in tunes.abc. Noise is included because it would differ between bakes unless
    // its generation is repeatable.
    put("sounds/all.sox", "sound call echo\n synth 0.1 whitenoise gain -12 # hiss\n score tunes.abc:call\n loop 1\n");
    ASSERT_TRUE(bake());

    // The packed position is left open; only the 30 by 7 size is fixed, even though the circle
    // reaches beyond it.
    EXPECT_TRUE(std::regex_search(get("out/sheet.plist"), std::regex(R"(wide.png</key>\s*<string>\d+ \d+ 30 7<)")));
    // 21073 is the decimal code point of 剑, U+5251.
    EXPECT_NE(get("out/font.fnt").find("char id=21073 "), std::string::npos);
    EXPECT_NE(get("out/font.fnt").find("chars count=96\n"), std::string::npos);
    EXPECT_TRUE(get("out/call.ogg").starts_with("OggS"));
    EXPECT_EQ(get("out/call.ogg"), get("out/echo.ogg"));

    const auto first = tree("out");
    // With the cache gone too, the second bake has to redo all the work instead of copying earlier
    // results.
    fs::remove_all(root_ / "cache");
    fs::remove_all(root_ / "out");
    ASSERT_TRUE(bake());
    EXPECT_TRUE(tree("out") == first);
}

TEST_F(Baker, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    put("kit/parts.svg", R"(<svg><defs><circle id="a" r="2"/><circle id="b" r="3"/></defs></svg>)");
    put("art/a.svg", R"(<svg width="8" height="8"><use href="#a"/></svg>)");
    put("art/b.svg", R"(<svg width="8" height="8"><use href="#b"/></svg>)");
    ASSERT_TRUE(bake());
    const std::string old_a = get("out/a.png");
    const std::size_t bakes = tree("cache").size();

    put("kit/parts.svg", R"(<svg><defs><circle id="a" r="5"/><circle id="b" r="3"/></defs></svg>)");
    ASSERT_TRUE(bake());
    // Both pictures use the same kit file, but only "a" changed, so exactly one entry is added.
    // The old entry for a.png stays, and b.png must not be baked again.
    EXPECT_EQ(tree("cache").size(), bakes + 1);
    EXPECT_NE(get("out/a.png"), old_a);

    fs::remove(root_ / "in/art/b.svg");
    // A file the baker did not write must survive the clean-up that removes b.png.
    std::ofstream(root_ / "out/notes.txt") << "mine";
    ASSERT_TRUE(bake());
    EXPECT_FALSE(fs::exists(root_ / "out/b.png"));
    EXPECT_EQ(get("out/notes.txt"), "mine");
}

// The build passes the number of files to work on at a time, 0 for one a core, and each count bakes the same bytes.
TEST_F(Baker, TakesItsJobCountFromTheBuild) {
    put("kit/parts.svg", R"(<svg><defs><circle id="dot" r="2"/></defs></svg>)");
    for (const char* name : {"a", "b", "c"})
        put("art/" + std::string(name) + ".svg", R"(<svg width="8" height="8"><use href="#dot"/></svg>)");
    ASSERT_TRUE(bake("--jobs=1"));
    const auto first = tree("out");
    // Without this, two bakes that produced no pictures would compare as equal below.
    for (const char* picture : {"a.png", "b.png", "c.png"}) EXPECT_TRUE(first.contains(picture)) << picture;
    for (const char* jobs : {"--jobs=0", "--jobs=3"}) {
        fs::remove_all(root_ / "cache");
        fs::remove_all(root_ / "out");
        ASSERT_TRUE(bake(jobs));
        EXPECT_TRUE(tree("out") == first) << jobs;
    }
    for (const char* jobs : {"--jobs=", "--jobs=-1", "--jobs=two"}) {
        EXPECT_FALSE(bake(jobs));
        EXPECT_NE(get("log").find(std::string("whole number from 0 up, not ") + jobs), std::string::npos) << get("log");
    }
}

TEST_F(Baker, FailsNamingTheFileAndTheFault) {
    // Each fault is a substring expected in the log. For instance, the unclosed g is on the second
    // line, hence "x.svg:2:". A picture without frames answers to its file name, so frame "x" is
    // found and fails for having guests, while "gone" fails at the lookup.
    const struct {
        const char* file;
        const char* text;
        const char* fault;
    } cases[] = {
        {"art/x.svg", "<svg width='8' height='8'>\n<g></svg>", "x.svg:2:"},
        {"art/x.svg", "<svg width='8' height='8'><use href='#gone'/></svg>", "#gone is not defined"},
        {"art/x.svg", "<svg width='8' height='8'><style>.a{fill:url(#gone)}</style></svg>", "#gone is not defined"},
        {"art/x.svg", "<svg width='8' height='8' styles='gone'/>", "no stylesheet"},
        {"art/x.svg", "<svg width='8' height='8'><circle r='{gone}'/></svg>", "\"gone\" is neither"},
        {"art/x.svg", "<svg width='8' height='8'><frame name='a'/><frame name='a'/></svg>", "a.png is also in"},
        {"art/x.svg",
         "<svg width='8' height='8'><defs><template id='t'><use href='#t'/></template></defs><use href='#t'/></svg>",
         "contains itself"},
        {"art/x.svg", "<svg width='8' height='8'><guest from='x.svg' frame='gone'/></svg>", "has no frame gone"},
        {"art/x.svg", "<svg width='8' height='8'><guest from='x.svg' frame='x'/></svg>", "guests of its own"},
        {"sounds/x.sox", "sound x\n hum\n", "x.sox:2:"},
        {"sounds/x.sox", "sound x\n synth 0.1 sine 440 gain 12\n", "clipped"},
        {"words.txt", "\xff", "not UTF-8"},
    };
    for (const auto& broken : cases) {
        put(broken.file, broken.text);
        EXPECT_FALSE(bake()) << broken.text;
        EXPECT_NE(get("log").find(broken.file), std::string::npos) << get("log");
        EXPECT_NE(get("log").find(broken.fault), std::string::npos) << get("log");
        // Removing the broken source keeps its fault from showing up in the next case.
        fs::remove(root_ / "in" / broken.file);
    }
}

}  // namespace
