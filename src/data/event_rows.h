/*
 * Builds constant rows that describe campaign events. A row starts in one of the four free
 * functions, which set the type and the fields it needs and leave the rest at their defaults. The
 * const member functions then return altered copies, so calls chain, as in
 * single(...).repeated(3).standing(). Groups view their rows through a span and are found by id.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/rules/unit_state.h"
#include "campaign/event_groups.h"

// The authored part of an event. The four functions below make one, and its own three refine it.
struct EventRow {
    // Both ends count.
    struct Range {
        int first = 0;
        int last = 0;
    };
    using Slots = std::array<XevRock, 2>;

    EventType type;
    Range positions;
    Slots slots;
    int column = -1;
    int row = -1;
    Range rows;
    Range count{1, 1};
    int times = 1;
    int extra_levels = 0;
    MovPolicy policy = MOV_POLICY_NEAREST;

private:
    // Changes a copy, so a shared row stays as it was. T is deduced from both arguments, so the
    // value must have exactly the field's type.
    template <class T>
    constexpr EventRow with(T EventRow::*field, T value) const {
        EventRow changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    // Fires again in later rounds while the army stays where it is.
    constexpr EventRow repeated(int times_at_a_position) const { return with(&EventRow::times, times_at_a_position); }
    constexpr EventRow stronger(int levels) const { return with(&EventRow::extra_levels, levels); }
    constexpr EventRow standing() const { return with(&EventRow::policy, MOV_POLICY_NONE); }
};

constexpr EventRow single(EventRow::Range positions, XevRock slot, int column, int row) {
    return {.type = EV_TYPE_SINGLE, .positions = positions, .slots = {slot}, .column = column, .row = row};
}

constexpr EventRow scatter(EventRow::Range positions, EventRow::Slots slots, int column, EventRow::Range rows,
                           EventRow::Range count) {
    return {.type = EV_TYPE_RANDOMY_FIXEDX,
            .positions = positions,
            .slots = slots,
            .column = column,
            .rows = rows,
            .count = count};
}

constexpr EventRow line(EventRow::Range positions, EventRow::Slots slots, int column, EventRow::Range rows) {
    // Both ends count, so rows 2 to 5 give 5 - 2 + 1 = 4, and count becomes {4, 4}.
    const int length = rows.last - rows.first + 1;
    return {.type = EV_TYPE_LINE_FIXEDX,
            .positions = positions,
            .slots = slots,
            .column = column,
            .rows = rows,
            .count = {length, length}};
}

// Here count carries the tenths, the same at both ends, while column and row stay at -1.
constexpr EventRow in_array(EventRow::Range positions, XevRock slot, EventType shape, int tenths) {
    return {.type = shape, .positions = positions, .slots = {slot}, .count = {tenths, tenths}};
}

struct EventGroupRow {
    std::uint32_t step_num = 0;
    // Does not own the rows: the array behind it must outlive the table.
    std::span<const EventRow> events;
};

// By group id.
extern const std::array<EventGroupRow, XEV_GROUP_NUM> EVENT_GROUP_ROWS;
