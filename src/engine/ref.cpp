#include "engine/ref.h"

#include <sanitizer/lsan_interface.h>

#include <limits>
#include <vector>

// Null unless the program was built with a leak checker.
#pragma weak __lsan_do_leak_check

namespace engine {
namespace {

bool g_destroying_stopped = false;

std::vector<RefCounted*>& pool() {
    static auto& objects = *new std::vector<RefCounted*>;
    return objects;
}

}  // namespace

void RefCounted::autorelease() { pool().push_back(this); }

void RefCounted::destroy() {
    if (g_destroying_stopped) return;
    // A destructor may hold a Ref to its own object for a moment; that must not destroy it again.
    references_ = std::numeric_limits<int>::max() / 2;
    delete this;
}

void drain_autorelease_pool() {
    // Destructors may make new objects.
    while (!pool().empty()) {
        for (RefCounted* object : std::exchange(pool(), {})) object->release();
    }
}

void stop_destroying() {
    // Later, all that a global container held would look leaked.
    if (__lsan_do_leak_check) __lsan_do_leak_check();
    g_destroying_stopped = true;
}

}  // namespace engine
