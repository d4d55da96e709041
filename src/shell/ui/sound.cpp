/*
 * Plays effects through the engine and music through the platform bridge, under two separate
 * switches. An effect must pass its switch, the type range and the once-per-frame test before it
 * reaches the engine. A music request is first remembered in g_cur_music and goes to the bridge
 * only while music is on. That memory lets change_music skip a repeated request and
 * set_music_enable resume the last piece.
 */
#include "shell/ui/sound.h"

#include <array>
#include <cstdint>

#include "battle/rules/ufo.h"
#include "battle/rules/unit_kinds.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "services/bridge/bridge.h"
#include "services/storage/stored_values.h"
#include "shell/ui/screen.h"
#include "units/unit_types.h"

int g_cur_music = SOUND_NONE;
float g_speak_idle_time = 0;

namespace {

constexpr float SPEECH_GAP_SECONDS = 4.2f;

// By sound_type.
constexpr std::array<const char*, SOUND_TYPE_COUNT> g_sound_files{
    nullptr,
    "sound/android/gravelor_bg11_26.ogg",
    "sound/android/keycoming11_26.ogg",
    "sound/android/victory11_26.ogg",
    "sound/android/lost11_26.ogg",
    "sound/android/crash.ogg",
    "sound/android/walk.ogg",
    "sound/android/fire.ogg",
    "sound/android/dragonfire.ogg",
    "sound/android/arrow.ogg",
    "sound/android/fake.ogg",
    "sound/android/holylight.ogg",
    "sound/android/buttonclick.ogg",
    "sound/android/actselect.ogg",
    "sound/android/sword.ogg",
    "sound/android/fork.ogg",
    "sound/android/iceball.ogg",
    "sound/android/blackball.ogg",
    "sound/android/lightning.ogg",
    "sound/android/lightning_s.ogg",
    "sound/android/thunder.ogg",
    "sound/android/shield.ogg",
    "sound/android/explosion.ogg",
    "sound/android/boomerang.ogg",
    "sound/android/flyaxe.ogg",
    "sound/android/miss.ogg",
    "sound/android/flame.ogg",
    "sound/android/fire_s.ogg",
    "sound/android/iceball_s.ogg",
    "sound/android/plague_s.ogg",
    "sound/android/idlepointer.ogg",
    "sound/android/rocktouchbegin.ogg",
    "sound/android/rocktouchend.ogg",
    "sound/android/goldef.ogg",
    "sound/android/goldin.ogg",
    "sound/android/gemef.ogg",
    "sound/android/icewind.ogg",
    "sound/android/equp.ogg",
    "sound/android/tips.ogg",
    "sound/android/forceslight.ogg",
    "sound/android/reiki.ogg",
    "sound/android/throwgem.ogg",
    "sound/android/tabclose.ogg",
};

// The value of g_n_fps at which each type was last played.
std::array<std::uint64_t, SOUND_TYPE_COUNT> last_played_frame{};
bool music_enabled = true;
bool effect_enabled = true;

// Leaves out SOUND_NONE, whose table entry is null.
bool is_sound_type(int type) { return type > SOUND_NONE && type < SOUND_TYPE_COUNT; }

}  // namespace

void init_effect_and_music() {
    engine::audio::set_music_volume(0.2f);
    engine::audio::set_effects_volume(0.5f);
}

void pre_load_effect_and_music() {
    // Starts at the first effect, because types 1 to 4 are music and go through the bridge.
    for (int type = SOUND_CRASH; type < SOUND_TYPE_COUNT; ++type) engine::audio::preload_effect(g_sound_files[type]);
}

const char* get_file_name_by_sound_type(int type) {
    if (is_sound_type(type)) return g_sound_files[type];
    engine::log("### Error, play_effect param out of range\n");
    return nullptr;
}

unsigned play_effect(int type) {
    if (!effect_enabled) return NO_EFFECT_ID;
    if (!is_sound_type(type)) {
        engine::log("Error, play_effect param out of range\n");
        return NO_EFFECT_ID;
    }
    // If three hits ask for SOUND_FIRE in frame 120, the first plays and the other two get
    // NO_EFFECT_ID. SOUND_ARROW can still play in that frame, and SOUND_FIRE again in frame 121.
    if (last_played_frame[type] == g_n_fps) return NO_EFFECT_ID;
    last_played_frame[type] = g_n_fps;
    return engine::audio::play_effect(g_sound_files[type]);
}

void play_button_effect() { play_effect(SOUND_BUTTONCLICK); }

void play_act_select_effect() { play_effect(SOUND_ACTSELECT); }

// Speech files have no entry in last_played_frame, so the once-per-frame limit does not apply to
// them.
unsigned play_effect_speak_file(const char* file) {
    if (!effect_enabled) return NO_EFFECT_ID;
    if (!file) {
        engine::log("Error, play_effect_speak_file filename is NULL\n");
        return NO_EFFECT_ID;
    }
    return engine::audio::play_effect(file);
}

void stop_effect(unsigned id) { engine::audio::stop_effect(id); }

// None of the kinds named here is named in get_effect2_filename, so a kind added to one of them
// gets SOUND_NONE from the other until it is listed there too.
int get_effect1_filename(int kind) {
    switch (kind) {
        case UFO_DRAGONFIRE:
        case UFO_DRAGONICE: return SOUND_DRAGONFIRE;
        case UFO_ARROW: return SOUND_ARROW;
        case UFO_GUINEVERECAST: return SOUND_REIKI;
        case UFO_FLAME: return SOUND_FLAME;
        case UFO_FAKE_LIGHTNING: return SOUND_LIGHTNING;
        default: return SOUND_NONE;
    }
}

