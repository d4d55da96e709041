// What the tests of the services share.
#pragma once

#include <filesystem>

#include "engine/clock.h"
#include "services/bridge/bridge.h"
#include "services/storage/files.h"
#include "services/storage/stored_values.h"
#include "support/expect.h"

namespace fixtures {

// The tests' local time is UTC.
inline void set_clock(int year, int month, int day, int hour = 12, int min = 0, int sec = 0) {
    std::tm parts{.tm_sec = sec, .tm_min = min, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1};
    parts.tm_year = year - 1900;
    engine::set_wall_clock(timegm(&parts));
}

// The store as after the first loading step, on a device with this id and without a game.
inline void open_store(const std::string& device_id = "first device") {
    struct Device : Platform {
        int call(int operation, int, const char*) override {
            if (operation == JFUNC_GET_LOW_ID) nativeCall(NCALL_PUT_LOW_ID, 0, id.c_str());
            if (operation == JFUNC_NEW_FCM_USER_ID) nativeCall(NCALL_PUT_FCM_USER_ID, 0, "player");
            return 0;
        }
        std::string id;
    };
    const auto device = std::make_shared<Device>();
    device->id = device_id;
    install_platform(device);
    load_stored_values();
}

inline std::string content_of(const std::string& name) { return read_whole_file(writable_file(name)).value_or("none"); }

inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

}  // namespace fixtures
