// Sound effects and music by asset name. Without a device every call works, in silence.
#pragma once

#include <functional>
#include <string_view>

namespace engine::audio {

bool open_device();
void close_device();

// Looks for the file, and logs it when it is missing. Its samples are decoded when it first plays.
void preload_effect(std::string_view file);
// Returns the id that stops it again.
unsigned play_effect(std::string_view file);
void stop_effect(unsigned id);

void play_music(std::string_view file, bool loop);
void stop_music();

// 0 to 1.
void set_effects_volume(float volume);
void set_music_volume(float volume);

// Is told of every effect and piece of music that starts, device or none.
void set_listener(std::function<void(std::string_view file)> listener);

}  // namespace engine::audio
