#pragma once

#include <stdexcept>
#include <string>

namespace baker {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs `work`, and puts `subject` in front of whatever it fails with.
template <typename Work>
auto blaming(const std::string& subject, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Error(subject + ": " + error.what());
    }
}

}  // namespace baker
