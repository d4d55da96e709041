// The desktop's boxes of its own, outside the game's screens: the notice that the remote configuration turns on, and
// the refusal of a second start. SDL shows such a box from a process that it forks from the game, which holds a copy
// of all that the game holds open; so a box must end with its game, however the game ends.

#include <httplib.h>

#include "desktop/data_directory.h"
#include "desktop/real_program.h"
#include "engine/files.h"
#include "engine/local_storage.h"
#include "services/online/cloud_package.h"
#include "services/online/restore_journal.h"
#include "services/storage/files.h"

namespace {

using namespace real_program;
using testing::HasSubstr;

constexpr auto BOX_LIMIT = 20s;  // from a refused start to its box
const std::string TITLE = "Kelvarion";
// SDL draws its box on X11 only in a font of the X server's own, and a bare server has none that it accepts.
constexpr const char* FONT_HINT = " (SDL also needs the X fonts of xfonts-base to draw one)";

// The boxes on the screen, which are the windows of that name that are no program's own.
std::vector<std::string> boxes_on(const VirtualScreen& screen, const std::vector<pid_t>& programs) {
    std::vector<std::string> boxes = screen.windows_named(TITLE);
    for (const pid_t program : programs) {
        for (const std::string& window : screen.windows_of(program)) std::erase(boxes, window);
    }
    return boxes;
}

// What a program and the processes that it started leave once it has ended: processes still alive, and windows on
// the screen beyond those expected. Kills what is left, so that one failure does not spoil the next case.
std::string left_behind(const VirtualScreen& screen, const std::vector<pid_t>& processes,
                        const std::vector<std::string>& expected_windows) {
    const auto alive = [&processes] {
        std::vector<pid_t> found;
        std::ranges::copy_if(processes, std::back_inserter(found), is_alive);
        return found;
    };
    if (comes_true(END_LIMIT, [&] { return alive().empty() && screen.windows_named(TITLE) == expected_windows; }))
        return "";
    std::string left = std::to_string(screen.windows_named(TITLE).size()) + " windows named " + TITLE + " where " +
                       std::to_string(expected_windows.size()) + " were expected";
    for (const pid_t process : alive()) {
        left += "; process " + std::to_string(process) + " alive";
        kill(process, SIGKILL);
    }
    comes_true(END_LIMIT, [&] { return alive().empty() && screen.windows_named(TITLE) == expected_windows; });
    return left;
}

std::vector<std::string> game_settings(const VirtualScreen& screen, const std::vector<std::string>& more = {}) {
    std::vector<std::string> settings = quiet_settings();
    for (const auto& group : {screen.settings(), more}) settings.insert(settings.end(), group.begin(), group.end());
    return settings;
}

pid_t start_on(const std::string& data, const std::vector<std::string>& settings) {
    return spawn({PROGRAM, "--lang", "en", "--verbose", "--data-dir", data}, settings, log_of(data));
}

// Every file and what it holds.
std::map<std::string, std::string> files_in(const std::string& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), directory)] = read(entry.path());
    }
    return files;
}

