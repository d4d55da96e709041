#pragma once

#include <memory>

namespace desktop {

// The least stand-in for the game server, the cloud server and the configuration storage that lets the game run with
// no network. It listens on a loopback address of its own for as long as the object lives.
class LocalServices {
public:
    virtual ~LocalServices() = default;
};

// Points the settings at the new services and gives them a random key for this run. Null when the settings name an
// outside server, or (with a logged error) when no loopback address can be had.
[[nodiscard]] std::unique_ptr<LocalServices> start_local_services();

}  // namespace desktop
