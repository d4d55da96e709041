// A store that is lost, damaged or broken costs at most what it held: it is kept aside as it was found, a new one takes
// its place, and the newest save is still the one that is played and is never written over.

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "battle/rules/roster.h"
#include "data/unit_ids.h"
#include "engine/files.h"
#include "engine/local_storage.h"
#include "menus/shop_scene.h"
#include "services/storage/save_records.h"
#include "services/storage/store_kill.h"
#include "services/storage/stored_values.h"
#include "shell/ui/text_format.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

namespace fs = std::filesystem;

constexpr int PURCHASES = 3;  // after a new game in slot 0, the last purchase is saved in slot 1
constexpr int GENIE_PRICE = 18;
constexpr const char* STORE = "qzrvdaf";

void buy_a_unit() { g_sc_purchase->button_buy_hero_in_shop_callback(R_TYPE_GENIE, false, true, GENIE_PRICE); }

std::string read(const std::string& path) { return engine::files::read(path).value_or("none"); }

int units_in(const std::string& save) {
    return static_cast<int>((fs::file_size(save) - sizeof(_save_stat)) / sizeof(_save_rock));
}

std::string played_state() { return format_text("%d gems, %d units", g_gem_num, count_card_number_in_slot()); }

// A data directory in which a new game was started and three units were bought.
class LostStore : public testing::Test {
protected:
    void SetUp() override {
        harness::live_a_new_game(played, [] {
            update_gem_info(1000);
            for (int i = 0; i < PURCHASES; ++i) buy_a_unit();
        });
        ASSERT_EQ(read(played + STORE + "-wal"), "none");
        sound_store = read(played + STORE);
    }

    // The played directory as it was left, with the store replaced by what is found.
    void find_store(const std::optional<std::string>& file, const std::optional<std::string>& log = std::nullopt) {
        fs::remove_all(dir);
        fs::copy(played, dir);
        fs::remove(dir + STORE);
        if (file) harness::write_file(dir + STORE, *file);
        if (log) harness::write_file(dir + STORE + "-wal", *log);
        newest = read(save(1));
        ASSERT_EQ(units_in(save(1)), units_in(save(0)) + 1);
    }

    std::string save(int slot) const { return dir + format_text("qzrsa%d%d", R_TYPE_HERO1, slot); }

    // Starts on the damaged store and buys a unit. The newest save must be the one in play, and must stay as it was.
    void expect_newest_save_played() {
        const int units = units_in(save(1));
        harness::live_a_new_game(dir, [&] {
            EXPECT_EQ(count_card_number_in_slot(), units);
            EXPECT_TRUE(harness::logged("does not say which save is current"));
            update_gem_info(GENIE_PRICE);  // the gems went with the store
            buy_a_unit();
            EXPECT_EQ(harness::untaken_errors().size(), 1U);
            EXPECT_ERROR(dir + STORE);
        });
        EXPECT_EQ(read(save(1)), newest);
        EXPECT_EQ(units_in(save(0)), units + 1);
    }

    const std::string played = harness::temp_dir() + "played/";
    const std::string dir = harness::temp_dir() + "data/";
    std::string sound_store;
    std::string newest;
};

TEST_F(LostStore, AnEmptiedOrUnreadableStoreStillPlaysTheNewestSave) {
    for (const std::string& found : {std::string(), std::string(5000, 'x')}) {
        find_store(found);
        expect_newest_save_played();
        EXPECT_EQ(read(dir + STORE + ".damaged1"), found);
    }
}

TEST_F(LostStore, AStoreThatFailsEveryReadIsReplacedByOneThatWorks) {
    std::string found = sound_store;
    found.replace(found.find("value TEXT NOT NULL"), 1, "u");
    find_store(found);
    expect_newest_save_played();
    EXPECT_EQ(read(dir + STORE + ".damaged1"), found);

    harness::live_a_new_game(dir, [] { update_gem_info(4321); });
    harness::live_a_new_game(dir, [] { EXPECT_EQ(g_gem_num, 4321); });
}