// A configuration server on the loopback address that turns the notice on.
class NoticeServer {
public:
    NoticeServer() {
        server_.Get("/qzrconf_guanfang", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(
                R"({"server":"127.0.0.1","notice_on":1,"notice":"The servers rest tonight.","skip_rn":1})",
                "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        serving_ = std::thread([this] { server_.listen_after_bind(); });
    }
    NoticeServer(const NoticeServer&) = delete;
    NoticeServer& operator=(const NoticeServer&) = delete;
    ~NoticeServer() {
        server_.stop();
        serving_.join();
    }

    int port() const { return port_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread serving_;
};

const char* const ALREADY_RUNNING = "the game is already running on the data directory ";

// What a start runs under to mount a file system of its own, where nobody else sees it: a mount namespace, and where
// this process is no root, a user namespace in which it is. Nothing where the system allows neither.
std::optional<std::vector<std::string>> private_mounts() {
    std::vector<std::vector<std::string>> ways{{"unshare", "--user", "--map-root-user", "--mount"}};
    if (geteuid() == 0) ways.insert(ways.begin(), {"unshare", "--mount"});
    const std::string scratch = harness::temp_dir() + "mount-test";
    fs::create_directories(scratch);
    for (const std::vector<std::string>& way : ways) {
        std::string command;
        for (const std::string& word : way) command += word + " ";
        if (std::system((command + "mount -t tmpfs tmpfs " + scratch + " 2>/dev/null").c_str()) == 0) return way;
    }
    return std::nullopt;
}

// Sets up a data directory, lists its files, starts the program on it twice and lists them again: all in one shell,
// since a file system mounted there is seen there alone. Its arguments are the data directory, the saved data, a
// scratch folder, the stem of the two lists, and then the program's command. It ends with 10 x the first start's
// status + the second's, or 99 when the setup failed.
std::string twice_on(const std::string& setup) {
    const std::string start = R"(d=$1 saved=$2 scratch=$3 listing=$4; shift 4
{ mkdir -p "$scratch" && )";
    const std::string rest = R"(; } || exit 99
list() { (cd "$d" && find . ! -name lock -type d && find . ! -name lock -type f -exec cksum {} +) | sort; }
list > "$listing.before"
"$@"; first=$?
"$@"; second=$?
list > "$listing.after"
exit $((first * 10 + second))
)";
    return start + setup + rest;
}

// The saved data directory as a run leaves it that dies in the middle of a restore, once its package is lost: the
// marker holds the journal of every file and value that the restore was replacing.
const std::string& interrupted_restore_data() {
    static const std::string directory = [] {
        std::string data = harness::temp_dir() + "interrupted restore/";
        fs::copy(saved_data(), data, fs::copy_options::recursive);
        fs::remove(data + "lock");
        harness::run_in_own_process([&data] {
            engine::files::set_writable_path(data);
            engine::local_storage::open(writable_file("qzrvdaf"));
            harness::write_file(writable_file("qzrdbtof"), "the export that the restore replaced");
            const auto journal = take_journal(member_paths());
            ASSERT_TRUE(journal);
            harness::write_file(writable_file("qzrrestoring"), journal_bytes(*journal));
            engine::local_storage::close();
            fs::remove(writable_file("qzrdbtof"));
        });
        fs::remove(data + "lock");
        return data;
    }();
    return directory;
}

}  // namespace

// While the notice is up, the game waits for the box's process. Whatever signal then ends the game ends the box: no
// process of the game's is left, no window stays on the screen, and the next start finds the data directory free.
TEST(NoticeBox, ASignalThatEndsTheGameEndsItsBox) {
    if (!VirtualScreen::can_be_made()) GTEST_SKIP() << "Xvfb and xdotool are needed";
    const NoticeServer config;
    const VirtualScreen screen;
    ASSERT_FALSE(screen.display().empty());
    const std::vector<std::string> settings =
        game_settings(screen, {"KELVARION_CONFIG_URL=http://127.0.0.1:" + std::to_string(config.port()) + "/",
                               "KELVARION_CIPHER_KEY=000102030405060708090a0b0c0d0e0f",
                               "KELVARION_CIPHER_IV=0f0e0d0c0b0a09080706050403020100", "KELVARION_CHECKSUM=7"});

    for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        const DataDirectory data(harness::temp_dir() + "data/");
        const pid_t game = start_on(data.path(), settings);
        ASSERT_NE(game, 0);
        std::optional<Exit> exit;
        const bool shown =
            comes_true(TEST_START_LIMIT, [&] { return (exit = exit_of(game)) || !boxes_on(screen, {game}).empty(); });
        if (!shown || exit) {
            if (!exit) ends_within(game, 0s);
            ADD_FAILURE() << "no box was shown" << FONT_HINT << "\n" << tail_of(read(log_of(data.path())));
            continue;
        }
        const std::vector<pid_t> processes = descendants_of(game);

        kill(game, signal);
        exit = ends_within(game, END_LIMIT);
        ASSERT_TRUE(exit) << tail_of(read(log_of(data.path())));
        EXPECT_EQ(exit->signal, signal);
        EXPECT_EQ(left_behind(screen, processes, {}), "");
        EXPECT_EQ(desktop::DataDirectoryLock(data.path()).fault(), "");
        EXPECT_THAT(read(log_of(data.path())), HasSubstr("A notice is shown"));
        EXPECT_TRUE(data.saves_are_untouched());
    }
}

