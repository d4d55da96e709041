/*
 * Turns units into blocks and chooses whom to attack. Block lookups end in one helper that logs a
 * missing block under the caller's name and returns an empty optional, while a search that finds
 * nobody returns null or an empty list without a log line. find_enemy is the common search, and
 * further_targets and find_jump combine it with a block lookup for volleys and chains.
 */
#include "units/behaviours/blocks/aim.h"

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/targeting.h"
#include "engine/log.h"

namespace {

std::optional<Cell> cell_or_log(const ScreenBlock* block, const char* routine, const char* what) {
    if (block) return Cell{block->row, block->col};
    engine::log("Error,%s can't find %s\n", routine, what);
    return std::nullopt;
}

}  // namespace

bool has_input(const char* routine, const void* first, const void* second) {
    if (first && second) return true;
    engine::log("Error, %s, input param is null\n", routine);
    return false;
}

// Passes the pointer twice, so that one test and one error line serve both forms.
bool has_input(const char* routine, const void* only) { return has_input(routine, only, only); }

std::optional<Cell> aim_at(const Rock* r, const Rock* target, const char* routine, const char* what) {
    return cell_or_log(get_attack_dstblk(r, target), routine, what);
}

// Measures from a given block instead of the attacker's own, which matters for a boss: the nearest
// of its blocks depends on where the shot comes from.
std::optional<Cell> aim_from(Cell from, const Rock* target, const char* routine, const char* what) {
    return cell_or_log(get_attack_dstblk_by_srcblk(from.col, from.row, target), routine, what);
}

std::optional<Cell> cell_of(const Rock* r, const char* routine, const char* what) {
    return cell_or_log(getblk(r), routine, what);
}

std::optional<Aim> take_aim(const Rock* r, const Rock* target, const char* routine, const char* own_block) {
    // The target's block comes first and a failure returns at once, so a failed aim logs one line
    // and not two.
    const auto to = aim_at(r, target, routine);
    if (!to) return std::nullopt;
    const auto from = cell_of(r, routine, own_block);
    if (!from) return std::nullopt;
    return Aim{*from, *to};
}

// The place, range and intel come from the search, but the side and kind from r, so a chain can
// look around a struck block while still choosing as r would.
Rock* find_enemy(const Rock* r, const Search& search, const Rock* except1, const Rock* except2) {
    return choose_target_by_blk_withexcept_and_oreint(search.from.col, search.from.row, search.range, search.intel,
                                                      r->owner, false, except1, except2, search.orientation.col,
                                                      search.orientation.row, r->type, r->sub_type, r->attack_range);
}

std::vector<Standing> further_targets(const Rock* r, const Rock* first, const Search& search, const char* routine) {
    std::vector<Standing> targets;
    // The names for the error line also limit the loop to two rounds. The first round excludes the
    // first target, the second also the one just found, so no target comes twice; find_enemy takes
    // no more than these two exceptions.
    for (const char* what : {"dstblk2", "dstblk3"}) {
        Rock* next = find_enemy(r, search, first, targets.empty() ? nullptr : targets.front().unit);
        if (!next) break;
        const auto cell = aim_from(search.from, next, routine, what);
        if (!cell) break;
        targets.push_back({next, *cell});
    }
    return targets;
}

std::optional<Cell> find_jump(const Rock* r, const Search& search, const char* routine) {
    // Leaves out whoever stands on the starting block now. If the struck unit is gone, this is
    // null and nobody is excluded.
    const Rock* next = find_enemy(r, search, unit_at(search.from));
    return next ? aim_from(search.from, next, routine) : std::nullopt;
}

Rock* ares_sub_type_B_choose_target_by_blk(int col, int row, int range, int intel, int owner, bool heal,
                                           int attacker_type, int attacker_sub_type, int attacker_base_range) {
    Rock* nearest_left = nullptr;
    Rock* farthest_right = nullptr;
    // Runs from left to right and lets later finds replace earlier ones, which leaves the nearest
    // on the left but the farthest on the right. With units at -3, -1, 2 and 3, the computer gets
    // the one at -1 and the player the one at 3.
    for (int offset = -range; offset <= range; ++offset) {
        Rock* unit = getrock(row, col + offset);
        // Without heal this keeps units of the other side, with heal those of the same side.
        if (!unit || (unit->owner == owner) != heal) continue;
        if (offset < 0) nearest_left = unit;
        if (offset > 0) farthest_right = unit;
    }
    if (owner == OWNER_COMPUTER && nearest_left) return nearest_left;
    // Also serves the computer when nobody stands on its left.
    if (is_valid_owner(owner) && farthest_right) return farthest_right;
    return choose_target_by_blk(col, row, range, intel, owner, heal, attacker_type, attacker_sub_type,
                                attacker_base_range);
}

Rock* choose_target_within(const Rock* r, int range, int intel, bool prefer_own_row) {
    const ScreenBlock* own = getblk(r);
    if (!own) return nullptr;
    // Both functions take the same parameters in the same order, so one call serves either; a
    // change to one list has to be made in the other.
    const auto choose = prefer_own_row ? ares_sub_type_B_choose_target_by_blk : choose_target_by_blk;
    return choose(own->col, own->row, range, intel, r->owner, false, r->type, r->sub_type, r->attack_range);
}
