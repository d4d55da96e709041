#pragma once

// A box on whichever scene is current, under the title "Message" unless another is given.

#include "shell/app/scene_layer.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/infobox.h"
#include "shell/ui/lang.h"

inline void show_scene_box(InfoBoxType kind, const char* text, const char* title = g_lang_txt[TXT_MESSAGE]) {
    if (SceneLayer* scene = get_cur_sc()) infobox_show(kind, scene, title, text);
}

inline void show_waiting_panel(InfoBoxType kind) { show_scene_box(kind, nullptr, nullptr); }

// What a box shows for a code or a label that is not known.
inline const char* or_dash(const char* text) { return text && *text ? text : "-"; }
