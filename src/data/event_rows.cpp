/*
 * Holds the forty event groups as constant data and lists them by number in EVENT_GROUP_ROWS. Each
 * row is made by one of four builders, single, scatter, line or in_array, and can be refined by
 * chained calls such as standing() or repeated(). A row names roster slots, not units, so one
 * group can field different enemies under different STAGE rosters. Every group opens with its key
 * rows, followed by the goblin row where it has one. The group arrays are constexpr, so the
 * compiler evaluates each builder call and no start-up order is involved.
 */
#include "data/event_rows.h"

namespace {

// clang-format off
// The tutorial.
constexpr EventRow GROUP_1[]{
    // The key row stands first although its leading pair, {18, 18}, is the highest in this group,
    // so the rows are not sorted by that pair. XEV_ROCK_KEY is 20, which STAGE::slot turns into
    // slots[19]; the roster decides which unit that is. The other groups have their key rows at 20
    // or 21. The healer row is the only one here marked standing().
    single({18, 18}, XEV_ROCK_KEY, 9, 2),
    single({12, 12}, XEV_ROCK_CURE_1, 7, 0).standing(),
    scatter({13, 14}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}, {1, 2}),
    scatter({14, 15}, {XEV_ROCK_LOW_COMBAT_1}, 10, {1, 4}, {2, 2}),
    scatter({16, 16}, {XEV_ROCK_LOW_COMBAT_2}, 8, {1, 4}, {2, 3}),
};

// First lessons: one kind at a time.
constexpr EventRow GROUP_2[]{
    // Six key rows, one for each slot that is_key_slot accepts, so the roster can field up to six
    // key units. They share the leading pair {20, 20} but differ in their last two numbers. Groups
    // 6, 22 to 25, 34 and 36 repeat this same set of six, so a change to the arrangement has to be
    // made in each of them.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 9, 5),
    single({20, 20}, XEV_ROCK_KEY5, 9, 0),
    single({20, 20}, XEV_ROCK_KEY6, 1, 2),
    scatter({11, 12}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}, {1, 2}),
    scatter({14, 14}, {XEV_ROCK_LOW_COMBAT_1, XEV_ROCK_ASSIST_1}, 9, {1, 4}, {2, 2}),
    scatter({16, 16}, {XEV_ROCK_LOW_ARCHER_1}, 8, {1, 4}, {2, 2}),
    scatter({16, 16}, {XEV_ROCK_LOW_MAGIC_1}, 9, {1, 4}, {2, 2}),
    scatter({17, 17}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}, {2, 2}),
};

// A patrol and its healers.
constexpr EventRow GROUP_3[]{
    // XEV_ROCK_GOBLIN is 26, one past XEV_ROCK_KEY6, so is_key_slot rejects it and the goblin row
    // cannot stand in for the key row above it. Both healer rows name the same slot,
    // XEV_ROCK_CURE_1; they differ in their leading pair, 15 and 16, and in their last number, 1
    // and 4.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 8, 0),
    scatter({11, 12}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 2}),
    line({14, 14}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 3}),
    scatter({14, 14}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {1, 2}),
    single({15, 15}, XEV_ROCK_CURE_1, 9, 1),
    single({16, 16}, XEV_ROCK_CURE_1, 9, 4),
    scatter({18, 18}, {XEV_ROCK_LOW_COMBAT_1, XEV_ROCK_LOW_MAGIC_1}, 8, {0, 5}, {2, 3}),
    scatter({20, 20}, {XEV_ROCK_LOW_ARCHER_1, XEV_ROCK_LOW_MAGIC_1}, 10, {0, 5}, {2, 2}),
};

// Skirmishers.
constexpr EventRow GROUP_4[]{
    // XEV_ROCK_LOW_COMBAT_1 and XEV_ROCK_LOW_COMBAT_2 are separate slots, 1 and 10, so the roster
    // can put two different units there. Apart from the key and the goblin, the rows name only LOW
    // slots. That word sets no limit on the unit, since slot names carry no such rule.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 9, 5),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 2}),
    scatter({12, 12}, {XEV_ROCK_LOW_COMBAT_2}, 9, {0, 5}, {2, 3}),
    line({14, 14}, {XEV_ROCK_LOW_COMBAT_1}, 8, {2, 3}),
    single({14, 14}, XEV_ROCK_LOW_ARCHER_1, 10, 1),
    single({15, 15}, XEV_ROCK_LOW_ARCHER_1, 9, 4),
    scatter({17, 17}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 2}),
    single({17, 17}, XEV_ROCK_LOW_COMBAT_2, 8, 2),
    scatter({19, 19}, {XEV_ROCK_LOW_COMBAT_2}, 8, {0, 5}, {2, 2}),
    scatter({20, 20}, {XEV_ROCK_LOW_ARCHER_1, XEV_ROCK_LOW_MAGIC_1}, 10, {0, 5}, {2, 2}),
};

// A wall with shooters behind it.
constexpr EventRow GROUP_5[]{
    // The wall row and the archer row after it belong together. Both have the leading pair {16,
    // 16} and both are standing(); the wall has 8 and {1, 4}, the archers 9 and {2, 3}, which lies
    // inside the wall's pair. Change the leading pair of one and the other has to follow, or the
    // two no longer come as a set.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 8, 5),
    scatter({11, 12}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 2}),
    scatter({14, 14}, {XEV_ROCK_LOW_COMBAT_1, XEV_ROCK_HIGH_COMBAT_1}, 8, {0, 5}, {2, 3}),
    line({16, 16}, {XEV_ROCK_WALL}, 8, {1, 4}).standing(),
    line({16, 16}, {XEV_ROCK_LOW_ARCHER_1}, 9, {2, 3}).standing(),
    scatter({18, 18}, {XEV_ROCK_HIGH_COMBAT_1}, 9, {0, 5}, {2, 2}),
    line({20, 20}, {XEV_ROCK_LOW_MAGIC_1}, 10, {1, 3}),
    scatter({20, 20}, {XEV_ROCK_ASSIST_1}, 11, {0, 5}, {2, 2}),
};

// An ambush from behind.
constexpr EventRow GROUP_6[]{
    // What sets the ambush apart is the number after the slot: 1 for two archer rows, for the line
    // of XEV_ROCK_LOW_COMBAT_2 and for the sixth key, against 8 to 10 in the rest. Neither of
    // those two slots appears in another row here, so swapping their units in the roster changes
    // the ambush alone. The key rows are those of group 2.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 9, 5),
    single({20, 20}, XEV_ROCK_KEY5, 9, 0),
    single({20, 20}, XEV_ROCK_KEY6, 1, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 10, 5),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 2}),
    single({12, 12}, XEV_ROCK_LOW_ARCHER_1, 1, 2),
    scatter({13, 13}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 3}),
    scatter({14, 14}, {XEV_ROCK_LOW_ARCHER_1}, 1, {0, 5}, {2, 2}),
    scatter({16, 16}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {0, 5}, {2, 3}),
    single({16, 16}, XEV_ROCK_CURE_1, 10, 3),
    scatter({18, 18}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 2}),
    line({19, 19}, {XEV_ROCK_LOW_COMBAT_2}, 1, {2, 3}),
    scatter({20, 20}, {XEV_ROCK_LOW_COMBAT_1, XEV_ROCK_HIGH_COMBAT_1}, 8, {0, 5}, {2, 2}),
};

// Two ranks.
constexpr EventRow GROUP_7[]{
    // The ranks are pairs of rows with the same leading pair, at 11, 14 and 17: a line with 8 and
    // a second row with 9. At 11 both rows also use {2, 3}. When one row of a pair is moved, move
    // its partner too. The closing line at 20 has no such partner.
    single({20, 20}, XEV_ROCK_KEY, 10, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 9, 0),
    line({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {2, 3}),
    line({11, 11}, {XEV_ROCK_LOW_ARCHER_1}, 9, {2, 3}),
    line({14, 14}, {XEV_ROCK_LOW_COMBAT_1, XEV_ROCK_LOW_COMBAT_2}, 8, {1, 3}),
    scatter({14, 14}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 2}),
    single({15, 15}, XEV_ROCK_ASSIST_1, 10, 3),
    line({17, 17}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 3}),
    scatter({17, 17}, {XEV_ROCK_LOW_ARCHER_1, XEV_ROCK_HIGH_ARCHER_1}, 9, {0, 5}, {2, 3}),
    line({20, 20}, {XEV_ROCK_LOW_COMBAT_2}, 8, {1, 3}),
};

