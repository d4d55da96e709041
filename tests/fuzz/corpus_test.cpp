#include <filesystem>
#include <iostream>

#include "fuzz/targets.h"
#include "services/storage/files.h"
#include "support/expect.h"

namespace {

// `success` is logged only for an input that passes every check. When no input does, the seeds have gone stale, and a
// fuzzer would start far from the code that matters.
void replay(void (*target)(std::string_view), const std::string& name, const char* success = nullptr) {
    fuzz::Host host;
    int successes = 0;
    for (const auto& file : std::filesystem::directory_iterator(KELVARION_SOURCE_DIR "/tests/fuzz/corpus/" + name)) {
        std::cerr << file.path() << '\n';  // names the input, should the target abort
        host.run(target, read_whole_file(file.path()).value());
        successes += !success || harness::logged(success);
    }
    EXPECT_GT(successes, 0);
}

TEST(FuzzCorpus, SaveFile) { replay(fuzz::save_file, "save_file", "saved attributes is ok"); }
TEST(FuzzCorpus, CloudPackage) { replay(fuzz::cloud_package, "cloud_package", "uncombine file package finish"); }
TEST(FuzzCorpus, StoreFile) { replay(fuzz::store_file, "store_file", "gem_num is 4321"); }
TEST(FuzzCorpus, ServerReply) { replay(fuzz::server_reply, "server_reply", "req1_syn_the_db"); }
TEST(FuzzCorpus, TimeReply) { replay(fuzz::time_reply, "time_reply", "year,month,day is"); }
TEST(FuzzCorpus, LanguageFile) { replay(fuzz::language_file, "language_file"); }

}  // namespace
