/*
 * Reads and writes whole files, and gives the baker its small helpers for XML, folders and word
 * lists. Failures to read, parse or write become an Error that names the path.
 */
#include "files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "error.h"

namespace baker {

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void write_file(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> serial;
    // Made absolute because a bare file name has an empty parent, which can't be created.
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies beside its target, as a rename can't cross file systems. Process id and
    // serial keep drafts of other processes and threads apart.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + "-" + std::to_string(serial++);
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so a full disk may show only now; the check has to come
    // after it.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw Error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

// Held by pointer because a pugixml document can't be copied, and nodes taken from it are valid
// only while it lives.
std::unique_ptr<pugi::xml_document> read_xml(const fs::path& path) {
    const std::string text = read_file(path);
    auto document = std::make_unique<pugi::xml_document>();
    if (const auto result = document->load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        throw Error(path.string() + ":" + std::to_string(line) + ": " + result.description());
    }
    return document;
}

std::string required_attribute(pugi::xml_node node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    // An attribute that is present but empty passes.
    if (!attribute) throw Error(std::string("<") + node.name() + "> lacks the attribute " + name);
    return attribute.value();
}

std::vector<fs::path> files_under(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The extension is compared with its dot, as in ".svg".
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> split_words(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "kelvarion-bake-XXXXXX";
    // mkdtemp overwrites the X's in place, so afterwards `pattern` is the real folder.
    if (!mkdtemp(pattern.data())) throw Error("cannot create " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace baker