// A hail of arrows.
constexpr EventRow GROUP_8[]{
    // Archers fill three rows, at 11, 14 and 20. XEV_ROCK_HIGH_ARCHER_1 appears in two of them,
    // once listed next to XEV_ROCK_LOW_ARCHER_1 and once alone, so changing that roster slot
    // alters both. No row names a CURE or ASSIST slot.
    single({20, 20}, XEV_ROCK_KEY, 10, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 9, 5),
    scatter({11, 11}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {3, 3}),
    scatter({13, 13}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    line({14, 14}, {XEV_ROCK_LOW_ARCHER_1, XEV_ROCK_HIGH_ARCHER_1}, 10, {1, 4}),
    scatter({16, 16}, {XEV_ROCK_LOW_COMBAT_1, XEV_ROCK_LOW_COMBAT_2}, 8, {0, 5}, {3, 3}),
    scatter({17, 17}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 3}),
    single({19, 19}, XEV_ROCK_HIGH_MAGIC_1, 9, 3),
    line({20, 20}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {1, 3}),
};

// A long march of foot soldiers.
constexpr EventRow GROUP_9[]{
    // The key and goblin rows sit at {21, 21}, one later than in most groups, level with the
    // closing scatter. Move these three together to keep that. XEV_ROCK_HIGH_COMBAT_2 is slot 13,
    // apart from XEV_ROCK_HIGH_COMBAT_1 in slot 4; the two have rows of their own first and share
    // the last one.
    single({21, 21}, XEV_ROCK_KEY, 9, 2),
    single({21, 21}, XEV_ROCK_GOBLIN, 8, 0),
    scatter({11, 13}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 2}),
    line({14, 14}, {XEV_ROCK_LOW_COMBAT_2}, 8, {2, 3}),
    single({15, 15}, XEV_ROCK_CURE_1, 10, 2),
    line({16, 16}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    scatter({18, 18}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {0, 5}, {2, 2}),
    scatter({18, 18}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 2}),
    single({19, 19}, XEV_ROCK_CURE_1, 10, 3),
    scatter({21, 21}, {XEV_ROCK_HIGH_COMBAT_1, XEV_ROCK_HIGH_COMBAT_2}, 8, {0, 5}, {3, 3}),
};

// Enemies inside the ranks; no act uses it.
constexpr EventRow GROUP_10[]{
    // The only group built with in_array, which takes one slot and an EV_TYPE_INARRAY_* constant.
    // Its last number is 2 in every LINES row, 3 in every BACK row and 4 to 6 in the FRONT rows.
    // The rows run up to 20 and then start again at 12. Even without an act the group has to keep
    // its place: taking it out of EVENT_GROUP_ROWS would renumber groups 11 to 40.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    in_array({11, 11}, XEV_ROCK_LOW_COMBAT_1, EV_TYPE_INARRAY_FRONT, 5),
    in_array({13, 13}, XEV_ROCK_LOW_ARCHER_1, EV_TYPE_INARRAY_BACK, 3),
    in_array({15, 15}, XEV_ROCK_LOW_COMBAT_1, EV_TYPE_INARRAY_LINES, 2),
    in_array({17, 17}, XEV_ROCK_HIGH_COMBAT_1, EV_TYPE_INARRAY_FRONT, 6),
    in_array({19, 19}, XEV_ROCK_LOW_MAGIC_1, EV_TYPE_INARRAY_LINES, 2),
    scatter({20, 20}, {XEV_ROCK_LOW_ARCHER_1}, 10, {0, 5}, {3, 3}),
    in_array({12, 12}, XEV_ROCK_LOW_COMBAT_1, EV_TYPE_INARRAY_BACK, 3),
    in_array({14, 14}, XEV_ROCK_LOW_COMBAT_2, EV_TYPE_INARRAY_FRONT, 4),
    in_array({16, 16}, XEV_ROCK_ASSIST_1, EV_TYPE_INARRAY_LINES, 2),
    line({18, 18}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
};

// A circle of mages.
constexpr EventRow GROUP_11[]{
    // The number after the slots follows the role throughout: 8 for the three
    // XEV_ROCK_LOW_COMBAT_1 rows, 9 for every magic row and 10 for the two assistants. The magic
    // comes from three slots, LOW_MAGIC_1, LOW_MAGIC_2 and HIGH_MAGIC_1, so the roster can mix
    // three kinds of unit. A new row should keep to the same split.
    single({20, 20}, XEV_ROCK_KEY, 10, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 9, 0),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    scatter({12, 12}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 2}),
    single({12, 12}, XEV_ROCK_ASSIST_1, 10, 2),
    line({15, 15}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 3}),
    scatter({15, 15}, {XEV_ROCK_LOW_MAGIC_2}, 9, {0, 5}, {2, 3}),
    single({16, 16}, XEV_ROCK_ASSIST_1, 10, 3),
    line({18, 18}, {XEV_ROCK_HIGH_MAGIC_1}, 9, {2, 3}),
    line({20, 20}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 3}),
    scatter({20, 20}, {XEV_ROCK_LOW_MAGIC_1, XEV_ROCK_LOW_MAGIC_2}, 9, {0, 5}, {2, 3}),
};

// A boss who keeps calling for help.
constexpr EventRow GROUP_12[]{
    // The two calls for help are the repeated() rows, with 4 and 6 repeats. Their leading pair
    // {20, 24} begins where the key row stands, so moving the key means moving them as well. They
    // are written ahead of the rows that begin at 11, another sign that order in the array is not
    // order of the leading pair. This is the only group whose XEV_ROCK_KEY row has 8 rather than 9
    // or 10.
    single({20, 20}, XEV_ROCK_KEY, 8, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 8, 0),
    scatter({20, 24}, {XEV_ROCK_ASSIST_1}, 9, {0, 5}, {4, 5}).repeated(4).stronger(1),
    scatter({20, 24}, {XEV_ROCK_HIGH_MAGIC_1}, 1, {0, 5}, {4, 5}).repeated(6).stronger(1),
    scatter({11, 13}, {XEV_ROCK_HIGH_COMBAT_1, XEV_ROCK_HIGH_COMBAT_2}, 8, {0, 5}, {3, 4}),
    scatter({15, 16}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {0, 5}, {3, 3}),
    scatter({16, 17}, {XEV_ROCK_HIGH_ARCHER_1}, 1, {0, 5}, {3, 4}),
    line({18, 18}, {XEV_ROCK_HIGH_MAGIC_1}, 8, {1, 4}),
    line({18, 18}, {XEV_ROCK_LOW_COMBAT_1}, 9, {2, 4}),
};

// A pincer.
constexpr EventRow GROUP_13[]{
    // The pincer closes twice, each time through two rows with the same leading pair. At 14 a line
    // with 8 is matched by archers with 1; at 18 a line with 1 is matched by archers with 9. Shift
    // one row of such a couple alone and its two sides fall apart. Only the last line is
    // stronger().
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 10, 5),
    scatter({11, 12}, {XEV_ROCK_LOW_COMBAT_1, XEV_ROCK_LOW_COMBAT_2}, 8, {0, 5}, {2, 3}),
    line({14, 14}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    scatter({14, 14}, {XEV_ROCK_LOW_ARCHER_1}, 1, {0, 5}, {2, 3}),
    scatter({16, 16}, {XEV_ROCK_LOW_MAGIC_1, XEV_ROCK_CURE_1}, 9, {0, 5}, {3, 3}),
    line({18, 18}, {XEV_ROCK_LOW_COMBAT_2}, 1, {1, 4}),
    scatter({18, 18}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {0, 5}, {3, 3}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 3}).stronger(1),
};

