/*
 * Records what the sound code sends out, effects through an audio listener and music through a
 * fake platform, and compares it with the calls made. Switches, frame number and idle time are
 * globals that the tests set first.
 */
#include "shell/ui/sound.h"

#include "engine/audio.h"
#include "services/bridge/bridge.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"
#include "shell/ui/screen.h"
#include "support/expect.h"

using testing::ElementsAre;

namespace {

constexpr int STOP = -1;

// Plays and stops go into one list, so their order can be checked too. The low id is answered
// through nativeCall before call returns.
struct Jukebox : Platform {
    std::vector<int> requests;

    int call(int operation, int argument, const char*) override {
        if (operation == JFUNC_PLAY_MUSIC) requests.push_back(argument);
        if (operation == JFUNC_STOP_MUSIC) requests.push_back(STOP);
        if (operation == JFUNC_GET_LOW_ID) nativeCall(NCALL_PUT_LOW_ID, 0, "device");
        return 0;
    }
};

}  // namespace

TEST(Sound, AnEffectPlaysOnceInAFrameAndNotAtAllWhenOff) {
    std::vector<std::string> heard;
    engine::audio::set_listener([&heard](std::string_view file) { heard.emplace_back(file); });
    // This number stands for the current frame. A repeat under the same number is refused, but a
    // different sound still plays.
    g_n_fps = 1;
    play_effect(SOUND_FIRE);
    EXPECT_EQ(play_effect(SOUND_FIRE), NO_EFFECT_ID);
    play_effect(SOUND_TABCLOSE);

    ++g_n_fps;
    reset_music_and_effect_stat(0, 1);
    play_effect(SOUND_FIRE);
    play_effect_speak_file("voice.ogg");
    reset_music_and_effect_stat(0, 0);
    play_effect(SOUND_FIRE);
    // The range is checked even while effects are off, so the error is still logged.
    play_effect(SOUND_TYPE_COUNT);

    EXPECT_ERROR("play_effect param out of range");
    EXPECT_THAT(heard, ElementsAre("sound/android/fire.ogg", "sound/android/tabclose.ogg", "sound/android/fire.ogg"));
}

TEST(Sound, MusicAskedForWhileOffResumesWhenSwitchedOn) {
    const auto jukebox = std::make_shared<Jukebox>();
    install_platform(jukebox);
    init_db();

    play_music(SOUND_GRAVELOR_BG);
    // Changing to the music already playing sends nothing, whereas a real change sends a stop and
    // then a play.
    change_music(SOUND_GRAVELOR_BG);
    change_music(SOUND_VICTORY);
    set_music_enable(false);
    EXPECT_EQ(g_music_disabled, 1);
    play_music(SOUND_KEYCOMING);
    // This sound has no music type, so it logs errors and does not replace the music remembered
    // from the call before, which is what starts on switching on.
    play_music(SOUND_CRASH);
    set_music_enable(true);
    EXPECT_EQ(g_music_disabled, 0);

    EXPECT_ERROR("sound_type_to_android_music_type");
    EXPECT_ERROR("android_music_type is -1");
    EXPECT_THAT(jukebox->requests,
                ElementsAre(PLATFORM_MUSIC_MENUS, STOP, PLATFORM_MUSIC_VICTORY, STOP, PLATFORM_MUSIC_KEY_UNIT));
}

TEST(Sound, UnitsKeepAPauseBetweenSpeeches) {
    // The pause needed lies between 4.1 and 4.2, and speaking sets the idle time back to 0.
    g_speak_idle_time = 4.1f;
    try_to_play_rock_speak(1);
    EXPECT_FALSE(harness::logged("do speak"));
    g_speak_idle_time = 4.2f;
    try_to_play_rock_speak(1);
    EXPECT_TRUE(harness::logged("do speak"));
    EXPECT_EQ(g_speak_idle_time, 0);
}