// A start from a desktop icon shows no terminal, so the refusal is shown in a box too. Closed, or with its process
// ended, it leaves nothing behind; the first game plays on with its files as they were.
TEST(StartRefusal, ASecondStartOnTheSameDataDirectorySaysSoInABoxAndLeavesTheFirstAlone) {
    if (!VirtualScreen::can_be_made()) GTEST_SKIP() << "Xvfb and xdotool are needed";
    const VirtualScreen screen;
    ASSERT_FALSE(screen.display().empty());
    const std::vector<std::string> settings = game_settings(screen);
    const DataDirectory data(harness::temp_dir() + "data/");
    const pid_t first = start_on(data.path(), settings);
    ASSERT_NE(first, 0);
    std::vector<std::string> first_windows;
    const bool playing = comes_true(TEST_START_LIMIT, [&] {
        first_windows = screen.windows_of(first);
        return read(log_of(data.path())).find("to SC_FIRST") != std::string::npos && !first_windows.empty() &&
               screen.windows_named(TITLE) == first_windows;
    });
    if (!playing) ends_within(first, 0s);
    ASSERT_TRUE(playing) << tail_of(read(log_of(data.path())));
    const std::map<std::string, std::string> files = files_in(data.path());

    const std::string second_log = harness::temp_dir() + "second.log";
    for (const bool closed_by_the_player : {true, false}) {
        SCOPED_TRACE(closed_by_the_player ? "closed with the Return key" : "its process ended by SIGTERM");
        const pid_t second = spawn({PROGRAM, "--data-dir", data.path()}, settings, second_log);
        ASSERT_NE(second, 0);
        std::optional<Exit> exit;
        std::vector<std::string> boxes;
        const bool shown = comes_true(BOX_LIMIT, [&] {
            boxes = boxes_on(screen, {first});
            return (exit = exit_of(second)) || !boxes.empty();
        });
        EXPECT_THAT(read(second_log), HasSubstr(ALREADY_RUNNING + data.path()));
        if (!shown || exit) {
            if (!exit) ends_within(second, 0s);
            ADD_FAILURE() << "no box was shown" << FONT_HINT;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1U);
        const std::vector<pid_t> processes = descendants_of(second);

        if (closed_by_the_player) {
            screen.press(boxes.front(), "Return");
        } else {
            kill(second, SIGTERM);
        }
        exit = ends_within(second, END_LIMIT);
        ASSERT_TRUE(exit);
        EXPECT_EQ(exit->status, closed_by_the_player ? EXIT_FAILURE : -1);
        EXPECT_EQ(exit->signal, closed_by_the_player ? 0 : SIGTERM);
        EXPECT_EQ(left_behind(screen, processes, first_windows), "");
        EXPECT_FALSE(exit_of(first)) << "the first game ended";
    }

    EXPECT_EQ(files_in(data.path()), files);
    kill(first, SIGTERM);
    const std::optional<Exit> exit = ends_within(first, END_LIMIT);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->status, 0) << tail_of(read(log_of(data.path())));
}

