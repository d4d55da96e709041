// Which of SDL's renderers a display draws on. GL is the better one where a graphics card runs it, but where GL itself
// is drawn by the processor, SDL's software renderer costs far less for the same picture.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RendererKind { Gl, Software };

// SDL's name for its software renderer.
constexpr const char* SOFTWARE_RENDERER = "software";

// With no display server SDL's started video falls back to a driver that shows nothing, unless one was asked for by
// name.
bool fell_back_to_no_display();

struct RendererChoice {
    RendererKind kind = RendererKind::Gl;
    std::string why;  // the line to log, where the choice was not asked for by name
};

// Whether a GL renderer string names one of Mesa's rasterisers that draw on the processor.
bool is_software_rasteriser(std::string_view gl_renderer);

// `asked` is the renderer named by SDL_RENDER_DRIVER, or null; a name is obeyed as it stands. Without one,
// `gl_renderer` is asked for the string of the GL that SDL would draw with; nothing means that GL is not to be had
// that way, and then GL is tried as before, with its own fallback.
RendererChoice choose_renderer(const char* asked, const std::function<std::optional<std::string>()>& gl_renderer);

// The GL renderer string of a GL window as SDL makes it, or nothing where there is none. Loading GL leaves Mesa and
// LLVM in the process for good (about 56 MiB), so the window is made in a short-lived child process, unless this
// process has opened the video already, which a child could not share.
std::optional<std::string> probe_gl_renderer();

}  // namespace engine
