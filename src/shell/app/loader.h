// Everything that is loaded behind the title's progress bar.
#pragma once

#include <span>

class TitleLayer;

// What the title scene and its dialogs need before the loader runs.
void load_title_resource();
void load_first_policy_resource();

struct LoaderStep {
    float progress;  // Of the bar, once the step is done.
    void (*work)(TitleLayer& title) = nullptr;
    bool (*is_done)() = nullptr;  // A step that has this is repeated until it holds.
};

// One for each frame, in order.
std::span<const LoaderStep> loader_steps();
