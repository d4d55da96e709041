// A process that is killed at any moment, or finds the disk full, leaves the state before its last step or after it.

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "campaign/act_result.h"
#include "campaign/regions.h"
#include "engine/files.h"
#include "engine/local_storage.h"
#include "menus/shop_scene.h"
#include "services/fixtures.h"
#include "services/online/cloud_package.h"
#include "services/storage/device_identity.h"
#include "services/storage/save_files.h"
#include "services/storage/side_files.h"
#include "services/storage/store_kill.h"
#include "services/storage/xdb.h"
#include "shell/ui/text_format.h"
#include "support/game.h"

namespace {

using namespace fixtures;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int KILLS = 70;  // of each kind of step
constexpr int STEPS = 3;
constexpr int LEADERS[] = {R_TYPE_HERO2, R_TYPE_HERO1};

Rock* recruit(int type, int level) { return Rock::spawn(-type, level, MOV_POLICY_NONE, 0, 0, CARD_STAT_SLOT); }

// A game that differs from that of any other number in everything that start() reads.
void play_game(int number) {
    update_gem_info(1000 * number);
    update_gold_info(100 * number);
    update_act_star_info(number, 3);
    for (const int leader : LEADERS) {
        set_current_hero_type(leader);
        del_all_rocks();
        recruit(leader, number);
        for (int i = 0; i < 12 * number; ++i) recruit(R_TYPE_KNIGHT, 1);
        save_game();
    }
}

// Reads the disk as a new process would, and says what it finds.
std::string start() {
    engine::local_storage::open(writable_file("qzrvdaf"));
    finish_interrupted_restore();
    reload_device_identity();
    load_stored_values();
    get_act_star_info();
    std::string state = format_text("%d gems, %d gold, %d summons, stars %d%d%d", g_gem_num, g_gold_num,
                                    g_summon_A_times, g_act_star[1], g_act_star[2], g_act_star[3]);
    for (const int leader : LEADERS) {
        set_current_hero_type(leader);
        if (!check_saved_attributes() || !load_game()) return state + ", a save that does not load";
        state += format_text(", %d units at act %d", count_card_number_in_slot(), g_reachable_act);
    }
    harness::script_random({});
    return state;
}

std::string state_on_disk() {
    std::string state = start();
    engine::local_storage::close();
    return state;
}

struct Steps {
    const char* name;
    void (*take)(int step);
};

void save(int step) {
    recruit(R_TYPE_KNIGHT, 1);
    if (step == 0) {
        save_game();
    } else if (step == 1) {
        do_save_game(true);
    } else {
        act_pass(50, false);
    }
}

void buy(int step) {
    if (step == 1) return g_sc_purchase->button_summon_rock_callback(EV_A, false, true, 45);
    g_sc_purchase->button_buy_hero_in_shop_callback(R_TYPE_GENIE, false, true, 18);
}

void restore(int step) {
    fs::rename(writable_file(format_text("download%d", step)), writable_file(CLOUD_PACKAGE_FILE));
    uncombine_file_package();
}

// The game is booted once, and each life is a fork of it on a fresh copy of one data directory. The database is open
// in one process at a time.
class Durability : public testing::TestWithParam<Steps> {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        for (int step = 0; step < STEPS; ++step) {
            play_game(step + 1);
            ASSERT_EQ(combine_file_package(), 1);
            fs::rename(writable_file(CLOUD_PACKAGE_FILE), writable_file(format_text("download%d", step)));
        }
        play_game(STEPS + 1);
        engine::local_storage::close();
        fs::copy(data_dir, first_state);

        for (int steps = 0; steps <= STEPS; ++steps) {
            finish(begin_life([&] { take_steps(steps); }));
            states.push_back(state_on_disk());
            ASSERT_EQ(std::ranges::count(states, states.back()), 1) << states.back();
        }
    }

    pid_t begin_life(const std::function<void()>& life) {
        fs::remove_all(data_dir);
        fs::copy(first_state, data_dir);
        steps_done = NOT_STARTED;
        const pid_t player = fork();
        if (player != 0) return player;
        life();
        _exit(0);
    }

    static void finish(pid_t player) {
        int status = -1;
        waitpid(player, &status, 0);
        EXPECT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
    }

    void take_steps(int count) {
        start();
        for (steps_done = 0; steps_done < count; ++steps_done) GetParam().take(steps_done);
    }

    static constexpr int NO_STEP = -1;
    static constexpr int NOT_KILLED = 3;
    // Takes every step, counting the store's calls that each makes while the log holds something, and dies at the
    // chosen call of the chosen step.
    void take_steps_and_die_in(int step, long call) {
        store_kill::start_counting();
        start();
        for (steps_done = 0; steps_done < STEPS; ++steps_done) {
            const long before = store_kill::calls();
            if (steps_done == step) store_kill::kill_at(before + call);
            GetParam().take(steps_done);
            calls_in_step[steps_done] = store_kill::calls() - before;
            if (steps_done == step) _exit(NOT_KILLED);
        }
    }