// Nothing is written to a store before it has passed its check, so that what is set aside is what was found.
TEST_F(LostStore, WhatIsSetAsideIsTheStoreAndItsLogAsFound) {
    constexpr std::size_t PAGE = 4096;
    std::string damaged = sound_store;
    damaged[PAGE] ^= 0x7f;  // the type of the table's first page
    const std::string garbage(5000, '\x17');
    const struct {
        std::optional<std::string> file;
        std::optional<std::string> log;
    } found[] = {
        {sound_store.substr(0, 140), std::nullopt}, {damaged, garbage}, {"", garbage}, {std::nullopt, garbage}};
    for (const auto& [file, log] : found) {
        find_store(file, log);
        expect_newest_save_played();
        EXPECT_EQ(engine::files::read(dir + STORE + ".damaged1"), file);
        EXPECT_EQ(engine::files::read(dir + STORE + ".damaged1-wal"), log);
    }
}

// A kill while a commit is copied from the log into the file, and the log lost with it: the file holds some pages of
// that write and not the others. What is played is the state after the write or the one before it.
TEST_F(LostStore, AStoreCaughtInTheMiddleOfACommitHoldsTheLastWriteOrTheOneBefore) {
    constexpr int GEMS_BEFORE = 1000 - PURCHASES * GENIE_PRICE;
    constexpr int GEMS_AFTER = 777;
    find_store(sound_store);
    harness::live_a_new_game(dir, [] { update_gem_info(GEMS_AFTER); });
    const std::string after = read(dir + STORE);
    ASSERT_EQ(after.size(), sound_store.size());

    constexpr std::size_t PAGE = 4096;
    for (std::size_t page = 0; page < after.size() / PAGE; ++page) {
        for (const auto& [file, other] : {std::pair{sound_store, after}, std::pair{after, sound_store}}) {
            find_store(std::string(file).replace(page * PAGE, PAGE, other, page * PAGE, PAGE));
            harness::live_a_new_game(dir, [&] { EXPECT_THAT(g_gem_num, testing::AnyOf(GEMS_BEFORE, GEMS_AFTER)); });
            EXPECT_FALSE(fs::exists(dir + STORE + ".damaged1")) << page;
        }
    }
}

// A store that another holds is busy, not damaged.
TEST(BusyStore, IsNeitherUsedNorSetAside) {
    namespace local_storage = engine::local_storage;
    const std::string path = harness::temp_dir() + STORE;
    ASSERT_TRUE(local_storage::open(path) && local_storage::set("gem", "5"));
    local_storage::close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);

    EXPECT_FALSE(local_storage::open(path));
    EXPECT_ERROR("cannot open the database");
    EXPECT_FALSE(fs::exists(path + ".damaged1"));
    sqlite3_close(other);
    ASSERT_TRUE(local_storage::open(path));
    EXPECT_EQ(local_storage::get("gem"), "5");
}

