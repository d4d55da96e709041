/*
 * Declares the fixed table of stages, each row with its act, level, event array id and room for
 * fifteen units.
 */
#pragma once

#include <array>
#include <cstdint>

#include "campaign/stage_table.h"

inline constexpr int STAGE_ROW_NUM = 690;

struct StageRow {
    static constexpr int MOST_UNITS = 15;

    struct Unit {
        std::uint8_t slot = XEV_ROCK_NO;
        std::uint8_t r_type = 0;
        std::uint8_t eq_type = 0;
        std::uint8_t eq_lv = 0;
        std::uint8_t sub_type = 0;
    };

    std::uint16_t act;
    std::uint16_t stage_lv;
    std::uint16_t ev_array_id;
    /* Entries that a row leaves out keep their slot at XEV_ROCK_NO. */
    Unit units[MOST_UNITS];
};

extern const std::array<StageRow, STAGE_ROW_NUM> STAGE_ROWS;
