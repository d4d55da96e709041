// libFuzzer's entry, compiled once for each target.

#include <cstdint>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const harness::Sandbox sandbox;
    // Never destroyed: the game's globals go first at the exit.
    static auto& host = *new fuzz::Host;
    host.run(fuzz::FUZZ_TARGET, {reinterpret_cast<const char*>(data), size});
    return 0;
}
