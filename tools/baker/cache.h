#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "files.h"

namespace baker {

// A digest of everything that a bake depends on.
class Key {
public:
    Key& add(std::string_view input);
    std::string name() const;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

// Finished bakes, filed under their keys. Safe to share between threads and between bakers.
class Cache {
public:
    explicit Cache(const fs::path& folder);

    // The file that holds the bake of `key`; `bake` runs only when there is none yet.
    fs::path fetch(const Key& key, const std::function<std::string()>& bake) const;

private:
    fs::path folder_;
};

}  // namespace baker