    void wait_for_step(int step) const {
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
        while (steps_done < step && Clock::now() < limit) std::this_thread::sleep_for(std::chrono::microseconds(20));
    }

    Clock::duration time_a_step() {
        const pid_t timed = begin_life([this] { take_steps(STEPS); });
        wait_for_step(0);
        const Clock::time_point begin = Clock::now();
        wait_for_step(STEPS);
        const Clock::duration step_time = (Clock::now() - begin) / STEPS;
        finish(timed);
        return step_time;
    }

    static constexpr int NOT_STARTED = -1;
    // Starts a life that takes every step, kills it at a random moment of the round's step and returns how many steps
    // it had finished.
    int kill_during_a_step(int round, Clock::duration step_time, std::minstd_rand& random) {
        const pid_t player = begin_life([this] { take_steps(STEPS); });
        wait_for_step(round % STEPS);
        std::this_thread::sleep_for(step_time * std::uniform_real_distribution()(random));
        kill(player, SIGKILL);
        finish(player);
        return steps_done;
    }

    // Shared with the lives.
    template <class T>
    static T& shared() {
        return *new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T;
    }
    std::atomic<int>& steps_done = shared<std::atomic<int>>();
    std::array<std::atomic<long>, STEPS>& calls_in_step = shared<std::array<std::atomic<long>, STEPS>>();

    const std::string data_dir = harness::temp_dir() + "data";
    const std::string first_state = harness::temp_dir() + "first";
    harness::Game game{{.data_dir = data_dir, .local_services = false}};
    std::vector<std::string> states;  // by the number of steps taken
};

TEST_P(Durability, AKillLeavesTheLastStateOrTheOneBefore) {
    const Clock::duration step_time = time_a_step();
    std::minstd_rand random;
    for (int round = 0; round < KILLS; ++round) {
        const int done = kill_during_a_step(round, step_time, random);
        ASSERT_THAT(state_on_disk(), testing::AnyOf(states.at(done), states[std::min(done + 1, STEPS)])) << round;
    }
}

