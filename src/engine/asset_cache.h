#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Loads each file once and keeps it for the run. A failure is remembered too, so it is logged only once.
template <class T, std::shared_ptr<T> (*Load)(const std::string& file)>
class AssetCache {
public:
    static const T* get(std::string_view file) {
        auto found = all().find(file);
        if (found == all().end()) found = all().emplace(file, Load(std::string(file))).first;
        return found->second.get();
    }

    static std::map<std::string, std::shared_ptr<T>, std::less<>>& all() {
        static auto& loaded = *new std::map<std::string, std::shared_ptr<T>, std::less<>>;
        return loaded;
    }
};

// The path of a file that lies beside another.
inline std::string sibling_file(std::string_view file, std::string_view name) {
    return std::string(file.substr(0, file.rfind('/') + 1)).append(name);
}

}  // namespace engine