// Few, but veterans.
constexpr EventRow GROUP_14[]{
    // Every row except the key and the goblin carries stronger(1), and no row names a LOW slot.
    // The modifier belongs to the row, so a new row does not pick it up from its neighbours and
    // has to state it itself.
    single({20, 20}, XEV_ROCK_KEY, 10, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 9, 5),
    line({11, 11}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}).stronger(1),
    scatter({13, 13}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {0, 5}, {3, 4}).stronger(1),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 4}).stronger(1),
    scatter({16, 16}, {XEV_ROCK_HIGH_MAGIC_1, XEV_ROCK_CURE_1}, 9, {0, 5}, {3, 3}).stronger(1),
    scatter({18, 18}, {XEV_ROCK_HIGH_COMBAT_1, XEV_ROCK_HIGH_ARCHER_1}, 8, {0, 5}, {3, 4}).stronger(1),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_2, XEV_ROCK_HIGH_MAGIC_1}, 9, {1, 4}).stronger(1),
};

// An outpost.
constexpr EventRow GROUP_15[]{
    // The two XEV_ROCK_TOWER_1 rows share {15, 15} with the line before them and end in 0 and 5,
    // the same two values as the {0, 5} pair of the scatter rows. Both are standing(), as is every
    // tower and wall row in these groups; a new one needs the call as well.
    single({20, 20}, XEV_ROCK_KEY, 10, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 9, 0),
    scatter({11, 12}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 3}),
    scatter({13, 13}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {3, 3}),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    single({15, 15}, XEV_ROCK_TOWER_1, 9, 0).standing(),
    single({15, 15}, XEV_ROCK_TOWER_1, 9, 5).standing(),
    scatter({17, 17}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {3, 3}),
    scatter({17, 17}, {XEV_ROCK_CURE_1}, 10, {1, 4}, {1, 2}),
    scatter({18, 18}, {XEV_ROCK_LOW_COMBAT_1}, 1, {0, 5}, {2, 2}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 3}).stronger(1),
    scatter({20, 20}, {XEV_ROCK_HIGH_MAGIC_1}, 11, {0, 5}, {2, 2}),
};

// An army in three waves.
constexpr EventRow GROUP_16[]{
    // The waves can be read from the leading pairs: 11 to 12, then 15 to 16, then 18 to 21.
    // Nothing is set for 13, 14 or 17, and those gaps keep the waves apart, so a row added there
    // would blur them. The key at 20 falls inside the third wave, and one XEV_ROCK_HIGH_COMBAT_2
    // row at 21 comes after it.
    single({20, 20}, XEV_ROCK_KEY, 10, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 9, 5),
    line({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}),
    line({11, 11}, {XEV_ROCK_LOW_ARCHER_1}, 9, {2, 3}),
    single({12, 12}, XEV_ROCK_CURE_1, 10, 2),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    scatter({15, 15}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 3}),
    single({15, 15}, XEV_ROCK_ASSIST_1, 10, 1),
    scatter({16, 16}, {XEV_ROCK_ASSIST_1}, 10, {1, 4}, {1, 2}),
    scatter({18, 18}, {XEV_ROCK_LOW_COMBAT_1}, 1, {0, 5}, {2, 3}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 3}).stronger(1),
    scatter({20, 20}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {0, 5}, {2, 3}),
    single({20, 20}, XEV_ROCK_CURE_1, 11, 3),
    single({21, 21}, XEV_ROCK_HIGH_COMBAT_2, 8, 0).stronger(1),
};

// A boss behind an endless horde.
constexpr EventRow GROUP_17[]{
    // The horde does have an end. Three rows are repeated(), with counts 3, 2 and 2, and their
    // leading pairs stop at 24, below the 25 this group has in EVENT_GROUP_ROWS.
    // XEV_ROCK_HIGH_MAGIC_1 is named by three rows, two at 17 and one of the repeated ones, so one
    // roster slot supplies them all.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 8, 0),
    scatter({11, 12}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    line({13, 13}, {XEV_ROCK_LOW_ARCHER_1}, 9, {1, 4}),
    scatter({14, 14}, {XEV_ROCK_LOW_COMBAT_2}, 1, {0, 5}, {3, 3}),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    scatter({15, 15}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {3, 3}),
    single({17, 17}, XEV_ROCK_HIGH_MAGIC_1, 10, 1),
    scatter({17, 17}, {XEV_ROCK_HIGH_MAGIC_1}, 10, {1, 4}, {1, 2}),
    scatter({18, 18}, {XEV_ROCK_LOW_ARCHER_1}, 1, {0, 5}, {3, 3}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 4}).stronger(1),
    scatter({20, 24}, {XEV_ROCK_LOW_COMBAT_1, XEV_ROCK_LOW_COMBAT_2}, 8, {0, 5}, {2, 3}).repeated(3),
    single({20, 24}, XEV_ROCK_HIGH_MAGIC_1, 10, 5).repeated(2),
    scatter({21, 24}, {XEV_ROCK_LOW_ARCHER_1}, 1, {0, 5}, {2, 2}).repeated(2),
};

// A boss in his fortress.
constexpr EventRow GROUP_18[]{
    // The fortress is three standing() rows at {14, 14}: a wall with 8 and {1, 4}, and two towers
    // with 9 that end in 1 and 4, the two ends of the wall's pair. Widen or shift the wall and the
    // towers need new end numbers. A third tower comes at 20 without a partner. The two closing
    // rows both use {20, 24} and repeated(3), one with 1 and the other with 8.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 8, 0),
    line({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}),
    scatter({12, 12}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {3, 3}),
    line({14, 14}, {XEV_ROCK_WALL}, 8, {1, 4}).standing(),
    single({14, 14}, XEV_ROCK_TOWER_1, 9, 1).standing(),
    single({14, 14}, XEV_ROCK_TOWER_1, 9, 4).standing(),
    scatter({15, 15}, {XEV_ROCK_LOW_MAGIC_1}, 10, {0, 5}, {3, 3}),
    scatter({16, 16}, {XEV_ROCK_LOW_COMBAT_2}, 1, {0, 5}, {3, 4}),
    line({18, 18}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {0, 5}),
    scatter({18, 18}, {XEV_ROCK_HIGH_MAGIC_1}, 9, {0, 5}, {3, 3}),
    single({19, 19}, XEV_ROCK_HIGH_MAGIC_1, 1, 2),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 4}).stronger(1),
    single({20, 20}, XEV_ROCK_TOWER_1, 9, 5).standing(),
    scatter({20, 24}, {XEV_ROCK_LOW_COMBAT_2}, 1, {0, 5}, {3, 3}).repeated(3),
    scatter({20, 24}, {XEV_ROCK_LOW_ARCHER_1, XEV_ROCK_LOW_MAGIC_1}, 8, {0, 5}, {2, 3}).repeated(3),
};

// A siege.
constexpr EventRow GROUP_19[]{
    // At 14 the towers have 10 and end in 2 and 3, within the {1, 4} of the line that shares their
    // leading pair. At 18 two healers end in 1 and 4, the ends of the stronger line they come
    // with. The last archers, at 21, follow the key row at 20.
    single({20, 20}, XEV_ROCK_KEY, 10, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 9, 0),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    scatter({12, 12}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {3, 3}),
    line({14, 14}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    single({14, 14}, XEV_ROCK_TOWER_1, 10, 2).standing(),
    single({14, 14}, XEV_ROCK_TOWER_1, 10, 3).standing(),
    line({15, 15}, {XEV_ROCK_LOW_MAGIC_1}, 9, {2, 3}),
    scatter({16, 16}, {XEV_ROCK_LOW_COMBAT_1}, 1, {0, 5}, {3, 3}),
    line({18, 18}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}).stronger(1),
    single({18, 18}, XEV_ROCK_CURE_1, 9, 1),
    single({18, 18}, XEV_ROCK_CURE_1, 9, 4),
    scatter({19, 19}, {XEV_ROCK_HIGH_ARCHER_1}, 10, {0, 5}, {2, 3}),
    line({20, 20}, {XEV_ROCK_HIGH_MAGIC_1}, 9, {1, 3}).stronger(1),
    scatter({21, 21}, {XEV_ROCK_HIGH_ARCHER_1}, 1, {1, 4}, {1, 2}),
};

