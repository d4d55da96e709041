#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/bridge/bridge.h"

namespace desktop {

// What only a host with a window can do. A page, notice or restart hook left empty does nothing; music left without
// a hook goes to the engine's player.
struct HostHooks {
    std::function<void(const std::string& address)> open_page;
    std::function<void(const std::string& text)> show_notice;
    std::function<void(const std::string& file, bool loops)> play_music;
    // The game is ending so that it can start again.
    std::function<void()> restart;
};

// Where the device id is kept, in the writable directory.
inline constexpr const char* DEVICE_ID_FILE = "device_id";

// The desktop's answers to the bridge: music, pages, notices, a device id, the account, the archive folder and the
// restart.
std::shared_ptr<Platform> make_platform(HostHooks hooks = {});

}  // namespace desktop
