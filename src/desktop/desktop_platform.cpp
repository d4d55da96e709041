/*
 * Turns the game's bridge operations into desktop actions: music, web pages, notices, a stored
 * device id, a restart and file copies. The object from make_platform receives them through
 * call(), which hands them to small helpers and to the host's hooks. Ids and the outcome of cloud
 * steps go back through nativeCall before call() returns. The cloud archive is a folder, so upload
 * and download are the same copy in opposite directions. Both use the folder, names and account
 * that earlier cloud commands stored in the object.
 */
#include "desktop/desktop_platform.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "desktop/archive_folder.h"
#include "desktop/random_text.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "services/bridge/web_pages.h"
#include "services/settings.h"
#include "services/storage/files.h"

namespace desktop {

namespace {

struct Music {
    const char* file;
    bool loops;
};

// By PlatformMusic.
constexpr std::array<Music, 4> MUSIC{{
    {"sound/android/gravelor_bg11_26.ogg", true},
    {"sound/android/keycoming11_26.ogg", true},
    {"sound/android/victory11_26.ogg", false},
    {"sound/android/lost11_26.ogg", false},
}};

// Made at the first start and kept. Empty when it cannot be kept.
std::string device_id() {
    const std::string path = writable_file(DEVICE_ID_FILE);
    // An empty file counts as no id and is replaced by a new one.
    if (const auto kept = read_whole_file(path); kept && !kept->empty()) return *kept;
    const std::string made = random_text();
    // An id that could not be written would differ at the next start, so it is not handed out.
    return write_whole_file(path, made) == WriteResult::Written ? made : "";
}

// The machine's user stands for an account only before the local services; an outside server is told of no login
// that the player did not name.
std::string cloud_account() {
    if (!g_settings.cloud_account.empty()) return g_settings.cloud_account;
    if (g_settings.names_outside_server()) {
        engine::log("Warning, the authorisation fails: KELVARION_ACCOUNT is not set\n");
        return "";
    }
    const passwd* user = getpwuid(getuid());
    // getpwuid gives null when the user database has no entry for the user; user id 1000 then
    // becomes "user 1000".
    return user ? user->pw_name : "user " + std::to_string(getuid());
}

// The whole package is read before anything is written, so a source that cannot be read leaves an
// existing target as it was. Both directions of the cloud copy come through here.
bool copy_package(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ignored;  // a folder that cannot be made fails the write
    std::filesystem::create_directories(to.parent_path(), ignored);
    const auto bytes = read_whole_file(from);
    if (bytes && write_whole_file(to, *bytes) == WriteResult::Written) return true;
    engine::log("Warning, the package could not be copied to or from the archive folder\n");
    return false;
}

class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(HostHooks hooks) : hooks_(std::move(hooks)) {
        // Filled in once here, so that play_music can call the hook without a test. The other
        // hooks may stay empty and are tested where they are used.
        if (!hooks_.play_music) {
            hooks_.play_music = [](const std::string& file, bool loops) { engine::audio::play_music(file, loops); };
        }
    }

