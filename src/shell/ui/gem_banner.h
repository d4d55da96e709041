#pragma once

#include "engine/node.h"
#include "shell/ui/shadow_label.h"

class GuidePointer;
class IMGButton;

// Set by a tap on the magic-find icon; the running banner clears it and shows its bubble.
extern int g_mf_ico_clicked;

// The player's magic-find rate, gold and gems. It watches the three values by itself.
class GemBanner : public engine::Node {
public:
    static GemBanner* gembanner_create();

    void set_button_addgem_enable(bool on);
    void set_button_addgem_enable_fade(bool on);

    void update(float dt) override;

private:
    struct Counter {
        engine::Sprite* icon = nullptr;
        ShadowLabel label;
        int shown = -1;

        void show(int value, const std::string& text);
    };

    void gembanner_init();
    Counter add_counter(const char* icon_frame, float at_x);
    void add_magic_find_help();
    static void update_purse(Counter& counter, int amount);

    Counter gold_;
    Counter gems_;
    Counter magic_find_;
    IMGButton* add_gem_button_ = nullptr;
    GuidePointer* magic_find_bubble_ = nullptr;
};
