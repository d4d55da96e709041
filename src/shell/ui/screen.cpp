/*
 * Sorts the screen by the aspect of its frame and keeps the result in globals that layout code can
 * read. guess_system_type must run before the kind and the flags mean anything, while the shop
 * button scale depends on g_visible_size instead.
 */
#include "shell/ui/screen.h"

#include <cmath>

#include "engine/director.h"
#include "engine/log.h"

engine::Vec2 g_origin;
engine::Size g_visible_size;
int txt_scale_value = 1;
int g_sys_type = SYS_TYPE_UNKNOWN;
int g_very_long_screen = 0;
int g_move_bg_screen = 0;
int g_fold_mix_inner_screen = 0;
std::uint64_t g_n_fps = 0;

namespace {

struct ScreenKind {
    float aspect;
    SystemType type;
    const char* log_line;
};

constexpr ScreenKind SCREEN_KINDS[]{
    {1.5f, SYS_TYPE_3_2, "guess host system is ipod\n"},
    {1.775f, SYS_TYPE_16_9, "guess system is iphone5\n"},
    {LONG_SCREEN_ASPECT, SYS_TYPE_LONG, "guess system is iphone8\n"},
    {1.3333334f, SYS_TYPE_4_3, "guess system is ipad\n"},
};
constexpr ScreenKind UNKNOWN_SCREEN{0, SYS_TYPE_UNKNOWN, "host system is unknown\n"};
constexpr float ASPECT_TOLERANCE = 0.02f;
constexpr float LOW_RESOLUTION_HEIGHT = 320;

const ScreenKind& screen_kind_of(float aspect) {
    for (const ScreenKind& kind : SCREEN_KINDS) {
        // A frame of 1920 by 1080 has 1.7778, within 0.02 of 1.775. The ranges do not overlap, so
        // the order of the table does not matter.
        if (std::abs(aspect - kind.aspect) < ASPECT_TOLERANCE) return kind;
    }
    return UNKNOWN_SCREEN;
}

}  // namespace

float guess_system_type(const engine::Director* view) {
    if (!view) return 0;
    const engine::Size frame = view->frame_size();
    engine::log("guess_system_type,frameSize.width=%f, frameSize.height=%f\n ", frame.width, frame.height);

    const float aspect = frame.width / frame.height;
    const ScreenKind& kind = screen_kind_of(aspect);
    g_sys_type = kind.type;
    engine::log("%s", kind.log_line);

    // Independent of the kind found above, and only ever raised here: 1.2 sets both narrow flags,
    // 1.72 sets none.
    if (aspect > 1.75f) g_very_long_screen = 1;
    if (aspect < 1.7f) g_move_bg_screen = 1;
    if (aspect < 1.25f) g_fold_mix_inner_screen = 1;
    engine::log(frame.height > LOW_RESOLUTION_HEIGHT ? "guess host system is retina\n"
                                                     : "guess host system is NOT retina\n");
    return aspect;
}

int banner_pos_x_adjust() { return g_very_long_screen == 1 ? 25 : 0; }

float get_shop_imgbutton_scale_value() {
    constexpr float NARROW = 1.333f;
    constexpr float WIDE = 1.5f;
    constexpr float SMALLEST = 0.72f;

    const float aspect = g_visible_size.width / g_visible_size.height;
    // Rises in a line from 0.72 at 1.333 to about 1 at 1.5; an aspect of 1.4 gives about 0.83. The
    // two tests below clamp the ends.
    float scale = SMALLEST + (aspect - NARROW) * 1.676f;
    if (aspect <= NARROW) scale = SMALLEST;
    if (aspect >= WIDE) scale = 1;
    engine::log("get_shop_imgbutton_scale_value = %f, ret_rate=%f\n", aspect, scale);
    return scale;
}
