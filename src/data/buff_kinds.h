/*
 * Gives each buff type its side, icon file and text id in a table fixed at compile time. The rows
 * are matched to BUFF_TYPE_* by position alone, so a new type needs its row at exactly that index.
 */
#pragma once

#include <array>

#include "battle/rules/buffs.h"
#include "data/text_ids.h"

// A row left out at the end of the table still compiles and keeps these defaults.
struct BuffKind {
    int side = 0;
    // Null in row 0.
    const char* icon = nullptr;
    // An id from text_ids.h, not the wording itself.
    int text = 0;
};

// By BUFF_TYPE_*; row 0 is empty.
inline constexpr std::array<BuffKind, BUFF_TYPE_COUNT> BUFF_KINDS{{
    {},
    {BUFF_SIDE_HELPFUL, "6godarea.png", TXT_BUFF_GODAREA},
    {BUFF_SIDE_HARMFUL, "cutdef.png", TXT_BUFF_CUTDEF},
    {BUFF_SIDE_HARMFUL, "incfire.png", TXT_BUFF_INCFIRE},
    {BUFF_SIDE_HARMFUL, "inclight.png", TXT_BUFF_INCLIGHT},
    {BUFF_SIDE_HARMFUL, "decspeed.png", TXT_BUFF_DECSPEED},
    {BUFF_SIDE_HELPFUL, "incspeed.png", TXT_BUFF_INCSPEED},
    {BUFF_SIDE_HARMFUL, "incwater.png", TXT_BUFF_INCWATER},
    {BUFF_SIDE_HARMFUL, "incarrow.png", TXT_BUFF_INCARROW},
    {BUFF_SIDE_HELPFUL, "decmagic.png", TXT_BUFF_DECMAGIC},
    {BUFF_SIDE_HELPFUL, "decdamage.png", TXT_BUFF_DECDAMAGE},
    {BUFF_SIDE_HARMFUL, "decattack.png", TXT_BUFF_DECATTACK},
    {BUFF_SIDE_HELPFUL, "incattack.png", TXT_BUFF_INCATTACK},
    {BUFF_SIDE_HARMFUL, "declucky.png", TXT_BUFF_ELEMENT_DECLUCKY},
    {BUFF_SIDE_HELPFUL, "incgems.png", TXT_BUFF_INCGEMS},
    {BUFF_SIDE_HARMFUL, "silverarrow1.png", TXT_BUFF_SILVER_ARROW},
    {BUFF_SIDE_HARMFUL, "silverarrow2.png", TXT_BUFF_SILVER_ARROW},
}};
