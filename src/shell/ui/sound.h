#pragma once

enum sound_type : int {
    SOUND_NONE = 0,

    // Music, played by the platform side.
    SOUND_GRAVELOR_BG = 1,  // The menus and an ordinary battle.
    SOUND_KEYCOMING = 2,
    SOUND_VICTORY = 3,
    SOUND_LOST = 4,

    // Effects, played by the engine.
    SOUND_CRASH = 5,
    SOUND_WALK = 6,
    SOUND_FIRE = 7,
    SOUND_DRAGONFIRE = 8,
    SOUND_ARROW = 9,
    SOUND_FAKE = 10,
    SOUND_HOLYLIGHT = 11,
    SOUND_BUTTONCLICK = 12,
    SOUND_ACTSELECT = 13,
    SOUND_SWORD = 14,
    SOUND_FORK = 15,
    SOUND_ICEBALL = 16,
    SOUND_BLACKBALL = 17,
    SOUND_LIGHTNING = 18,
    SOUND_LIGHTNING_S = 19,
    SOUND_THUNDER = 20,
    SOUND_SHIELD = 21,
    SOUND_EXPLOSION = 22,
    SOUND_BOOMERANG = 23,
    SOUND_FLYAXE = 24,
    SOUND_MISS = 25,
    SOUND_FLAME = 26,
    SOUND_FIRE_S = 27,
    SOUND_ICEBALL_S = 28,
    SOUND_PLAGUE_S = 29,
    SOUND_IDLEPOINTER = 30,
    SOUND_ROCKTOUCHBEGIN = 31,
    SOUND_ROCKTOUCHEND = 32,
    SOUND_GOLDEF = 33,
    SOUND_GOLDIN = 34,
    SOUND_GEMEF = 35,
    SOUND_ICEWIND = 36,
    SOUND_EQUP = 37,
    SOUND_TIPS = 38,
    SOUND_FORCESLIGHT = 39,
    SOUND_REIKI = 40,
    SOUND_THROWGEM = 41,
    SOUND_TABCLOSE = 42,

    SOUND_TYPE_COUNT
};

// What the play calls return when nothing was played.
constexpr unsigned NO_EFFECT_ID = ~0U;

// The music last asked for. It is remembered while music is off, so that switching it on resumes it.
extern int g_cur_music;
// Seconds since a unit last spoke. The scenes in which units speak add their frame time to it.
extern float g_speak_idle_time;

void init_effect_and_music();
void pre_load_effect_and_music();
const char* get_file_name_by_sound_type(int type);

// A type plays at most once in a frame, so that many hits landing together sound once.
unsigned play_effect(int type);
void play_button_effect();
void play_act_select_effect();
unsigned play_effect_speak_file(const char* file);
void stop_effect(unsigned id);

// The launch sound and the hit sound of a projectile kind, or SOUND_NONE.
int get_effect1_filename(int kind);
int get_effect2_filename(int kind);

int sound_type_to_android_music_type(int type);
void play_music(int type);
void play_music_noloop(int type);
void stop_music();
// Leaves the music alone when it is the one already playing.
void change_music(int type);

// The player's switches; both store the new setting.
void set_music_enable(bool on);
void set_effect_enable(bool on);
bool get_music_enabled();
bool get_effect_enabled();
// Applies the stored settings without storing them again.
void reset_music_and_effect_stat(int music_off, int effect_off);

void play_rock_speak(int unit_type);
// Stays silent when a unit spoke a moment ago.
void try_to_play_rock_speak(int unit_type);
