/*
 * Saves a small army, changes the file or the disk under it, and checks what loading and saving
 * then do. SetUp leaves a sound save of two units in slot 0, and edit_save derives each faulty
 * file from that one. Two separate checks are exercised: check_saved_attributes compares a unit's
 * values with each other, while load_game refuses values out of range. The remaining tests follow
 * the current slot, which may move only after a successful save.
 */
#include "services/storage/save_files.h"

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "campaign/regions.h"
#include "services/fixtures.h"
#include "services/storage/save_banner.h"
#include "services/storage/side_files.h"
#include "shell/app/main_menu_scene.h"
#include "support/game.h"

namespace {

using namespace fixtures;

Rock* recruit(int type, int level) { return Rock::spawn(-type, level, MOV_POLICY_NONE, 0, 0, CARD_STAT_SLOT); }

class SaveFiles : public testing::Test {
protected:
    // The hero stands on the field at 3, 4 and the knight waits in a slot, so the save holds both
    // kinds. The tests rely on there being two units and on slot 0 being current.
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        set_current_hero_type(R_TYPE_HERO2);
        del_all_rocks();
        hero = Rock::spawn(-R_TYPE_HERO2, 50, MOV_POLICY_NONE, 3, 4, CARD_STAT_INBATTLE);
        recruit(R_TYPE_KNIGHT, 1);
        ASSERT_EQ(do_save_game(true), 1);
    }

    // Rewrites the current save with one field of the head or of the last unit changed.
    template <class Record>
    void edit_save(const std::function<void(Record&)>& edit) {
        // The sound bytes are read once, at the first edit, and each later edit starts from them
        // again. Faults therefore do not add up, and a refusal is due to the latest edit alone.
        std::string bytes = sound_save.empty() ? sound_save = content_of("qzrsa70") : sound_save;
        // The head lies at 0 and the last unit one record before the end: with two units that is
        // 512 - 228 = 284.
        const std::size_t at = std::is_same_v<Record, _save_stat> ? 0 : bytes.size() - sizeof(Record);
        Record record;
        std::memcpy(&record, &bytes[at], sizeof record);
        edit(record);
        harness::write_file(get_cur_save_file(), bytes.replace(at, sizeof record, bytes_of(record)));
    }

    harness::Game game;
    Rock* hero = nullptr;
    std::string sound_save;
};

TEST_F(SaveFiles, SavesAlternateBetweenTheSlotsAndLoadBack) {
    // The save keeps whole points only, so 12.9 comes back as 12.
    hero->exp = 12.9f;
    set_act(17, 17);
    ASSERT_EQ(save_game(), 1);
    EXPECT_EQ(get_cur_save_file_pointer(), 1);
    EXPECT_EQ(content_of("qzrsa71").size(), 56U + 2 * 228);
    EXPECT_EQ(g_hero_lv[1], 50);
    EXPECT_GT(g_twtinfo.top_score, 0U);

    // Units and regions are cleared so that what is found after the load can only come from the
    // file.
    del_all_rocks();
    init_regions();
    ASSERT_EQ(load_game(), 1);
    EXPECT_EQ(g_cur_act, 17);
    ASSERT_NE(getrock(3, 4), nullptr);
    EXPECT_EQ(getrock(3, 4)->exp, 12.0f);

    // Saving what was just loaded must give the same bytes in the other slot, which shows that a
    // round trip loses nothing the file can hold.
    ASSERT_EQ(save_game(), 1);
    EXPECT_EQ(get_cur_save_file_pointer(), 0);
    EXPECT_EQ(content_of("qzrsa70"), content_of("qzrsa71"));
}

// A sound save that the checks refused would cost the player the whole army.
TEST_F(SaveFiles, EveryUnitTypePassesTheChecksAtEveryStageOfGrowth) {
    for (int type = 1; type <= R_TYPE_MAX; ++type) {
        del_all_rocks();
        // Three ways to reach a unit's values: base attributes reset with 4, a spawn at level 100,
        // and a level gained from 7.
        recruit(type, 1)->reset_base_attribute(4);
        recruit(type, 100);
        recruit(type, 7)->do_level_up(true);
        ASSERT_EQ(do_save_game(true), 1);
        EXPECT_EQ(check_saved_attributes(), 1) << type;
        EXPECT_EQ(load_game(), 1) << type;
        EXPECT_EQ(count_card_number_in_slot(), 3) << type;
    }
}