// Each commit reaches the main file before its step is over, so a log that is damaged after a kill can cost no more
// than the step under way. The kills come in the middle of the commits: at each of the store's calls, in each step,
// that is made while the log holds some of a commit.
TEST_P(Durability, AKillAndADamagedLogLeaveTheLastStateOrTheOneBefore) {
    using Damage = void (*)(std::string&);
    constexpr Damage DAMAGES[] = {
        [](std::string& log) { log.resize(log.size() / 2); },
        [](std::string& log) { std::ranges::fill(log, '\0'); },
        [](std::string& log) {
            const std::size_t stride = std::max<std::size_t>(log.size() / 4, 1);
            for (std::size_t at = stride; at < log.size(); at += stride) log[at] ^= 0x10;
        },
    };
    finish(begin_life([this] { take_steps_and_die_in(NO_STEP, 0); }));
    int kills = 0;
    for (int step = 0; step < STEPS; ++step) {
        ASSERT_GT(calls_in_step[step], 0) << "step " << step << " wrote nothing to the log";
        for (long call = 1; call <= calls_in_step[step]; ++call, ++kills) {
            const std::string at = format_text("step %d, call %ld of %ld", step, call, calls_in_step[step].load());
            int status = -1;
            waitpid(begin_life([&] { take_steps_and_die_in(step, call); }), &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << at << ": " << status;
            ASSERT_EQ(steps_done, step) << at;
            const std::string wal = writable_file("qzrvdaf-wal");
            std::optional<std::string> log = engine::files::read(wal);
            ASSERT_TRUE(log && !log->empty()) << at << ": the kill found the log empty";
            DAMAGES[kills % std::size(DAMAGES)](*log);
            harness::write_file(wal, *log);
            ASSERT_THAT(state_on_disk(), testing::AnyOf(states.at(step), states[step + 1])) << at;
            // A restore rewrites every value at once, and a kill while its pages are copied from the log can leave
            // the file torn past repair. Without the log, that store is set aside, and the restore under way is done
            // again from its package.
            if (GetParam().take == restore) harness::take_errors("cannot be used");
        }
    }
}

// No file can grow past the limit. By its size it lets nothing through, the store but not the save, or all but the
// store's longer writes.
TEST_P(Durability, AFullDiskLeavesTheLastStateOrTheOneBefore) {
    for (const rlim_t limit : {0, 100, 2000, 5000, 9000, 12000, 16000, 20000, 30000}) {
        finish(begin_life([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit full{limit, limit};
            setrlimit(RLIMIT_FSIZE, &full);
            if (start() != states[0]) _exit(1);
            GetParam().take(0);
        }));
        EXPECT_THAT(state_on_disk(), testing::AnyOf(states[0], states[1])) << limit;
    }
}

INSTANTIATE_TEST_SUITE_P(, Durability,
                         testing::Values(Steps{"Saves", save}, Steps{"Purchases", buy}, Steps{"Restores", restore}),
                         [](const auto& row) { return row.param.name; });

TEST(FullDisk, APriceReachesTheDiskOnlyWithTheSaveThatHoldsItsGoods) {
    harness::Game game({.local_services = false});
    ASSERT_TRUE(game.boot());
    play_game(1);
    const auto gems_on_disk = [] { return std::stoi(engine::local_storage::get("gem").value()); };

    fs::create_symlink("/dev/full", get_another_save_file() + ".tmp");
    buy(0);
    EXPECT_ERROR("the change is undone");
    update_music_info(1);
    EXPECT_EQ(g_gem_num, 1000);
    EXPECT_EQ(gems_on_disk(), 1000);

    ASSERT_EQ(save_game(), 1);
    EXPECT_EQ(gems_on_disk(), 1000);
    update_gem_info(5);
    EXPECT_EQ(gems_on_disk(), 5);
}

TEST(FullDisk, ASaveWhoseSlotCannotBeStoredHasFailed) {
    harness::Game game({.local_services = false});
    ASSERT_TRUE(game.boot());
    play_game(1);
    const int slot = get_cur_save_file_pointer();
    engine::local_storage::close();
    EXPECT_EQ(save_game(), 0);
    EXPECT_EQ(get_cur_save_file_pointer(), slot);
    EXPECT_ERROR("cannot write the database");
}

TEST(InterruptedRestore, IsCompletedByTheNextStartAndOnlyByThat) {
    harness::run_in_own_process([] {
        open_store();
        get_lastloginday_info();
        get_all_daily_info();
        update_gem_info(7);
        ASSERT_EQ(combine_file_package(), 1);
        update_gem_info(8);
        harness::write_file(writable_file("qzrrestoring"), "");
    });
    harness::Game game({.local_services = false});
    ASSERT_TRUE(game.boot());
    EXPECT_EQ(g_gem_num, 7);
    EXPECT_EQ(content_of("qzrrestoring"), "none");
}

// A run dies in the middle of a restore, as its last write of the store is made, and leaves the store of the archive
// beside the files of the game before it. The next start finishes the restore from its package; where the package is
// lost, it puts back the store that the files belong to, and where even that cannot be done, a later start does it.
TEST(InterruptedRestore, IsFinishedByTheNextStartOrElseUndone) {
    const std::string data_dir = harness::temp_dir() + "data";
    const std::string before_restore = harness::temp_dir() + "before restore";
    const std::string calls_file = harness::temp_dir() + "calls";
    harness::Game game({.data_dir = data_dir, .local_services = false});
    ASSERT_TRUE(game.boot());
    play_game(1);
    ASSERT_EQ(combine_file_package(), 1);
    engine::local_storage::close();
    const std::string archived = state_on_disk();
    start();
    play_game(2);
    engine::local_storage::close();
    const std::string played = state_on_disk();
    fs::copy(data_dir, before_restore);

    // Restores the package with the store's calls counted, and dies before the chosen one.
    const auto restore_and_die_before = [&](long call) {
        fs::remove_all(data_dir);
        fs::copy(before_restore, data_dir);
        std::fflush(nullptr);
        const pid_t player = fork();
        if (player == 0) {
            store_kill::start_counting();
            start();
            const long before = store_kill::calls();
            if (call > 0) store_kill::kill_at(before + call);
            uncombine_file_package();
            harness::write_file(calls_file, std::to_string(store_kill::calls() - before));
            _exit(0);
        }
        int status = -1;
        waitpid(player, &status, 0);
        return status;
    };
    ASSERT_EQ(restore_and_die_before(0), 0);
    ASSERT_EQ(state_on_disk(), archived);
    const long calls = std::stol(engine::files::read(calls_file).value_or("0"));
    ASSERT_GT(calls, 0);

    enum class After { Nothing, PackageLost, PackageLostAndASaveInTheWay };
    for (const After after : {After::Nothing, After::PackageLost, After::PackageLostAndASaveInTheWay}) {
        const int status = restore_and_die_before(calls);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ASSERT_NE(content_of("qzrrestoring"), "none");
        if (after != After::Nothing) fs::remove(writable_file(CLOUD_PACKAGE_FILE));
        if (after == After::PackageLostAndASaveInTheWay) {
            const std::string save = get_save_file_path(LEADERS[0], 0);
            const std::string kept = harness::temp_dir() + "kept save";
            fs::rename(save, kept);
            fs::create_directories(save + "/in the way");
            engine::local_storage::open(writable_file("qzrvdaf"));
            EXPECT_FALSE(finish_interrupted_restore());
            engine::local_storage::close();
            EXPECT_ERROR("cannot put back the file " + save);
            EXPECT_ERROR("the next start tries again");
            EXPECT_NE(content_of("qzrrestoring"), "none");
            fs::remove_all(save);
            fs::rename(kept, save);
        }
        EXPECT_EQ(state_on_disk(), after == After::Nothing ? archived : played) << int(after);
        EXPECT_EQ(content_of("qzrrestoring"), "none") << int(after);
    }
}

}  // namespace