// Surrounded.
constexpr EventRow GROUP_20[]{
    // Five rows have 1 after the slot while the others have 8 to 11, and that is how both sides
    // are filled. At 15 two lines share a leading pair, one with 8 and one with 1.
    // XEV_ROCK_HIGH_MAGIC_1 appears only in rows with 1, so its roster slot affects that side
    // alone.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 10, 5),
    line({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}),
    scatter({12, 12}, {XEV_ROCK_LOW_ARCHER_1}, 1, {0, 5}, {2, 3}),
    scatter({13, 13}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {3, 3}),
    single({13, 13}, XEV_ROCK_ASSIST_1, 10, 2),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}).stronger(1),
    line({15, 15}, {XEV_ROCK_LOW_COMBAT_1}, 1, {2, 3}),
    scatter({16, 16}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {0, 5}, {3, 3}),
    single({17, 17}, XEV_ROCK_CURE_1, 10, 3),
    scatter({18, 18}, {XEV_ROCK_HIGH_MAGIC_1}, 1, {0, 5}, {2, 2}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 4}).stronger(1),
    single({20, 20}, XEV_ROCK_HIGH_MAGIC_1, 1, 1).stronger(1),
    scatter({20, 20}, {XEV_ROCK_HIGH_MAGIC_1}, 1, {1, 4}, {1, 2}).stronger(1),
    single({20, 20}, XEV_ROCK_CURE_1, 11, 2),
};

// The last boss and his court.
constexpr EventRow GROUP_21[]{
    // Strength climbs with the leading pair. Rows up to 13 have no stronger() call, most of those
    // from 15 to 17 have stronger(1), and from 18 on every row apart from the key, the goblin and
    // one healer scatter has stronger(2). No LOW slot is named. In the last two rows repeated(3)
    // and stronger(2) are chained and apply to the same row.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 8, 0),
    line({11, 11}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {0, 5}),
    scatter({12, 12}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {0, 5}, {3, 4}),
    scatter({13, 13}, {XEV_ROCK_HIGH_MAGIC_1}, 1, {0, 5}, {3, 3}),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {0, 5}).stronger(1),
    line({15, 15}, {XEV_ROCK_HIGH_MAGIC_2}, 9, {1, 4}).stronger(1),
    single({16, 16}, XEV_ROCK_CURE_1, 10, 2),
    single({16, 16}, XEV_ROCK_ASSIST_1, 10, 3),
    scatter({17, 17}, {XEV_ROCK_HIGH_ARCHER_1}, 1, {0, 5}, {3, 4}).stronger(1),
    line({18, 18}, {XEV_ROCK_HIGH_COMBAT_1, XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 4}).stronger(2),
    scatter({18, 18}, {XEV_ROCK_CURE_1}, 10, {1, 4}, {1, 2}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {2, 4}).stronger(2),
    single({20, 20}, XEV_ROCK_CURE_1, 10, 5).stronger(2),
    scatter({20, 24}, {XEV_ROCK_HIGH_MAGIC_1, XEV_ROCK_HIGH_MAGIC_2}, 1, {0, 5}, {2, 3}).repeated(3).stronger(2),
    scatter({20, 24}, {XEV_ROCK_HIGH_COMBAT_1, XEV_ROCK_ASSIST_1}, 8, {0, 5}, {2, 3}).repeated(3).stronger(2),
};

// Tower: a patrol.
constexpr EventRow GROUP_22[]{
    // No row here is stronger(). What the tower itself adds is kept apart, as percentages in
    // tower_attr_inc_rate that get_tower_extra_str and get_tower_extra_att work from, so the same
    // kind of row serves inside and outside the tower. The six key rows match group 2, and there
    // is no goblin row.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 9, 5),
    single({20, 20}, XEV_ROCK_KEY5, 9, 0),
    single({20, 20}, XEV_ROCK_KEY6, 1, 2),
    scatter({11, 12}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 2}),
    scatter({14, 14}, {XEV_ROCK_LOW_COMBAT_2}, 8, {0, 5}, {2, 3}),
    line({14, 14}, {XEV_ROCK_LOW_ARCHER_1}, 9, {2, 3}),
    single({15, 15}, XEV_ROCK_CURE_1, 10, 2),
    line({17, 17}, {XEV_ROCK_LOW_COMBAT_1}, 8, {2, 3}),
    scatter({18, 18}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 2}),
    line({20, 20}, {XEV_ROCK_LOW_COMBAT_2}, 8, {1, 3}),
};

// Tower: a gate.
constexpr EventRow GROUP_23[]{
    // The gate uses the arrangement of group 5, set at 14 instead of 16: a standing() wall with 8
    // and {1, 4}, and standing() archers with 9 and {2, 3}. The two rows have to keep the same
    // leading pair. Healers come twice from the single slot XEV_ROCK_CURE_1, at 15 and at 18.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 9, 5),
    single({20, 20}, XEV_ROCK_KEY5, 9, 0),
    single({20, 20}, XEV_ROCK_KEY6, 1, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 10, 5),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    scatter({12, 12}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {2, 2}),
    line({14, 14}, {XEV_ROCK_WALL}, 8, {1, 4}).standing(),
    line({14, 14}, {XEV_ROCK_LOW_ARCHER_1}, 9, {2, 3}).standing(),
    single({15, 15}, XEV_ROCK_CURE_1, 10, 2),
    scatter({17, 17}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {0, 5}, {3, 3}),
    scatter({18, 18}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 3}),
    scatter({18, 18}, {XEV_ROCK_CURE_1}, 10, {1, 4}, {1, 2}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 3}),
    single({20, 20}, XEV_ROCK_LOW_MAGIC_1, 10, 2),
};

// Tower: skirmishers.
constexpr EventRow GROUP_24[]{
    // XEV_ROCK_ASSIST_1 has no row of its own and occurs only in the list it shares with
    // XEV_ROCK_LOW_MAGIC_1, so taking it out of that list removes it from the group.
    // XEV_ROCK_HIGH_COMBAT_1 comes late, alone at 19 and again in the list of the last line.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 9, 5),
    single({20, 20}, XEV_ROCK_KEY5, 9, 0),
    single({20, 20}, XEV_ROCK_KEY6, 1, 2),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 3}),
    line({13, 13}, {XEV_ROCK_LOW_ARCHER_1}, 9, {2, 3}),
    line({15, 15}, {XEV_ROCK_LOW_COMBAT_2}, 8, {2, 3}),
    single({15, 15}, XEV_ROCK_CURE_1, 10, 2),
    scatter({17, 17}, {XEV_ROCK_LOW_MAGIC_1, XEV_ROCK_ASSIST_1}, 9, {0, 5}, {2, 3}),
    single({19, 19}, XEV_ROCK_HIGH_COMBAT_1, 8, 3),
    line({20, 20}, {XEV_ROCK_LOW_COMBAT_1, XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 3}),
};

// Tower: two ranks.
constexpr EventRow GROUP_25[]{
    // At 11 and 16 a line with 8 and {2, 3} is paired with archers that have 9 and the same
    // leading pair; at 13 a scatter and a single make a similar couple. Edit the two halves
    // together. XEV_ROCK_HIGH_COMBAT_1, at 16, is the only HIGH slot in use.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 9, 5),
    single({20, 20}, XEV_ROCK_KEY5, 9, 0),
    single({20, 20}, XEV_ROCK_KEY6, 1, 2),
    line({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {2, 3}),
    scatter({11, 11}, {XEV_ROCK_LOW_ARCHER_1}, 9, {1, 4}, {1, 2}),
    scatter({13, 13}, {XEV_ROCK_LOW_COMBAT_2}, 8, {0, 5}, {2, 2}),
    single({13, 13}, XEV_ROCK_LOW_MAGIC_1, 9, 3),
    line({16, 16}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 3}),
    scatter({16, 16}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {2, 2}),
    single({17, 17}, XEV_ROCK_ASSIST_1, 10, 2),
    line({18, 18}, {XEV_ROCK_LOW_MAGIC_1}, 9, {2, 3}),
    line({20, 20}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 3}),
    single({20, 20}, XEV_ROCK_CURE_1, 10, 2),
};

