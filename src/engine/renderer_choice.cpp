#include "engine/renderer_choice.h"

#include <SDL.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

constexpr unsigned GL_RENDERER = 0x1F01;
// A child that has not answered by then is taken to have found no GL; it answers in about 0.13 s.
constexpr int ANSWER_MILLISECONDS = 10000;
constexpr std::size_t LONGEST_NAME = 255;
constexpr int PROBE_WINDOW_SIZE = 16;

// Mesa's names: llvmpipe and softpipe for its Gallium drivers, and "Software Rasterizer" for swrast.
constexpr std::string_view SOFTWARE_RASTERISERS[]{"llvmpipe", "softpipe", "swrast", "software rasterizer"};

bool contains_ignoring_case(std::string_view text, std::string_view part) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    const auto same = [&lower](char a, char b) { return lower(a) == lower(b); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

// In whichever process runs it, with the video started by the caller.
std::optional<std::string> gl_renderer_of_a_window() {
    if (fell_back_to_no_display()) return std::nullopt;
    std::optional<std::string> name;
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, PROBE_WINDOW_SIZE,
                                          PROBE_WINDOW_SIZE, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return std::nullopt;
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        using GetString = const unsigned char* (*)(unsigned);
        const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = get_string ? get_string(GL_RENDERER) : nullptr;
        if (text) name = std::string(reinterpret_cast<const char*>(text)).substr(0, LONGEST_NAME);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
    return name;
}

// The child writes the name and ends at once: it runs none of this process's exit handlers.
[[noreturn]] void answer_and_end(int out) {
    int status = EXIT_FAILURE;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (const auto name = gl_renderer_of_a_window()) {
            status = write(out, name->data(), name->size()) == static_cast<ssize_t>(name->size()) ? EXIT_SUCCESS
                                                                                                  : EXIT_FAILURE;
        }
    }
    _exit(status);
}

}  // namespace

bool fell_back_to_no_display() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current ? current : "";
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool is_software_rasteriser(std::string_view gl_renderer) {
    return std::ranges::any_of(SOFTWARE_RASTERISERS, [gl_renderer](std::string_view name) {
        return contains_ignoring_case(gl_renderer, name);
    });
}

RendererChoice choose_renderer(const char* asked, const std::function<std::optional<std::string>()>& gl_renderer) {
    if (asked && *asked) {
        return {SDL_strcasecmp(asked, SOFTWARE_RENDERER) == 0 ? RendererKind::Software : RendererKind::Gl, {}};
    }
    const std::optional<std::string> name = gl_renderer();
    if (!name || !is_software_rasteriser(*name)) return {};
    return {RendererKind::Software,
            "GL here is a software rasteriser (" + *name + "): drawing on SDL's software renderer instead"};
}

std::optional<std::string> probe_gl_renderer() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return gl_renderer_of_a_window();
    std::array<int, 2> pipe_ends{};
    if (pipe(pipe_ends.data()) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        answer_and_end(pipe_ends[1]);
    }
    close(pipe_ends[1]);
    std::string name;
    pollfd answer{.fd = pipe_ends[0], .events = POLLIN, .revents = 0};
    std::array<char, LONGEST_NAME + 1> buffer{};
    bool ended = false;
    const auto wait_for_answer = [&answer] {
        int ready = 0;
        do ready = poll(&answer, 1, ANSWER_MILLISECONDS);
        while (ready < 0 && errno == EINTR);
        return ready > 0;
    };
    while (child > 0 && !ended && wait_for_answer()) {
        const ssize_t read_now = read(pipe_ends[0], buffer.data(), buffer.size());
        if (read_now > 0) name.append(buffer.data(), static_cast<std::size_t>(read_now));
        ended = read_now <= 0;
    }
    close(pipe_ends[0]);
    if (child <= 0) return std::nullopt;
    int status = 0;
    if (!ended) kill(child, SIGKILL);
    waitpid(child, &status, 0);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS || name.empty()) return std::nullopt;
    return name;
}

}  // namespace engine
