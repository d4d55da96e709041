#include "cache.h"

namespace baker {

Key& Key::add(std::string_view input) {
    constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
    for (const unsigned char byte : input) hash_ = (hash_ ^ byte) * FNV_PRIME;
    hash_ = (hash_ ^ input.size()) * FNV_PRIME;  // keeps "ab", "c" apart from "a", "bc"
    return *this;
}

std::string Key::name() const { return std::to_string(hash_); }

// A changed baker may bake differently, so each one has a folder of its own.
Cache::Cache(const fs::path& folder) : folder_(folder / Key().add(read_file("/proc/self/exe")).name()) {}

fs::path Cache::fetch(const Key& key, const std::function<std::string()>& bake) const {
    fs::path path = folder_ / key.name();
    if (!fs::exists(path)) write_file(path, bake());
    return path;
}

}  // namespace baker