// Tower: archers' gallery.
constexpr EventRow GROUP_26[]{
    // A second arrangement of the six keys, shared with groups 27, 31 and 39: the third and the
    // sixth have 1 after the slot and the other four have 9. XEV_ROCK_HIGH_ARCHER_2 is slot 14,
    // separate from XEV_ROCK_HIGH_ARCHER_1 in slot 5, so an act playing this group can draw three
    // kinds of unit from the archer slots.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 1, 2),
    single({20, 20}, XEV_ROCK_KEY4, 9, 1),
    single({20, 20}, XEV_ROCK_KEY5, 9, 4),
    single({20, 20}, XEV_ROCK_KEY6, 1, 3),
    single({20, 20}, XEV_ROCK_GOBLIN, 10, 0),
    line({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}),
    scatter({11, 11}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {2, 3}),
    scatter({13, 13}, {XEV_ROCK_HIGH_ARCHER_1}, 10, {0, 5}, {3, 3}),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    scatter({15, 15}, {XEV_ROCK_HIGH_ARCHER_2}, 9, {0, 5}, {2, 3}),
    scatter({16, 16}, {XEV_ROCK_CURE_1}, 10, {1, 4}, {1, 2}),
    scatter({18, 18}, {XEV_ROCK_LOW_ARCHER_1, XEV_ROCK_HIGH_ARCHER_1}, 1, {0, 5}, {3, 3}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    scatter({20, 20}, {XEV_ROCK_HIGH_ARCHER_2}, 10, {0, 5}, {2, 2}),
};

// Tower: front and rear.
constexpr EventRow GROUP_27[]{
    // After the keys and the goblin the rows form two blocks. The first goes from 11 to 20 with 8
    // to 10 after the slot; the second starts over at 13 and has 1 throughout. A new row belongs
    // in the block that matches that number, not at the place its leading pair would suggest. The
    // keys use the arrangement of group 26.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 1, 2),
    single({20, 20}, XEV_ROCK_KEY4, 9, 1),
    single({20, 20}, XEV_ROCK_KEY5, 9, 4),
    single({20, 20}, XEV_ROCK_KEY6, 1, 3),
    single({20, 20}, XEV_ROCK_GOBLIN, 10, 5),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    scatter({12, 12}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 3}),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    single({15, 15}, XEV_ROCK_CURE_1, 10, 2),
    line({17, 17}, {XEV_ROCK_HIGH_MAGIC_1}, 9, {2, 3}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 4}).stronger(1),
    single({20, 20}, XEV_ROCK_CURE_1, 10, 3),
    single({13, 13}, XEV_ROCK_LOW_ARCHER_1, 1, 1),
    scatter({14, 14}, {XEV_ROCK_LOW_ARCHER_1}, 1, {1, 4}, {1, 2}),
    line({16, 16}, {XEV_ROCK_LOW_COMBAT_1}, 1, {2, 3}),
    scatter({19, 19}, {XEV_ROCK_LOW_ARCHER_1, XEV_ROCK_LOW_MAGIC_1}, 1, {0, 5}, {2, 2}),
};

// Tower: a gauntlet of duellists.
constexpr EventRow GROUP_28[]{
    // All six keys and the goblin are at {21, 21} and should move as one. The final scatter, at
    // 22, still comes after them. Duellists of one kind are written as two single rows, since
    // single takes one slot and one last number: the XEV_ROCK_HIGH_COMBAT_2 pair at 14 ends in 1
    // and 4. The third arrangement of keys appears here and in group 37, and in groups 30 and 35
    // with 9 instead of 10 for the first key.
    single({21, 21}, XEV_ROCK_KEY, 10, 2),
    single({21, 21}, XEV_ROCK_KEY2, 9, 3),
    single({21, 21}, XEV_ROCK_KEY3, 9, 1),
    single({21, 21}, XEV_ROCK_KEY4, 8, 4),
    single({21, 21}, XEV_ROCK_KEY5, 1, 3),
    single({21, 21}, XEV_ROCK_KEY6, 10, 0),
    single({21, 21}, XEV_ROCK_GOBLIN, 11, 5),
    single({11, 11}, XEV_ROCK_HIGH_COMBAT_1, 8, 2),
    single({11, 11}, XEV_ROCK_HIGH_COMBAT_1, 8, 3),
    single({12, 12}, XEV_ROCK_HIGH_ARCHER_1, 9, 1),
    scatter({12, 12}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {1, 4}, {1, 2}),
    scatter({13, 13}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 2}),
    single({13, 13}, XEV_ROCK_HIGH_MAGIC_1, 10, 2),
    single({14, 14}, XEV_ROCK_HIGH_COMBAT_2, 8, 1),
    single({14, 14}, XEV_ROCK_HIGH_COMBAT_2, 8, 4),
    scatter({15, 15}, {XEV_ROCK_CURE_1}, 10, {1, 4}, {1, 2}),
    scatter({15, 15}, {XEV_ROCK_LOW_COMBAT_1}, 1, {0, 5}, {2, 2}),
    single({16, 16}, XEV_ROCK_HIGH_MAGIC_2, 9, 2),
    single({16, 16}, XEV_ROCK_HIGH_MAGIC_2, 9, 3),
    line({17, 17}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 3}).stronger(1),
    single({18, 18}, XEV_ROCK_HIGH_ARCHER_1, 9, 0),
    scatter({18, 18}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {1, 4}, {1, 2}),
    single({19, 19}, XEV_ROCK_HIGH_MAGIC_1, 1, 3),
    scatter({19, 19}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 2}),
    line({21, 21}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 3}).stronger(1),
    single({21, 21}, XEV_ROCK_CURE_1, 11, 2),
    single({21, 21}, XEV_ROCK_HIGH_MAGIC_1, 10, 4),
    scatter({22, 22}, {XEV_ROCK_HIGH_MAGIC_2}, 1, {1, 4}, {1, 2}),
};

// Tower: a circle of mages.
constexpr EventRow GROUP_29[]{
    // The fourth and last arrangement of the six keys, shared with groups 32, 38 and 40: two with
    // 9, one with 10, two with 1 and one with 11. Mages come from four slots, LOW_MAGIC_1,
    // LOW_MAGIC_2, HIGH_MAGIC_1 and HIGH_MAGIC_2. All their rows have 9 except the scatter at 17,
    // which has 1.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 4),
    single({20, 20}, XEV_ROCK_KEY3, 10, 3),
    single({20, 20}, XEV_ROCK_KEY4, 1, 1),
    single({20, 20}, XEV_ROCK_KEY5, 1, 4),
    single({20, 20}, XEV_ROCK_KEY6, 11, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 8, 0),
    line({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}),
    line({11, 11}, {XEV_ROCK_LOW_MAGIC_1}, 9, {2, 3}),
    scatter({13, 13}, {XEV_ROCK_LOW_MAGIC_2, XEV_ROCK_ASSIST_1}, 9, {0, 5}, {3, 3}),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    scatter({15, 15}, {XEV_ROCK_HIGH_MAGIC_1}, 9, {0, 5}, {2, 3}),
    single({16, 16}, XEV_ROCK_ASSIST_1, 10, 2),
    scatter({17, 17}, {XEV_ROCK_LOW_MAGIC_1}, 1, {0, 5}, {2, 2}),
    scatter({18, 18}, {XEV_ROCK_HIGH_MAGIC_2}, 9, {0, 5}, {2, 3}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}).stronger(1),
    line({20, 20}, {XEV_ROCK_ASSIST_1}, 11, {2, 3}),
};

