#pragma once

#include "engine/label.h"

// A bar of text near the bottom of the screen that goes away by itself.
class Toast : public engine::Node {
public:
    Toast();

    void show(const char* text);
    // `second` shows for a moment, then `first` takes its place.
    void show(const char* first, const char* second);

private:
    void show_bar(float seconds);

    engine::Sprite* bar_;
    engine::Label* first_label_;
    engine::Label* second_label_;
};