// A store that cannot be read may be sound: it is neither used nor taken for missing, and stays as it is. The store is
// opened by a process that may not read it, which root is only under another user's name.
TEST(UnreadableStore, IsNeitherUsedNorSetAsideNorRemoved) {
    namespace local_storage = engine::local_storage;
    constexpr uid_t NOBODY = 65534;
    const std::string folder = harness::temp_dir() + "shared/";  // which the opener may write, whoever it is
    const std::string path = folder + STORE;
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
    fs::permissions(harness::temp_dir(), fs::perms::others_exec, fs::perm_options::add);
    harness::write_file(path, "kept as it was");
    fs::permissions(path, fs::perms::none);
    std::fflush(nullptr);
    const pid_t opener = fork();
    if (opener == 0) {
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(2);
        const local_storage::Opened opened = local_storage::open(path);
        _exit(opened.fault == "it cannot be read and written (Permission denied)" ? 0 : 1);
    }
    int status = 0;
    waitpid(opener, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(read(path), "kept as it was");
    EXPECT_FALSE(fs::exists(path + ".damaged1"));
}

// Every commit is copied into the main file at once, so that the log is empty again before the write returns.
TEST(StoreLog, IsEmptyAfterEveryCommittedWrite) {
    namespace local_storage = engine::local_storage;
    const std::string path = harness::temp_dir() + STORE;
    ASSERT_TRUE(local_storage::open(path));
    const auto log_size = [&] { return fs::file_size(path + "-wal"); };
    EXPECT_EQ(log_size(), 0U);
    for (int value = 0; value < 3; ++value) {
        ASSERT_TRUE(local_storage::set("gem", std::to_string(value)));
        EXPECT_EQ(log_size(), 0U) << value;
    }
    ASSERT_TRUE(local_storage::set_all({{"gem", "7"}, {"gold", std::string(10000, '9')}}));
    EXPECT_EQ(log_size(), 0U);
    EXPECT_EQ(local_storage::get("gold"), std::string(10000, '9'));
}

// A game is killed while its last purchase is committed, with the log holding part or all of it: at each of the
// store's calls in turn. Its log is then left as it is, cut, zeroed or has bits flipped, by turns; the next start shows
// the state after the last purchase or the one before it.
TEST(KilledGame, ADamagedLogLosesAtMostTheLastWrite) {
    const std::string dir = harness::temp_dir() + "data/";
    const std::string states = harness::temp_dir() + "states";
    const std::string log_path = dir + STORE + "-wal";
    constexpr long NEVER = 0;

    // Starts a new game and buys, and writes after each purchase what is played, the log's size and the store's
    // calls that the purchase made while its log held something. The game dies at the chosen call of the last.
    const auto play = [&](long kill_at_call) {
        fs::remove_all(dir);
        fs::remove(states);
        std::fflush(nullptr);
        const pid_t player = fork();
        if (player == 0) {
            store_kill::start_counting();
            harness::Game game({.data_dir = dir, .local_services = false});
            if (game.boot() && harness::start_new_game()) {
                update_gem_info(1000);
                std::ofstream out(states);
                for (int i = 0; i < PURCHASES; ++i) {
                    const long before = store_kill::calls();
                    if (i == PURCHASES - 1 && kill_at_call != NEVER) store_kill::kill_at(before + kill_at_call);
                    buy_a_unit();
                    out << played_state() << '\n'
                        << fs::file_size(log_path) << ' ' << store_kill::calls() - before << std::endl;
                }
            }
            std::raise(SIGKILL);
        }
        int status = -1;
        waitpid(player, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        struct Purchase {
            std::string state;
            std::uintmax_t log_size = 0;
            long calls = 0;
        };
        std::vector<Purchase> purchases;
        std::ifstream in(states);
        for (Purchase purchase; std::getline(in, purchase.state) && in >> purchase.log_size >> purchase.calls;
             in.ignore()) {
            purchases.push_back(purchase);
        }
        return purchases;
    };

    const auto whole = play(NEVER);
    ASSERT_EQ(whole.size(), std::size_t{PURCHASES});
    for (const auto& purchase : whole) EXPECT_EQ(purchase.log_size, 0U) << purchase.state;
    const long calls = whole.back().calls;
    ASSERT_GT(calls, 0) << "the purchase wrote nothing to the log";

    using Damage = void (*)(std::string&);
    constexpr Damage DAMAGES[] = {
        [](std::string&) {},
        [](std::string& log) { log.resize(log.size() / 2); },
        [](std::string& log) { std::ranges::fill(log, '\0'); },
        [](std::string& log) {
            const std::size_t stride = std::max<std::size_t>(log.size() / 4, 1);
            for (std::size_t at = stride; at < log.size(); at += stride) log[at] ^= 0x10;
        },
    };
    for (long call = 1; call <= calls; ++call) {
        ASSERT_EQ(play(call).size(), std::size_t{PURCHASES - 1}) << "not killed in the last purchase, call " << call;
        const std::optional<std::string> log = engine::files::read(log_path);
        ASSERT_TRUE(log && !log->empty()) << "the kill at call " << call << " found the log empty";
        std::string damaged = *log;
        DAMAGES[call % std::size(DAMAGES)](damaged);
        harness::write_file(log_path, damaged);
        harness::live_a_new_game(dir, [&] {
            harness::take_errors(dir + STORE);
            EXPECT_THAT(played_state(), testing::AnyOf(whole[PURCHASES - 1].state, whole[PURCHASES - 2].state))
                << "killed at call " << call << " of " << calls;
        });
    }
}

}  // namespace