// Tower: veterans.
constexpr EventRow GROUP_30[]{
    // The healers are in XEV_ROCK_CURE_2, slot 16, and no row names XEV_ROCK_CURE_1. A roster that
    // fills only the first healer slot has nothing in the one these rows ask for. Only three rows
    // are stronger(1): the lines at 11 and 20 and the scatter at 14.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 8, 4),
    single({20, 20}, XEV_ROCK_KEY5, 1, 3),
    single({20, 20}, XEV_ROCK_KEY6, 10, 0),
    single({20, 20}, XEV_ROCK_GOBLIN, 10, 5),
    line({11, 11}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}).stronger(1),
    scatter({12, 12}, {XEV_ROCK_HIGH_ARCHER_1, XEV_ROCK_HIGH_ARCHER_2}, 9, {0, 5}, {3, 3}),
    scatter({14, 14}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {0, 5}, {3, 3}).stronger(1),
    line({15, 15}, {XEV_ROCK_HIGH_MAGIC_1, XEV_ROCK_HIGH_MAGIC_2}, 9, {2, 4}),
    single({15, 15}, XEV_ROCK_CURE_2, 10, 2),
    scatter({17, 17}, {XEV_ROCK_HIGH_COMBAT_1}, 1, {0, 5}, {2, 3}),
    scatter({18, 18}, {XEV_ROCK_ASSIST_1, XEV_ROCK_HIGH_ARCHER_1}, 9, {0, 5}, {3, 3}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 3}).stronger(1),
    single({20, 20}, XEV_ROCK_CURE_2, 10, 3),
};

// Tower: a pincer.
constexpr EventRow GROUP_31[]{
    // Apart from two of the keys, the far arm of the pincer is the four rows with 1: two of
    // archers at 12, a line at 15 and a line of archers at 18. They use XEV_ROCK_LOW_ARCHER_1 and
    // XEV_ROCK_LOW_COMBAT_2, which no other row here names, so the roster can change that arm
    // without touching the rest.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 1, 2),
    single({20, 20}, XEV_ROCK_KEY4, 9, 1),
    single({20, 20}, XEV_ROCK_KEY5, 9, 4),
    single({20, 20}, XEV_ROCK_KEY6, 1, 3),
    single({20, 20}, XEV_ROCK_GOBLIN, 10, 0),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    scatter({12, 12}, {XEV_ROCK_LOW_ARCHER_1}, 1, {1, 4}, {1, 2}),
    single({12, 12}, XEV_ROCK_LOW_ARCHER_1, 1, 4),
    line({14, 14}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    scatter({14, 14}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 3}),
    line({15, 15}, {XEV_ROCK_LOW_COMBAT_2}, 1, {2, 3}),
    single({16, 16}, XEV_ROCK_CURE_1, 10, 2),
    scatter({17, 17}, {XEV_ROCK_HIGH_MAGIC_1}, 9, {0, 5}, {2, 2}),
    scatter({18, 18}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    line({18, 18}, {XEV_ROCK_LOW_ARCHER_1}, 1, {2, 3}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}).stronger(1),
    single({20, 20}, XEV_ROCK_CURE_1, 10, 3),
    scatter({20, 20}, {XEV_ROCK_HIGH_MAGIC_1}, 10, {1, 4}, {1, 2}),
};

// Tower: an infirmary.
constexpr EventRow GROUP_32[]{
    // Seven rows call healers, four from XEV_ROCK_CURE_1 and three from XEV_ROCK_CURE_2. The slots
    // are independent, 7 and 16, so both have to be filled for all seven rows to have a unit. At
    // 14 and at 20 the two kinds arrive together, under the same leading pair.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 4),
    single({20, 20}, XEV_ROCK_KEY3, 10, 3),
    single({20, 20}, XEV_ROCK_KEY4, 1, 1),
    single({20, 20}, XEV_ROCK_KEY5, 1, 4),
    single({20, 20}, XEV_ROCK_KEY6, 11, 2),
    line({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}),
    single({11, 11}, XEV_ROCK_CURE_1, 10, 2),
    scatter({12, 12}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {2, 3}),
    line({14, 14}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    single({14, 14}, XEV_ROCK_CURE_1, 10, 1),
    single({14, 14}, XEV_ROCK_CURE_2, 10, 4),
    line({15, 15}, {XEV_ROCK_LOW_MAGIC_1}, 9, {2, 3}),
    scatter({16, 16}, {XEV_ROCK_LOW_COMBAT_1}, 1, {0, 5}, {2, 2}),
    line({17, 17}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {2, 3}).stronger(1),
    scatter({17, 17}, {XEV_ROCK_HIGH_MAGIC_1}, 9, {0, 5}, {2, 2}),
    scatter({17, 17}, {XEV_ROCK_CURE_2}, 10, {1, 4}, {1, 2}),
    single({18, 18}, XEV_ROCK_CURE_1, 10, 3),
    scatter({19, 19}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {2, 2}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 4}).stronger(1),
    single({20, 20}, XEV_ROCK_CURE_2, 10, 1),
    single({20, 20}, XEV_ROCK_CURE_1, 11, 4),
};

// Champions, one after another.
constexpr EventRow GROUP_33[]{
    // The one group after 21 with a single key row; the tower groups around it have six. It stays
    // here because a group is found by its number. stronger() is set per row, not per slot:
    // XEV_ROCK_HIGH_COMBAT_1 has stronger(1) at 11 and 17 and none at 20, while the two
    // XEV_ROCK_HIGH_COMBAT_2 rows have stronger(2).
    single({20, 20}, XEV_ROCK_KEY, 10, 2),
    single({20, 20}, XEV_ROCK_GOBLIN, 9, 5),
    scatter({11, 11}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}, {1, 2}).stronger(1),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 2}),
    single({12, 12}, XEV_ROCK_HIGH_ARCHER_1, 9, 1).stronger(1),
    single({13, 13}, XEV_ROCK_HIGH_ARCHER_1, 9, 4).stronger(1),
    line({14, 14}, {XEV_ROCK_LOW_COMBAT_1}, 8, {2, 3}),
    single({14, 14}, XEV_ROCK_HIGH_MAGIC_1, 10, 2).stronger(1),
    scatter({15, 15}, {XEV_ROCK_CURE_1}, 10, {1, 4}, {1, 2}),
    line({17, 17}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 3}).stronger(1),
    single({17, 17}, XEV_ROCK_HIGH_COMBAT_2, 8, 0).stronger(2),
    single({18, 18}, XEV_ROCK_HIGH_COMBAT_2, 8, 5).stronger(2),
    single({18, 18}, XEV_ROCK_HIGH_MAGIC_1, 10, 3).stronger(1),
    scatter({19, 19}, {XEV_ROCK_LOW_COMBAT_1}, 9, {0, 5}, {2, 3}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 3}),
    scatter({20, 20}, {XEV_ROCK_HIGH_ARCHER_1}, 10, {1, 4}, {1, 2}),
    single({20, 20}, XEV_ROCK_CURE_1, 11, 2),
};

// Tower: an outpost.
constexpr EventRow GROUP_34[]{
    // Four standing() rows use XEV_ROCK_TOWER_1. The pair at 11 has 9 and ends in 0 and 5; the
    // pair at 16 has 10 and ends in 1 and 4. That slot has nothing to do with the tower whose acts
    // index tower_attr_inc_rate: it is an ordinary roster slot that the roster may fill with
    // another unit.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 9, 5),
    single({20, 20}, XEV_ROCK_KEY5, 9, 0),
    single({20, 20}, XEV_ROCK_KEY6, 1, 2),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    single({11, 11}, XEV_ROCK_TOWER_1, 9, 0).standing(),
    single({11, 11}, XEV_ROCK_TOWER_1, 9, 5).standing(),
    scatter({13, 13}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {2, 3}),
    line({14, 14}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 3}),
    single({14, 14}, XEV_ROCK_CURE_1, 10, 2),
    scatter({15, 15}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 2}),
    line({16, 16}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}),
    single({16, 16}, XEV_ROCK_TOWER_1, 10, 1).standing(),
    single({16, 16}, XEV_ROCK_TOWER_1, 10, 4).standing(),
    line({17, 17}, {XEV_ROCK_LOW_ARCHER_1}, 1, {2, 3}),
    single({18, 18}, XEV_ROCK_HIGH_MAGIC_1, 9, 2),
    scatter({18, 18}, {XEV_ROCK_HIGH_MAGIC_1}, 9, {1, 4}, {1, 2}),
    scatter({19, 19}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {2, 2}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}).stronger(1),
    single({20, 20}, XEV_ROCK_CURE_1, 10, 3),
    single({20, 20}, XEV_ROCK_HIGH_MAGIC_1, 10, 2),
};

