#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"

namespace engine::audio {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 24;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// An effect is decoded when it first plays: a short one takes a millisecond or two, and decoded at once, all of them
// would hold megabytes of samples from the start.
struct Effect {
    bool playable = false;  // there is a device and a file
    bool decoded = false;
    Chunk chunk;  // null for what cannot be played
};

bool g_open = false;
std::map<std::string, Effect, std::less<>> g_effects;
Music g_music;
std::array<unsigned, CHANNELS> g_id_on_channel{};
unsigned g_last_id = 0;
std::function<void(std::string_view)> g_listener;

// A missing file is reported with or without a device, so that a silent test run finds it too.
bool can_load(const std::string& path) {
    if (!files::exists(path)) log("Error, the sound %s is missing", path.c_str());
    return g_open && files::exists(path);
}

template <class Sound>
Sound* checked(Sound* sound, const std::string& path) {
    if (!sound) log("Error, cannot load the sound %s: %s", path.c_str(), Mix_GetError());
    return sound;
}

// Looks for the file once, so that a missing one is logged once.
Effect& known_effect(std::string_view file) {
    auto found = g_effects.find(file);
    if (found == g_effects.end())
        found = g_effects.emplace(file, Effect{.playable = can_load(files::full_path(file))}).first;
    return found->second;
}

Mix_Chunk* effect(std::string_view file) {
    Effect& known = known_effect(file);
    if (known.playable && !std::exchange(known.decoded, true)) {
        const std::string path = files::full_path(file);
        known.chunk.reset(checked(Mix_LoadWAV(path.c_str()), path));
    }
    return known.chunk.get();
}

int mixer_volume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

}  // namespace

bool open_device() {
    g_open = Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0;
    if (g_open) {
        Mix_AllocateChannels(CHANNELS);
    } else {
        log("Warning, no audio device, playing in silence: %s", Mix_GetError());
    }
    return g_open;
}

void close_device() {
    g_music.reset();
    g_effects.clear();
    if (std::exchange(g_open, false)) Mix_CloseAudio();
}

void preload_effect(std::string_view file) { known_effect(file); }

unsigned play_effect(std::string_view file) {
    if (g_listener) g_listener(file);
    ++g_last_id;
    if (Mix_Chunk* chunk = effect(file)) {
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) g_id_on_channel.at(channel) = g_last_id;
    }
    return g_last_id;
}

void stop_effect(unsigned id) {
    for (int channel = 0; g_open && channel < CHANNELS; ++channel) {
        if (g_id_on_channel.at(channel) == id) Mix_HaltChannel(channel);
    }
}

void play_music(std::string_view file, bool loop) {
    if (g_listener) g_listener(file);
    const std::string path = files::full_path(file);
    g_music.reset(can_load(path) ? checked(Mix_LoadMUS(path.c_str()), path) : nullptr);
    if (g_music) Mix_PlayMusic(g_music.get(), loop ? -1 : 1);
}

void stop_music() { g_music.reset(); }

void set_effects_volume(float volume) {
    if (g_open) Mix_Volume(-1, mixer_volume(volume));
}

void set_music_volume(float volume) {
    if (g_open) Mix_VolumeMusic(mixer_volume(volume));
}

void set_listener(std::function<void(std::string_view)> listener) { g_listener = std::move(listener); }

}  // namespace engine::audio
