#pragma once

#include "engine/director.h"

// The launch sets up the screen, the texts and the title scene; the title's loader does the rest.
class GameApp : public engine::Application {
public:
    ~GameApp() override;

    bool on_launch() override;
    void on_enter_background() override;
    void on_enter_foreground() override;

private:
    enum class MusicState { Unknown, Off, On };

    MusicState bg_music_stat_before_swap_out = MusicState::Unknown;
};
