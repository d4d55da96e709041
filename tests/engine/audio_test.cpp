/*
 * Plays good, damaged and missing sound files on a silent device and counts the log lines, which
 * shows when a file is checked, when it is decoded, and that each failure is reported once.
 */
#include "engine/audio.h"

#include <cstdlib>

#include "support/expect.h"

namespace {

// SDL's silent driver is a device, so the mixer decodes as it would with sound.
struct SilentDevice : testing::Test {
    SilentDevice() {
        // Set before the device is opened, because SDL picks its driver then.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        opened = engine::audio::open_device();
    }
    ~SilentDevice() override { engine::audio::close_device(); }

    // Kept for the test to assert, as a constructor cannot use ASSERT_TRUE.
    bool opened = false;
};

TEST_F(SilentDevice, AnEffectIsDecodedWhenItFirstPlays) {
    ASSERT_TRUE(opened);
    const std::string damaged = harness::temp_dir() + "damaged.ogg";
    harness::write_file(damaged, "OggS, and then nothing");
    engine::audio::preload_effect(damaged);
    engine::audio::preload_effect("sound/android/buttonclick.ogg");
    engine::audio::preload_effect("sound/android/missing.ogg");
    EXPECT_ERROR("sound/android/missing.ogg is missing");
    // Preloading reports a missing file but has not yet tried to decode the damaged one.
    EXPECT_FALSE(harness::logged("cannot load"));

    engine::audio::play_effect(damaged);
    engine::audio::play_effect(damaged);
    engine::audio::play_effect("sound/android/missing.ogg");
    engine::audio::play_effect("sound/android/buttonclick.ogg");
    EXPECT_EQ(harness::count_log("cannot load the sound"), 1);
    EXPECT_ERROR("cannot load the sound " + damaged);
    EXPECT_EQ(harness::count_log("is missing"), 1);
}

}  // namespace