// On a machine with no display, as a run of the tests may be, the box cannot be shown and must not wait: the line on
// the terminal is all.
TEST(StartRefusal, WithoutADisplayTheLineAloneIsSaidAtOnce) {
    const std::string data = harness::temp_dir() + "refused/";
    const desktop::DataDirectoryLock first(data);
    ASSERT_EQ(first.fault(), "");
    const std::string output = harness::temp_dir() + "refused.log";
    std::vector<std::string> settings = quiet_settings();
    settings.insert(settings.end(), {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    const pid_t second = spawn({PROGRAM, "--data-dir", data}, settings, output);
    ASSERT_NE(second, 0);
    const std::optional<Exit> exit = ends_within(second, END_LIMIT);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->status, EXIT_FAILURE);
    EXPECT_EQ(read(output), "kelvarion: " + (ALREADY_RUNNING + data) + "\n");
}

// A start that could keep nothing of what is played stops before the game, with a box that names the path and what to
// do, and the same line on the terminal; it ends when the box is closed. Every file stays as it was found: nothing is
// set aside that was not damaged, at this start or the next.
TEST(StartRefusal, AStartThatCouldKeepNothingSaysWhyInABoxAndChangesNoFile) {
    if (!VirtualScreen::can_be_made()) GTEST_SKIP() << "Xvfb and xdotool are needed";
    const VirtualScreen screen;
    ASSERT_FALSE(screen.display().empty());
    const std::optional<std::vector<std::string>> mounts = private_mounts();
    const std::string& saved = saved_data();
    const std::string store_gone = "rm -f \"${d}lock\" \"${d}qzrvdaf\" \"${d}qzrvdaf-wal\"";
    const struct {
        std::string name;
        bool mounts;
        std::string setup;
        std::vector<std::string> said;
        bool as_a_player = false;  // not as root, whom a file's mode does not stop
    } cases[] = {
        {"a directory where the store should be",
         false,
         "cp -R \"$saved\" \"$d\" && " + store_gone + " && mkdir \"${d}qzrvdaf\"",
         {"the game cannot keep its progress in ", "qzrvdaf: it is a directory, not a file; move it away"}},
        {"a read-only data directory",
         true,
         "cp -R \"$saved\" \"$d\" && rm -f \"${d}lock\" && mount --bind \"$d\" \"$d\" && mount -o remount,bind,ro "
         "\"$d\" \"$d\"",
         {"cannot write to the data directory ",
          ": Read-only file system; make it writable, or name another with --data-dir"}},
        // A new store is all that does not fit.
        {"a full disk",
         true,
         "mount -t tmpfs -o size=2m tmpfs \"$scratch\" && cp -R \"$saved\" \"$d\" && " + store_gone +
             " && { cat /dev/zero > \"${scratch}filler\" 2>/dev/null; true; }",
         {"the disk is full, so the game cannot keep its progress in ",
          "qzrvdaf; free some space on it and start the game again"}},
        // Neither is taken for a missing file, which the game would make anew or write over.
        {"a directory where a save should be",
         false,
         "cp -R \"$saved\" \"$d\" && rm -f \"${d}lock\" \"${d}qzrsa60\" && mkdir \"${d}qzrsa60\"",
         {"the game cannot read its file ",
          "qzrsa60: it is a directory, not a file; let the game read it or move it away, or name another data "
          "directory with --data-dir"}},
        {"side files and a save that the player may not read",
         false,
         "cp -R \"$saved\" \"$d\" && rm -f \"${d}lock\" && chmod 000 \"${d}qzrstar\" \"${d}qzrwxs\" \"${d}qzrlt\" "
         "\"${d}qzrsa60\" && { [ \"$(id -u)\" != 0 ] || { chown -R 65534:65534 \"$d\" && chmod o+x \"$scratch..\"; }; "
         "}",
         {"the game cannot read its file ", "qzrstar: it cannot be read (Permission denied); let the game read it"},
         true},
        // What the restore replaced cannot be put back: a folder lies where it found a file.
        {"an interrupted restore that can be neither finished nor undone",
         false,
         "cp -R '" + interrupted_restore_data() +
             "' \"$d\" && rm -f \"${d}lock\" && mkdir -p \"${d}qzrdbtof/in the way\"",
         {"a restore of the cloud archive in ",
          " could neither be finished nor undone; let the game write every file there and start it again"}},
    };
    for (const auto& [name, needs_mounts, setup, said, as_a_player] : cases) {
        SCOPED_TRACE(name);
        if (needs_mounts && !mounts) continue;
        const std::string scratch = harness::temp_dir() + "scratch/";
        const std::string data = scratch + "data/";
        const std::string listing = harness::temp_dir() + "listing";
        const std::string output = harness::temp_dir() + "said";
        fs::remove_all(scratch);
        std::vector<std::string> command = needs_mounts ? *mounts : std::vector<std::string>{};
        command.insert(command.end(), {"sh", "-c", twice_on(setup), "sh", data, saved, scratch, listing});
        if (as_a_player && geteuid() == 0)
            command.insert(command.end(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        command.insert(command.end(), {PROGRAM, "--lang", "en", "--verbose", "--data-dir", data});
        const pid_t shell = spawn(command, game_settings(screen), output);
        ASSERT_NE(shell, 0);

        std::vector<pid_t> processes;
        const auto programs = [&] {
            for (const pid_t process : descendants_of(shell)) {
                if (std::ranges::find(processes, process) == processes.end()) processes.push_back(process);
            }
            return processes;
        };
        // A start that shows no box is ended, so that the next one is tried all the same.
        std::optional<Exit> exit;
        for (int start = 1; start <= 2 && !exit; ++start) {
            std::vector<std::string> boxes;
            const bool shown = comes_true(BOX_LIMIT, [&] {
                boxes = boxes_on(screen, programs());
                return (exit = exit_of(shell)) || !boxes.empty();
            });
            const std::vector<pid_t> running = descendants_of(shell);
            if (shown && boxes.size() == 1) {
                screen.press(boxes.front(), "Return");
            } else {
                ADD_FAILURE() << "start " << start << " showed " << boxes.size() << " boxes" << FONT_HINT
                              << tail_of(read(output));
                for (const pid_t process : running) kill(process, SIGKILL);
            }
            // The next start's box may take the same window's number, so a start is over when its processes are.
            EXPECT_TRUE(comes_true(END_LIMIT, [&] { return std::ranges::none_of(running, is_alive); }))
                << "start " << start << " did not end with its box";
        }
        if (!exit) exit = ends_within(shell, END_LIMIT);
        EXPECT_EQ(left_behind(screen, programs(), {}), "");
        if (!exit || exit->status == 99) {
            ADD_FAILURE() << (exit ? "the setup failed\n" : "the shell hung\n") << tail_of(read(output));
            continue;
        }
        EXPECT_EQ(exit->status, 10 * EXIT_FAILURE + EXIT_FAILURE) << tail_of(read(output));

        const std::string out = read(output);
        for (const std::string& words : said) EXPECT_THAT(out, HasSubstr(words));
        std::size_t lines = 0;
        for (std::size_t at = out.find("kelvarion: "); at != std::string::npos; at = out.find("kelvarion: ", at + 1)) {
            ++lines;
        }
        EXPECT_EQ(lines, 2U) << tail_of(out);
        const std::string after = read(listing + ".after");
        EXPECT_FALSE(after.empty());
        EXPECT_EQ(after, read(listing + ".before"));
        EXPECT_THAT(after, testing::Not(HasSubstr(".damaged")));
    }
    if (!mounts) {
        GTEST_SKIP() << "a read-only data directory and a full disk were not tried: no file system can be mounted "
                        "here, neither as root nor in a user namespace";
    }
}