TEST_F(SaveFiles, EditedAttributesFailTheConsistencyTest) {
    for (const auto field : {&_save_rock::type, &_save_rock::str, &_save_rock::att, &_save_rock::def,
                             &_save_rock::lucky, &_save_rock::level}) {
        // Raising one field by 1 leaves the unit's attri_record as it was, and the two no longer
        // agree.
        edit_save<_save_rock>([&](_save_rock& unit) { ++(unit.*field); });
        EXPECT_EQ(check_saved_attributes(), 0);
    }
    // Here the record is rewritten to match the raised def, and the unit must still fail:
    // agreement with the record alone is not enough.
    edit_save<_save_rock>([](_save_rock& unit) { unit.attri_record[3] = ++unit.def ^ ATTRI_RECORD_MASK; });
    EXPECT_EQ(check_saved_attributes(), 0);
    edit_save<_save_rock>([](_save_rock& unit) { unit.eq_lv = 10; });
    EXPECT_EQ(check_saved_attributes(), 0);
}

TEST_F(SaveFiles, AFileOutOfRangeIsRefusedBeforeTheGameChanges) {
    set_act(5, 5);
    // The hero must still be the same object, not an equal one, so a refused load may not have
    // deleted and rebuilt the army.
    const auto expect_refusal = [&] {
        EXPECT_EQ(load_game(), 0);
        EXPECT_EQ(g_cardslot[0], hero);
        EXPECT_EQ(g_cur_act, 5);
    };
    // The fault sits in the last unit, behind a sound one. A load that replaced units while still
    // reading would have changed the game before it met the fault.
    const std::pair<std::int32_t _save_rock::*, int> faults[] = {
        {&_save_rock::type, 0},        {&_save_rock::type, 71},     {&_save_rock::owner, 2},
        {&_save_rock::sub_type, 114},  {&_save_rock::eq_type, 29},  {&_save_rock::eq_lv, -1},
        {&_save_rock::sp_type, 14},    {&_save_rock::card_stat, 3}, {&_save_rock::level, 0},
        {&_save_rock::type_ev, 6},     {&_save_rock::army_type, 4}, {&_save_rock::extra_attribute_id, 9},
        {&_save_rock::exp, INT32_MAX},
    };
    for (const auto& fault : faults) {
        edit_save<_save_rock>([&](_save_rock& unit) { unit.*fault.first = fault.second; });
        expect_refusal();
        EXPECT_ERROR("out of range");
    }
    // The file holds two units, so 3 is one more than it has room for, and INT32_MAX times 228
    // bytes would overflow a 32-bit size.
    for (const int count : {-1, 3, INT32_MAX}) {
        edit_save<_save_stat>([&](_save_stat& head) { head.rock_num = count; });
        expect_refusal();
    }
    edit_save<_save_stat>([](_save_stat& head) { head.reachable_act[1] = 720; });
    expect_refusal();
    edit_save<_save_stat>([](_save_stat& head) { ++head.version; });
    expect_refusal();
    EXPECT_ERROR("out of range");
}

TEST_F(SaveFiles, OnlyASaveThatReachedTheDiskFlipsTheSlotAndBlinks) {
    g_save_banner_is_show = 0;
    const engine::Node* icon = g_sc_first->add_child(SaveBanner::savebanner_create())->children()[0];
    const auto blinks = [&] { return harness::run_until([&] { return icon->opacity() == 255; }, 1); };

    // On Linux each write to /dev/full fails as on a full disk. The save goes through the .tmp
    // file first, so the link makes it fail before the real file is touched. The second save
    // succeeds without any cleanup here, so the link must not stay in its way.
    std::filesystem::create_symlink("/dev/full", get_another_save_file() + ".tmp");
    EXPECT_EQ(save_game(), 0);
    EXPECT_EQ(get_cur_save_file_pointer(), 0);
    EXPECT_FALSE(blinks());

    EXPECT_EQ(save_game(), 1);
    EXPECT_TRUE(blinks());
}

}  // namespace