    int call(int operation, int argument, const char* text_or_null) override {
        // A std::string must not be built from a null pointer, so a call without text works on an
        // empty one.
        const std::string text = text_or_null ? text_or_null : "";
        switch (operation) {
            // Asking also makes the id when there is none yet, so the answer is 0 only when no id
            // can be read or stored.
            case JFUNC_CHECK_ANDROID_ID_AFTER_POLICY: return !device_id().empty();
            // The temporary string behind c_str() lives until the end of this statement, so the
            // pointer is good only during the call.
            case JFUNC_GET_LOW_ID: nativeCall(NCALL_PUT_LOW_ID, 0, device_id().c_str()); break;
            case JFUNC_NEW_FCM_USER_ID: nativeCall(NCALL_PUT_FCM_USER_ID, 0, random_text().c_str()); break;
            case JFUNC_LOADER_WAIT: return 1;

            case JFUNC_PLAY_MUSIC: play_music(argument); break;
            case JFUNC_STOP_MUSIC: engine::audio::stop_music(); break;

            case JFUNC_UPDATE:
            case JFUNC_OPEN_URL: open_page(text); break;
            case JFUNC_OPEN_MAKER_WEB:
                open_setting("KELVARION_WEB_URL", maker_web_site(argument == PLATFORM_CHINESE));
                break;
            case JFUNC_OPEN_FORUM: open_setting("KELVARION_COMMUNITY_URL", g_settings.community_page); break;

            case JFUNC_SHOW_NOTICE: show_notice(text); break;
            case JFUNC_OPEN_REAL_NAME: show_notice("The platform's real-name check is not available here."); break;
            case JFUNC_MINOR_BLOCKED: show_notice("This game is closed to minors."); break;

            case JFUNC_CLOUD_SAVE: run_cloud_command(argument, text); break;
            case JFUNC_RESTART:
                if (hooks_.restart) hooks_.restart();
                break;
            default: break;
        }
        return 0;
    }

private:
    void play_music(int number) const {
        // MUSIC has four entries, so 0 to 3 are played, and -1 or 4 is logged and leaves the
        // current music alone.
        if (number < 0 || number >= std::ssize(MUSIC)) {
            engine::log("Error, there is no music number %d\n", number);
            return;
        }
        hooks_.play_music(MUSIC[number].file, MUSIC[number].loops);
    }

    void open_page(const std::string& address) const {
        if (!is_web_address(address)) {
            engine::log("Warning, no page is opened: the address does not begin with http:// or https://\n");
        } else if (hooks_.open_page) {
            hooks_.open_page(address);
        }
    }

    // The variable's name serves only the log line; the address has already been taken from the
    // settings by the caller.
    void open_setting(const char* variable, const std::string& address) const {
        if (address.empty()) {
            engine::log("Warning, no page is opened: %s is not set\n", variable);
        } else {
            open_page(address);
        }
    }

    void show_notice(const std::string& text) const {
        if (hooks_.show_notice) hooks_.show_notice(text);
    }

    // The four CLOUD_SET commands only store their text. An upload or download reads what is
    // stored at that moment, so they have to come first.
    void run_cloud_command(int command, const std::string& text) {
        switch (command) {
            case CLOUD_SET_DIRECTORY: directory_ = text; break;
            case CLOUD_SET_PACKAGE_NAME: package_name_ = text; break;
            case CLOUD_SET_ACCOUNT: account_ = text; break;
            case CLOUD_SET_STORAGE_FOLDER: storage_folder_ = text; break;
            case CLOUD_START_AUTHORISATION: {
                const std::string account = cloud_account();
                // The account is reported but not stored here: account_ changes only with
                // CLOUD_SET_ACCOUNT. An empty account is reported as a failure, with 0.
                nativeCall(NCALL_WECHAT_AUTH_RET, !account.empty(), account.c_str());
                break;
            }
            case CLOUD_START_UPLOAD: {
                const auto archived = archived_package(storage_folder_, account_);
                // The test of archived comes first, because without an archive path there is
                // nothing to dereference; the upload is then reported as failed.
                nativeCall(NCALL_CLOUD_UPLOAD_RET, archived && copy_package(directory_ / package_name_, *archived), "");
                break;
            }
            case CLOUD_START_DOWNLOAD: {
                const auto archived = archived_package(storage_folder_, account_);
                nativeCall(NCALL_CLOUD_DOWNLOAD_RET, archived && copy_package(*archived, directory_ / package_name_),
                           "");
                break;
            }
            default: break;  // a folder needs no access keys
        }
    }

    HostHooks hooks_;
    // These four outlive a single call(): the first two give the package's place on the game's
    // side, the last two its place in the archive.
    std::filesystem::path directory_;
    std::string package_name_;
    std::string account_;
    std::string storage_folder_;
};

}  // namespace

std::shared_ptr<Platform> make_platform(HostHooks hooks) { return std::make_shared<DesktopPlatform>(std::move(hooks)); }

}  // namespace desktop
