// One rule says which save a leader plays, for the load and the upload alike, and sets aside what would not load.

#include <filesystem>
#include <optional>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/starting_army.h"
#include "campaign/saved_game.h"
#include "services/online/store_export.h"
#include "services/storage/current_slot.h"
#include "services/storage/files.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"
#include "support/expect.h"
#include "support/game.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;

constexpr int LEADER = R_TYPE_HERO1;

// OLDER and NEWER stand for the bytes that SetUp recorded, DAMAGED for a short text that is no
// save, and MISSING for no file at all.
enum class Found { OLDER, NEWER, DAMAGED, MISSING };
constexpr std::optional<int> LOST;  // the stored slot fails its check
constexpr std::optional<int> NONE;  // no save is played

struct SlotCase {
    const char* name;
    std::optional<int> pointer;
    Found slot0;
    Found slot1;
    std::optional<int> played;
    // True where the slot tried first held a save that would not load. A slot tried first that is
    // merely missing leaves it false, as nothing went aside.
    bool newest_set_aside;
    std::vector<std::string> kept;  // in the order in which they went aside
};

class PlayedSaves : public testing::Test {
protected:
    // Two real saves are made to copy from. The first goes to slot 0, then one knight is added and
    // save_game writes the other slot, so the newer save holds exactly one unit more. That
    // difference is how the test later tells which of them was loaded.
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        set_current_hero_type(LEADER);
        del_all_rocks();
        create_init_rocks();
        update_current_save_pointer_info(0);
        ASSERT_EQ(do_save_game(true), 1);
        older = read(0);
        Rock::spawn(-R_TYPE_KNIGHT, 1, MOV_POLICY_NONE, 0, 0, CARD_STAT_SLOT);
        ASSERT_EQ(save_game(), 1);
        newer = read(1);
        older_units = count_card_number_in_slot() - 1;
    }

    static std::string path(int slot) { return get_save_file_path(LEADER, slot); }
    static std::string read(int slot) { return read_whole_file(path(slot)).value_or("none"); }

    // Puts the directory and the stored slot into the state of one row. Copies set aside by an
    // earlier run are removed first, or the next one would not be numbered .damaged1 as the rows
    // expect.
    void lay_out(const SlotCase& row) const {
        for (const auto& entry : fs::directory_iterator(engine::files::writable_path())) {
            if (entry.path().filename().string().find(".damaged") != std::string::npos) fs::remove(entry.path());
        }
        // Slot 0 is written before slot 1, also in the row where slot 0 holds the newer save, so
        // the order of writing does not give away which save is newer.
        for (const auto& [slot, found] : {std::pair{0, row.slot0}, {1, row.slot1}}) {
            fs::remove(path(slot));
            if (found == Found::OLDER) harness::write_file(path(slot), older);
            if (found == Found::NEWER) harness::write_file(path(slot), newer);
            if (found == Found::DAMAGED) harness::write_file(path(slot), "damaged");
        }
        if (row.pointer) {
            update_current_save_pointer_info(*row.pointer);
        } else {
            // The other slot under the signature of this one.
            update_current_save_pointer_info(0);
            // The stored value begins with the digit of the slot. The update above has just stored
            // a valid one for slot 0; with its first character turned to 1 the rest no longer
            // matches, so the pointer counts as lost.
            std::string forged = xdb_get_index_with_key(save_slot_key(LEADER).c_str()).value_or("");
            forged.front() = '1';
            xdb_set_index_with_key(save_slot_key(LEADER).c_str(), forged.c_str());
        }
    }

    harness::Game game;
    std::string older;
    std::string newer;
    int older_units = 0;
};

TEST_F(PlayedSaves, TheLoadAndTheUploadPlayTheSameSaveAndSetAsideWhatWouldNotLoad) {
    using enum Found;
    // File names end in the leader's number and the slot, so qzrsa61 is slot 1. With both saves
    // damaged, the order in kept shows which was tried first: slot 1 then 0 when the pointer says
    // 1, but slot 0 then 1 when the pointer is lost. A damaged save that was not needed, as in
    // "never tried", stays where it is.
    const SlotCase cases[] = {
        {"the stored slot", 1, OLDER, NEWER, 1, false, {}},
        {"the stored slot, though the other is newer", 0, OLDER, NEWER, 0, false, {}},
        {"the stored slot damaged", 1, OLDER, DAMAGED, 0, true, {"qzrsa61.damaged1"}},
        {"the stored slot missing", 1, OLDER, MISSING, 0, false, {}},
        {"the older slot damaged and never tried", 1, DAMAGED, NEWER, 1, false, {}},
        {"both damaged", 1, DAMAGED, DAMAGED, NONE, true, {"qzrsa61.damaged1", "qzrsa60.damaged1"}},
        {"the newest damaged, the older missing", 0, DAMAGED, MISSING, NONE, true, {"qzrsa60.damaged1"}},
        {"the pointer lost: the newer in slot 1", LOST, OLDER, NEWER, 1, false, {}},
        {"the pointer lost: the newer in slot 0", LOST, NEWER, OLDER, 0, false, {}},
        {"the pointer lost: one damaged", LOST, DAMAGED, OLDER, 1, false, {}},
        {"the pointer lost: both damaged",
         LOST,
         DAMAGED,
         DAMAGED,
         NONE,
         true,
         {"qzrsa60.damaged1", "qzrsa61.damaged1"}},
        {"no save at all", LOST, MISSING, MISSING, NONE, false, {}},
    };
    for (const SlotCase& row : cases) {
        SCOPED_TRACE(row.name);
        lay_out(row);
        // The search itself renames files, which is why the row is laid out again before each of
        // the two later calls; otherwise they would find the damaged saves already gone.
        const PlayedSave played = find_played_save(LEADER);
        EXPECT_EQ(played.slot, row.played);
        EXPECT_EQ(played.newest_set_aside, row.newest_set_aside);
        std::vector<std::string> kept;
        for (const std::string& aside : played.kept_as) {
            kept.push_back(fs::path(aside).filename());
            // Setting aside must keep the content, not just leave a file of that name.
            EXPECT_EQ(read_whole_file(aside), "damaged");
        }
        EXPECT_EQ(kept, row.kept);

        // The load, on the same files, plays that save and makes its slot current.
        lay_out(row);
        EXPECT_EQ(settle_current_save(LEADER), row.played);
        lay_out(row);
        ASSERT_EQ(resume_saved_game(), row.played.has_value());
        if (!row.played) continue;
        EXPECT_EQ(get_cur_save_file_pointer(), *row.played);
        // The slot played is translated back into what was laid there, since the newer save is in
        // slot 0 in one row and in slot 1 in others. With NEWER the army has older_units + 1
        // units, with OLDER just older_units.
        const Found loaded = *row.played == 0 ? row.slot0 : row.slot1;
        EXPECT_EQ(count_card_number_in_slot(), older_units + (loaded == NEWER ? 1 : 0));
    }
    EXPECT_ERROR("start a new game instead");
}

}  // namespace