// Kinds that share a sound also share its limit in play_effect: a UFO_FIRE and a UFO_BIGFIRE hit
// in the same frame sound once.
int get_effect2_filename(int kind) {
    switch (kind) {
        case UFO_FIRE:
        case UFO_BIGFIRE: return SOUND_FIRE;
        case UFO_BIGICE:
        case UFO_TOWERICE: return SOUND_ICEWIND;
        case UFO_FIRE_S:
        case UFO_FIRE_S2: return SOUND_FIRE_S;
        case UFO_ICEBALL_S: return SOUND_ICEBALL_S;
        case UFO_ICEBALL: return SOUND_ICEBALL;
        case UFO_BLACKBALL: return SOUND_BLACKBALL;
        case UFO_FLAMEBALL: return SOUND_FLAME;
        case UFO_FAIRYBALL:
        case UFO_PLAGUE_S:
        case UFO_PLAGUE_DEATH:
        case UFO_PLAGUE_VAMPIRE: return SOUND_PLAGUE_S;
        case UFO_BIGCURELIGHT:
        case UFO_HOLYLIGHT: return SOUND_HOLYLIGHT;
        case UFO_EXPLOSION:
        case UFO_EXPLOSION2:
        case UFO_EXPLOSION3:
        case UFO_EXPLOSION4: return SOUND_EXPLOSION;
        case UFO_ARROW2:
        case UFO_FAKE_PHY:
        case UFO_FAKE_PHY2:
        case UFO_FAKE_MAGIC: return SOUND_FAKE;
        default: return SOUND_NONE;
    }
}

// Only the four music types have a platform number. An effect type gives -1, which play_music
// takes as a refusal.
int sound_type_to_android_music_type(int type) {
    switch (type) {
        case SOUND_GRAVELOR_BG: return PLATFORM_MUSIC_MENUS;
        case SOUND_KEYCOMING: return PLATFORM_MUSIC_KEY_UNIT;
        case SOUND_VICTORY: return PLATFORM_MUSIC_VICTORY;
        case SOUND_LOST: return PLATFORM_MUSIC_LOST;
        default: engine::log("Error, sound_type_to_android_music_type param out of rang\n"); return -1;
    }
}

void play_music(int type) {
    if (!is_sound_type(type)) {
        engine::log("Error, play_music param out of range\n");
        return;
    }
    // A type can pass the range test and still be refused here, as SOUND_CRASH is.
    const int music = sound_type_to_android_music_type(type);
    if (music < 0) {
        engine::log("Error, play_music android_music_type is -1\n");
        return;
    }
    // Remembered before the switch is tested, so that a piece asked for while music is off starts
    // when it is switched on. A refused type never gets this far and leaves the old value.
    g_cur_music = type;
    if (music_enabled) C_J_func(JFUNC_PLAY_MUSIC, music, "");
}

// The platform knows which pieces loop.
void play_music_noloop(int type) { play_music(type); }

// Keeps g_cur_music, which set_music_enable needs to resume the piece. To start the same piece
// again after a stop, call play_music, since change_music returns early for it.
void stop_music() { C_J_func(JFUNC_STOP_MUSIC, 0, ""); }

void change_music(int type) {
    if (!is_sound_type(type)) {
        engine::log("Error, change_music param out of range\n");
        return;
    }
    if (type == g_cur_music) {
        engine::log("change_muisc ,no need\n");
        return;
    }
    engine::log("change to new music\n");
    stop_music();
    play_music(type);
}

void set_music_enable(bool on) {
    // Switching on twice therefore neither restarts the piece nor stores the setting again.
    if (music_enabled == on) return;
    // Must be set before play_music runs below, because that call reads it.
    music_enabled = on;
    if (!on) {
        stop_music();
    } else if (g_cur_music != SOUND_NONE) {
        play_music(g_cur_music);
    }
    // The stored value counts the other way round: 1 means off, as reset_music_and_effect_stat
    // expects.
    update_music_info(on ? 0 : 1);
}

// Affects later effects only; one that is already sounding is not stopped.
void set_effect_enable(bool on) {
    effect_enabled = on;
    update_effect_info(on ? 0 : 1);
}

bool get_music_enabled() { return music_enabled; }

bool get_effect_enabled() { return effect_enabled; }

// Only the value 1 switches off; any other leaves the sound on. Nothing is sent to the bridge, so
// music that is already playing goes on.
void reset_music_and_effect_stat(int music_off, int effect_off) {
    music_enabled = music_off != 1;
    effect_enabled = effect_off != 1;
}

void play_rock_speak(int unit_type) {
    if (!is_valid_rock_type(unit_type)) {
        engine::log("Error. play_rock_speak, r_type out of range\n");
        return;
    }
    // A null file is passed over quietly here, where play_effect_speak_file would log it as an
    // error.
    if (const char* file = get_rock_speak(unit_type)) play_effect_speak_file(file);
}

void try_to_play_rock_speak(int unit_type) {
    engine::log("g_speak_idle_time=%f\n", g_speak_idle_time);
    // At 4.1 seconds the unit stays silent; at 4.2 it may speak.
    if (g_speak_idle_time < SPEECH_GAP_SECONDS) {
        engine::log("do not speak\n");
        return;
    }
    // The gap starts over even when nothing is heard, for instance with effects switched off.
    g_speak_idle_time = 0;
    engine::log("do speak\n");
    play_rock_speak(unit_type);
}
