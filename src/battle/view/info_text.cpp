/*
 * Draws lines of text as groups of float labels with a black outline. The public functions pick
 * the heights and the time on screen, and show_outlined makes the labels.
 */
#include "battle/view/info_text.h"

#include <array>

#include "battle/view/effects.h"
#include "battle/view/float_labels.h"
#include "shell/ui/screen.h"

namespace {

constexpr float INFORMATION_SECONDS = 5.5f;
constexpr float MIDSCREEN_SECONDS = 1.6f;

void show_outlined(const char* text, float y, float seconds) {
    if (!text) return;
    const auto show_copy = [&](engine::Vec2 offset, bool black) {
        FloatLabels::show(LABEL_TYPE_TEXT_OUTLINE, screen_centre().x + offset.x, y + offset.y, black, 0, nullptr, text)
            ->set_exist_time(seconds);
    };
    // One line costs five labels: four black copies shifted by one unit to the sides, then the
    // plain one at the exact place, added last.
    static constexpr std::array<engine::Vec2, 4> OUTLINE{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const engine::Vec2 offset : OUTLINE) show_copy(offset, true);
    show_copy({}, false);
}

}  // namespace

void show_headline(const char* line1, const char* line2, float seconds) {
    // With an origin of 0 and a height of 600, line1 stands at 400 and line2 at 375.
    const float y = g_origin.y + g_visible_size.height * 2 / 3;
    show_outlined(line1, y, seconds);
    show_outlined(line2, y - 25, seconds);
}

void ingame_infomation_show(const char* line1, const char* line2, const char* line3) {
    show_headline(line1, line2, INFORMATION_SECONDS);
    show_outlined(line3, screen_centre().y - 40, INFORMATION_SECONDS);
}

void ingame_infomation_midscreen_show(const char* text) { show_outlined(text, screen_centre().y, MIDSCREEN_SECONDS); }

void ingame_infomation_bottomscreen_show(const char* text, float seconds) {
    show_outlined(text, screen_centre().y - 23, seconds);
}
