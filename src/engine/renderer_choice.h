// Which of SDL's renderers a display draws on. GL is the better one where a graphics card runs it, but where GL itself
// is drawn by the processor, composing the frame in software costs far less for the same picture.
#pragma once

#include <chrono>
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

// What GL a window of SDL's gets: its renderer string, or why there is none.
struct GlFound {
    std::optional<std::string> renderer;
    std::string fault;  // where there is no renderer
    // Where the video cannot be started or shows nothing; opening a display then fails and says so itself.
    bool no_display = false;
};

// Whether a GL renderer string names one of Mesa's rasterisers that draw on the processor.
bool is_software_rasteriser(std::string_view gl_renderer);

// `asked` is the renderer named by SDL_RENDER_DRIVER, or null; a name is obeyed as it stands. Without one,
// `find_gl` is asked what GL SDL would draw with. A graphics card's GL is taken; a GL on the processor, and no GL at
// all, lead to drawing in software, which then needs no GL in this process: a GL that could not be had may end
// the process that tries it, as some do with an error from the X server. Only the lack of a display goes unsaid.
RendererChoice choose_renderer(const char* asked, const std::function<GlFound()>& find_gl);

// The answer that `ask` gives in a short-lived child process of this one, or nothing, with why in `fault`, where the
// child gives none within `limit` in all: `ask` returns false (its text is then the fault), or the child dies, ends in
// any other way, or is still at it. The child ends at once after `ask`, even where `ask` calls exit(): none of this
// process's exit handlers run there.
// A forked child may use only what the thread that forked it was using, so a process of more than one thread is not
// forked: nothing is asked then.
std::optional<std::string> ask_in_a_child(const std::function<bool(std::string& text)>& ask,
                                          std::chrono::milliseconds limit, std::string& fault);

// The GL of a window as SDL makes it. Loading GL leaves Mesa and LLVM in the process for good (about 56 MiB), and a GL
// that fails may end the process, so the window is made in a child process (`ask_in_a_child`), unless this process has
// opened the video already, which a child could not share.
GlFound probe_gl_renderer();

}  // namespace engine