// Tower: three waves.
constexpr EventRow GROUP_35[]{
    // The first two waves open alike: at 11 and again at 15 a line with 8 and {1, 4}, a line with
    // 9 and {2, 3}, and a healer with 10. Nothing is set for 13 or 14, which separates them. The
    // third wave, from 18 on, follows directly after the second, and only its two
    // XEV_ROCK_HIGH_COMBAT_1 lines are stronger().
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 8, 4),
    single({20, 20}, XEV_ROCK_KEY5, 1, 3),
    single({20, 20}, XEV_ROCK_KEY6, 10, 0),
    line({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}),
    line({11, 11}, {XEV_ROCK_LOW_ARCHER_1}, 9, {2, 3}),
    single({11, 11}, XEV_ROCK_CURE_1, 10, 2),
    scatter({12, 12}, {XEV_ROCK_ASSIST_1}, 10, {1, 4}, {1, 2}),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    line({15, 15}, {XEV_ROCK_LOW_MAGIC_1}, 9, {2, 3}),
    single({15, 15}, XEV_ROCK_ASSIST_1, 10, 1),
    single({15, 15}, XEV_ROCK_CURE_1, 10, 4),
    scatter({16, 16}, {XEV_ROCK_LOW_COMBAT_1}, 1, {0, 5}, {2, 2}),
    scatter({17, 17}, {XEV_ROCK_LOW_ARCHER_1}, 9, {0, 5}, {2, 2}),
    line({18, 18}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 3}).stronger(1),
    single({18, 18}, XEV_ROCK_HIGH_MAGIC_1, 10, 2),
    scatter({19, 19}, {XEV_ROCK_LOW_MAGIC_1}, 1, {0, 5}, {2, 2}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 3}).stronger(1),
    scatter({20, 20}, {XEV_ROCK_HIGH_MAGIC_1}, 10, {1, 4}, {1, 2}),
    single({20, 20}, XEV_ROCK_CURE_1, 11, 2),
};

// Tower: a horde.
constexpr EventRow GROUP_36[]{
    // The mass comes from many rows and not from repeated(), which this group does not use.
    // XEV_ROCK_LOW_COMBAT_1 and XEV_ROCK_LOW_COMBAT_2 have two rows each and then share the last
    // one, whose leading pair {21, 22} lies wholly after the key rows at 20.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 9, 5),
    single({20, 20}, XEV_ROCK_KEY5, 9, 0),
    single({20, 20}, XEV_ROCK_KEY6, 1, 2),
    scatter({11, 12}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    scatter({13, 13}, {XEV_ROCK_LOW_COMBAT_2}, 8, {0, 5}, {3, 3}),
    line({13, 13}, {XEV_ROCK_LOW_ARCHER_1}, 9, {2, 3}),
    scatter({14, 14}, {XEV_ROCK_LOW_COMBAT_1}, 1, {0, 5}, {2, 3}),
    line({15, 15}, {XEV_ROCK_LOW_COMBAT_2}, 8, {0, 5}),
    single({15, 15}, XEV_ROCK_CURE_1, 10, 2),
    scatter({16, 16}, {XEV_ROCK_LOW_MAGIC_1}, 9, {0, 5}, {2, 3}),
    scatter({17, 17}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {0, 5}, {3, 3}),
    scatter({18, 18}, {XEV_ROCK_LOW_ARCHER_1}, 1, {0, 5}, {2, 2}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 4}).stronger(1),
    single({20, 20}, XEV_ROCK_CURE_1, 10, 2),
    scatter({21, 22}, {XEV_ROCK_LOW_COMBAT_1, XEV_ROCK_LOW_COMBAT_2}, 10, {0, 5}, {2, 2}),
};

// Tower: a fortress.
constexpr EventRow GROUP_37[]{
    // Two pairs of standing() towers, all with 9: at 13 they end in 1 and 4, at 19 in 0 and 5. The
    // pair at 13 shares its leading pair with the first XEV_ROCK_HIGH_COMBAT_1 line, so those
    // three rows belong together. One archer row at 21 follows the keys. The key rows equal those
    // of group 28, only at 20 instead of 21.
    single({20, 20}, XEV_ROCK_KEY, 10, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 9, 1),
    single({20, 20}, XEV_ROCK_KEY4, 8, 4),
    single({20, 20}, XEV_ROCK_KEY5, 1, 3),
    single({20, 20}, XEV_ROCK_KEY6, 10, 0),
    scatter({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    scatter({11, 11}, {XEV_ROCK_HIGH_ARCHER_1}, 10, {1, 4}, {1, 2}),
    line({13, 13}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 3}),
    single({13, 13}, XEV_ROCK_TOWER_1, 9, 1).standing(),
    single({13, 13}, XEV_ROCK_TOWER_1, 9, 4).standing(),
    scatter({14, 14}, {XEV_ROCK_LOW_MAGIC_1}, 10, {0, 5}, {2, 2}),
    line({15, 15}, {XEV_ROCK_LOW_COMBAT_1}, 1, {2, 3}),
    line({16, 16}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    single({16, 16}, XEV_ROCK_HIGH_ARCHER_1, 9, 2),
    single({16, 16}, XEV_ROCK_HIGH_ARCHER_1, 9, 3),
    single({17, 17}, XEV_ROCK_CURE_1, 10, 2),
    scatter({17, 17}, {XEV_ROCK_HIGH_MAGIC_1}, 10, {1, 4}, {1, 2}),
    scatter({18, 18}, {XEV_ROCK_LOW_MAGIC_1}, 1, {0, 5}, {2, 2}),
    single({19, 19}, XEV_ROCK_TOWER_1, 9, 0).standing(),
    single({19, 19}, XEV_ROCK_TOWER_1, 9, 5).standing(),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 3}).stronger(1),
    single({20, 20}, XEV_ROCK_HIGH_MAGIC_1, 10, 4),
    single({20, 20}, XEV_ROCK_CURE_1, 11, 2),
    single({21, 21}, XEV_ROCK_HIGH_ARCHER_1, 1, 3),
};

// Tower: surrounded.
constexpr EventRow GROUP_38[]{
    // Two blocks again, as in group 27: the first runs from 11 to 20, then the leading pairs start
    // over at 12. The second block is the only place in these groups where the number after the
    // slot is 0 or 2, next to rows with 1. Its last row, at 21, comes after the keys.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 4),
    single({20, 20}, XEV_ROCK_KEY3, 10, 3),
    single({20, 20}, XEV_ROCK_KEY4, 1, 1),
    single({20, 20}, XEV_ROCK_KEY5, 1, 4),
    single({20, 20}, XEV_ROCK_KEY6, 11, 2),
    line({11, 11}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {2, 3}),
    scatter({11, 11}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {1, 4}, {1, 2}),
    single({11, 11}, XEV_ROCK_HIGH_ARCHER_1, 9, 4),
    scatter({13, 13}, {XEV_ROCK_LOW_COMBAT_1}, 8, {0, 5}, {3, 3}),
    single({13, 13}, XEV_ROCK_HIGH_MAGIC_1, 10, 2),
    single({14, 14}, XEV_ROCK_CURE_2, 10, 3),
    line({16, 16}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 4}).stronger(1),
    scatter({16, 16}, {XEV_ROCK_HIGH_MAGIC_2}, 9, {1, 4}, {1, 2}),
    single({16, 16}, XEV_ROCK_ASSIST_1, 10, 3),
    scatter({18, 18}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {0, 5}, {2, 2}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}).stronger(1),
    single({20, 20}, XEV_ROCK_CURE_2, 10, 1),
    single({20, 20}, XEV_ROCK_HIGH_MAGIC_1, 10, 4),
    scatter({12, 12}, {XEV_ROCK_LOW_COMBAT_1}, 1, {1, 4}, {1, 2}),
    single({12, 12}, XEV_ROCK_LOW_COMBAT_1, 1, 3),
    single({14, 14}, XEV_ROCK_HIGH_ARCHER_1, 2, 0),
    single({14, 14}, XEV_ROCK_HIGH_ARCHER_1, 2, 5),
    scatter({15, 15}, {XEV_ROCK_LOW_COMBAT_1}, 1, {0, 5}, {2, 2}),
    scatter({17, 17}, {XEV_ROCK_HIGH_MAGIC_1}, 0, {1, 4}, {1, 2}),
    single({17, 17}, XEV_ROCK_ASSIST_1, 0, 3),
    line({19, 19}, {XEV_ROCK_HIGH_COMBAT_2}, 1, {2, 3}),
    single({21, 21}, XEV_ROCK_HIGH_MAGIC_2, 0, 2),
};

