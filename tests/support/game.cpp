/*
 * Starts the real game on a chosen data folder and screen, with a platform bridge that records
 * calls and lets a test answer them. Construction prepares folder, bridge, language and size
 * before the launch, and boot then steps frames until the loader is done. Buttons are found by
 * type in the running scene and pressed through the driver's taps, each press followed by settle.
 * Random draws can be scripted separately.
 */
#include "support/game.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "desktop/desktop_platform.h"
#include "engine/files.h"
#include "engine/local_storage.h"
#include "engine/log.h"
#include "services/settings.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/img_button.h"
#include "shell/ui/random.h"

namespace harness {
namespace {

// Stands between the game and the desktop platform. A call is recorded first, then answered by the
// test's function if that returns a value, by the fixed device id if it asks for one, and
// otherwise by the desktop.
class ScriptedPlatform : public Platform {
public:
    explicit ScriptedPlatform(Game& game) : game_(game) {}

    int call(int operation, int argument, const char* text) override {
        const PlatformCall request{operation, argument, text ? text : ""};
        game_.platform_calls.push_back(request);
        const std::optional<int> answer = game_.platform_answer ? game_.platform_answer(request) : std::nullopt;
        if (answer) return *answer;
        if (operation != JFUNC_GET_LOW_ID) return desktop_->call(operation, argument, text);
        // The device id picks the draws from the random pool, so a random one would make every run different.
        const std::string& folder = engine::files::writable_path();
        // Only the part below the temporary directory is kept: with /tmp/x/ as that directory,
        // /tmp/x/a/ gives "test device a/". Other folders add nothing.
        const std::string id =
            "test device " + (folder.starts_with(temp_dir()) ? folder.substr(temp_dir().size()) : "");
        // The id goes back through a native call; the return value does not carry it.
        nativeCall(NCALL_PUT_LOW_ID, 0, id.c_str());
        return 0;
    }

private:
    Game& game_;
    std::shared_ptr<Platform> desktop_ = desktop::make_platform();
};

}  // namespace

Game::Game(const GameOptions& options) {
    if (!options.data_dir.empty()) {
        std::filesystem::create_directories(options.data_dir);
        engine::files::set_writable_path(options.data_dir);
    }
    if (g_settings.archive_folder.empty()) g_settings.archive_folder = temp_dir() + "archive";
    if (options.local_services) services_ = desktop::start_local_services();
    // Installed before the launch, so that calls made during it are recorded as well.
    install_platform(std::make_shared<ScriptedPlatform>(*this));
    set_lang_setting(options.lang);
    engine::director().set_frame_size(options.screen);
    app.on_launch();
}

Game::~Game() {
    // The platform holds a reference to this object, so it is taken out before the members go.
    install_platform(nullptr);
    engine::local_storage::close();
}

bool Game::boot() {
    const bool loaded = run_until([] {
        // Looked for again on each test, since the boxes appear while the loader runs. Pressing
        // steps frames of its own, on top of the time that run_until allows.
        for (const int gate_button : {BUTTON_BOX_AGREEPOLICY, BUTTON_BOX_FREQUENTLY_START_CONTINUE}) {
            if (g_init_finish == 0 && find_button(gate_button)) press(gate_button);
        }
        return g_init_finish == 1;
    });
    settle();
    run_for(2);  // the menu fades in
    return loaded;
}

IMGButton* find_button(int type) {
    IMGButton* topmost = nullptr;
    for (IMGButton* button : find_all<IMGButton>()) {
        if (button->button_type == type) topmost = button;
    }
    return topmost;
}

void press(int type) {
    const IMGButton* button = find_button(type);
    if (!button) return engine::log("Error, no button of type %d is shown", type);
    tap(button);
    settle();
}

void settle() {
    run_until([] { return g_all_imgbutton_enabled && !engine::director().is_switching(); });
    step(2);  // a scene serves its reload request in its next frame
}

void script_random(std::vector<int> draws, std::optional<int> then) {
    set_random_source([draws = std::move(draws), then, next = std::size_t{0}, generator = std::minstd_rand()](
                          int min, int max) mutable {
        // An inverted range collapses to its minimum, because clamp and the distribution both need
        // min <= max. A scripted 100 in a range of 1 to 50 comes out as 50.
        if (max <= min) max = min;
        if (next < draws.size()) return std::clamp(draws[next++], min, max);
        return then ? std::clamp(*then, min, max) : std::uniform_int_distribution(min, max)(generator);
    });
}

}  // namespace harness
