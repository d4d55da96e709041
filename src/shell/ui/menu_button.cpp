/*
 * Builds menu items from frame names and wraps a plain callback into the form that the menu calls.
 */
#include "shell/ui/menu_button.h"

#include "engine/log.h"

engine::MenuItem* create_button(const char* normal, const char* selected, const char* disabled,
                                std::function<void()> callback) {
    // Kept const and passed by copy, because the fallback item below needs it again when the first
    // create fails.
    const auto activate = [action = std::move(callback)](engine::MenuItem*) { action(); };
    if (!normal) {
        engine::log("Error, create_button with file(%s) failed\n", "null");
        return nullptr;
    }
    if (engine::MenuItem* item = engine::MenuItem::create(normal, selected, disabled, activate)) return item;
    // A frame missing from a damaged sheet: the item is still placed, but has no picture and takes no touch.
    engine::log("Error, create_button with file(%s) failed\n", normal);
    return engine::make<engine::MenuItem>(nullptr, nullptr, nullptr, activate);
}

engine::Menu* create_dimming_menu(std::function<void()> callback) {
    engine::MenuItem* cover = create_button("bigmenu_bg.png", std::move(callback));
    // Anchored at its lower left corner, the picture grows sixteenfold up and to the right from
    // (-8, -8).
    cover->set_position(-8, -8);
    cover->set_anchor(0, 0);
    cover->set_color(engine::BLACK);
    cover->set_scale(16);
    cover->set_opacity(120);
    return engine::Menu::create({cover});
}