// Tower: the citadel.
constexpr EventRow GROUP_39[]{
    // The only group that names XEV_ROCK_ASSIST_2 and XEV_ROCK_TOWER_2, slots 17 and 18, so a
    // roster taken over from another group's act may have them empty. Each pair of towers mixes
    // the two kinds: TOWER_1 ends in 1 and TOWER_2 in 4 at 14, then 2 and 3 at 17. The second pair
    // matches the {2, 3} of the wall it comes with, and all five rows are standing().
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 3),
    single({20, 20}, XEV_ROCK_KEY3, 1, 2),
    single({20, 20}, XEV_ROCK_KEY4, 9, 1),
    single({20, 20}, XEV_ROCK_KEY5, 9, 4),
    single({20, 20}, XEV_ROCK_KEY6, 1, 3),
    line({11, 11}, {XEV_ROCK_LOW_COMBAT_1}, 8, {1, 4}),
    line({11, 11}, {XEV_ROCK_LOW_MAGIC_1}, 9, {2, 3}),
    single({12, 12}, XEV_ROCK_ASSIST_1, 10, 2),
    line({14, 14}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    single({14, 14}, XEV_ROCK_TOWER_1, 9, 1).standing(),
    single({14, 14}, XEV_ROCK_TOWER_2, 9, 4).standing(),
    scatter({15, 15}, {XEV_ROCK_HIGH_MAGIC_1}, 10, {0, 5}, {2, 2}),
    scatter({15, 15}, {XEV_ROCK_ASSIST_2}, 10, {1, 4}, {1, 2}),
    scatter({16, 16}, {XEV_ROCK_LOW_COMBAT_1}, 1, {0, 5}, {2, 2}),
    line({17, 17}, {XEV_ROCK_WALL}, 8, {2, 3}).standing(),
    single({17, 17}, XEV_ROCK_TOWER_1, 9, 2).standing(),
    single({17, 17}, XEV_ROCK_TOWER_2, 9, 3).standing(),
    scatter({18, 18}, {XEV_ROCK_LOW_MAGIC_1}, 10, {0, 5}, {2, 2}),
    single({19, 19}, XEV_ROCK_ASSIST_2, 1, 2),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}).stronger(1),
    single({20, 20}, XEV_ROCK_ASSIST_1, 10, 1),
    single({20, 20}, XEV_ROCK_HIGH_MAGIC_1, 10, 4),
    scatter({21, 21}, {XEV_ROCK_ASSIST_2}, 10, {1, 4}, {1, 2}),
};

// Tower: the host.
constexpr EventRow GROUP_40[]{
    // The same slot is used at two strengths: XEV_ROCK_HIGH_COMBAT_2 with stronger(1) at 15 and
    // stronger(2) at 20. No row names a LOW slot, so a roster for this group can leave those
    // empty. Two scatters, at 17 and 19, have 1 after the slot, like the fourth and fifth key.
    single({20, 20}, XEV_ROCK_KEY, 9, 2),
    single({20, 20}, XEV_ROCK_KEY2, 9, 4),
    single({20, 20}, XEV_ROCK_KEY3, 10, 3),
    single({20, 20}, XEV_ROCK_KEY4, 1, 1),
    single({20, 20}, XEV_ROCK_KEY5, 1, 4),
    single({20, 20}, XEV_ROCK_KEY6, 11, 2),
    line({11, 11}, {XEV_ROCK_HIGH_COMBAT_1}, 8, {1, 4}),
    scatter({11, 11}, {XEV_ROCK_HIGH_ARCHER_1}, 9, {0, 5}, {2, 2}),
    single({12, 12}, XEV_ROCK_CURE_1, 10, 2),
    line({13, 13}, {XEV_ROCK_HIGH_MAGIC_1}, 9, {2, 3}),
    line({15, 15}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 4}).stronger(1),
    scatter({15, 15}, {XEV_ROCK_HIGH_ARCHER_2}, 9, {0, 5}, {2, 2}),
    single({15, 15}, XEV_ROCK_ASSIST_1, 10, 2),
    single({16, 16}, XEV_ROCK_CURE_1, 10, 3),
    scatter({17, 17}, {XEV_ROCK_HIGH_COMBAT_1}, 1, {0, 5}, {2, 2}),
    scatter({18, 18}, {XEV_ROCK_HIGH_MAGIC_2}, 9, {0, 5}, {2, 2}),
    scatter({18, 18}, {XEV_ROCK_ASSIST_1}, 10, {1, 4}, {1, 2}),
    scatter({19, 19}, {XEV_ROCK_HIGH_ARCHER_1}, 1, {0, 5}, {2, 2}),
    line({20, 20}, {XEV_ROCK_HIGH_COMBAT_2}, 8, {1, 4}).stronger(2),
    single({20, 20}, XEV_ROCK_HIGH_MAGIC_2, 10, 1),
    single({20, 20}, XEV_ROCK_HIGH_MAGIC_1, 10, 4),
    single({20, 20}, XEV_ROCK_CURE_1, 11, 3),
};

// clang-format on

}  // namespace

// The index is the group number: EVENT_GROUP_ROWS[12] holds GROUP_12, and row 0 stays empty so
// that numbering starts at 1. Add a group at the end and raise XEV_GROUP_NUM with it. Too small a
// count does not compile, but too large a one quietly leaves empty rows at the end. The number
// beside each group is above every leading pair in it: group 1 reaches 18 against 23, and the
// latest pairs elsewhere reach 24 against 25. Keep that margin when adding later rows.
const std::array<EventGroupRow, XEV_GROUP_NUM> EVENT_GROUP_ROWS{{
    {},
    {23, GROUP_1},
    {25, GROUP_2},
    {25, GROUP_3},
    {25, GROUP_4},
    {25, GROUP_5},
    {25, GROUP_6},
    {25, GROUP_7},
    {25, GROUP_8},
    {25, GROUP_9},
    {25, GROUP_10},
    {25, GROUP_11},
    {25, GROUP_12},
    {25, GROUP_13},
    {25, GROUP_14},
    {25, GROUP_15},
    {25, GROUP_16},
    {25, GROUP_17},
    {25, GROUP_18},
    {25, GROUP_19},
    {25, GROUP_20},
    {25, GROUP_21},
    {25, GROUP_22},
    {25, GROUP_23},
    {25, GROUP_24},
    {25, GROUP_25},
    {25, GROUP_26},
    {25, GROUP_27},
    {25, GROUP_28},
    {25, GROUP_29},
    {25, GROUP_30},
    {25, GROUP_31},
    {25, GROUP_32},
    {25, GROUP_33},
    {25, GROUP_34},
    {25, GROUP_35},
    {25, GROUP_36},
    {25, GROUP_37},
    {25, GROUP_38},
    {25, GROUP_39},
    {25, GROUP_40},
}};
