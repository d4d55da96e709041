/*
 * Lays packages where a download would put them and compares the device's state before and after
 * uncombine_file_package. A package is a head, a row of nodes and the files' contents, among them
 * an export of the store as {key#value} lines. The rule is all or nothing: an accepted package
 * replaces and removes files and keys, and a refused one changes none and is deleted. The fixture
 * starts each test with 5 gems, a star file and a save in both slots of one leader.
 */
#include "services/online/cloud_package.h"

#include <map>

#include "campaign/regions.h"
#include "engine/files.h"
#include "services/fixtures.h"
#include "services/online/package_bytes.h"
#include "services/online/store_export.h"
#include "services/storage/device_identity.h"
#include "services/storage/save_records.h"
#include "services/storage/side_files.h"
#include "services/storage/xdb.h"

namespace {

using namespace fixtures;

// The export of an older version that knew none of today's keys but these two: each of the others takes its default.
const std::string EXPORT = "{xsaveid#beef|000000000000000}\n{upweb#}\n";
// Goes with the two-key export; under today's version an export must hold every key.
constexpr int OLDER = CLOUD_FILE_VERSION - 1;

const std::string STARS(sizeof g_act_star, '\2');

// A save of an empty army, at the start of every region, which the checks of a load pass.
std::string empty_save(std::int32_t id_count) {
    // Only id_count differs, which tells the saves apart: 60 and 61 for the slots on the device, 7
    // for one that arrives. With rock_num at 0 no unit records follow the head.
    _save_stat head{.version = SAVE_VERSION, .reachable_act = {}, .id_count = id_count, .rock_num = 0, .magic_num = 0};
    for (int region = 0; region < ACT_REGION_NUM; ++region) head.reachable_act[region] = act_regions[region].begin_act;
    return std::string(bytes_of(head));
}

// Overwrites in place, so everything behind the patch keeps its offset.
std::string patched(std::string bytes, std::size_t at, std::string_view patch) {
    return bytes.replace(at, patch.size(), patch);
}

int unpack(const std::string& package) {
    harness::write_file(writable_file(CLOUD_PACKAGE_FILE), package);
    return uncombine_file_package();
}

// A missing file reads as "none" and a missing key as an empty text, so a file that newly appears
// changes the result as well.
std::map<std::string, std::string> local_state() {
    std::map<std::string, std::string> state;
    for (const char* name : {"qzrdbtof", "qzrstar", "qzrlt", "qzrsa60", "qzrsa61"}) state[name] = content_of(name);
    for (const std::string& key : stored_keys()) state[key] = xdb_get_index_with_key(key.c_str()).value_or("");
    return state;
}

class CloudPackage : public testing::Test {
protected:
    void SetUp() override {
        open_store();
        get_lastloginday_info();
        get_all_daily_info();
        update_gem_info(5);
        harness::write_file(writable_file("qzrstar"), STARS);
        harness::write_file(writable_file("qzrsa60"), empty_save(60));
        harness::write_file(writable_file("qzrsa61"), empty_save(61));
    }
};

TEST_F(CloudPackage, HoldsTheExportTheSideFilesAndEachCurrentSave) {
    set_clock(2024, 3, 5, 9, 7, 0);
    // Slot 1 is made current in memory alone, so the package takes qzrsa61 and leaves qzrsa60 out.
    g_cur_save_p[0] = 1;
    ASSERT_EQ(combine_file_package(), 1);
    const std::string exported = content_of(STORE_EXPORT_FILE);
    EXPECT_EQ(content_of(CLOUD_PACKAGE_FILE),
              package_of({{"qzrdbtof", exported}, {"qzrstar", STARS}, {"qzrsa61", empty_save(61)}}));
    EXPECT_THAT(exported, testing::HasSubstr("}\n{gem#" + *xdb_get_index_with_key("gem") + "}\n{mf#0|"));
    EXPECT_THAT(exported, testing::HasSubstr("\n{hero1_c_s#}\n"));  // the store does not say that slot 1 is current
    EXPECT_THAT(exported, testing::EndsWith("{logindate#" + *xdb_get_index_with_key("logindate") + "}\n{dis_o_s_n#" +
                                            *xdb_get_index_with_key("dis_o_s_n") + "}\n"));
    EXPECT_EQ(read_package_snapshot(), "2024-3-5 09:07:00");
}

TEST_F(CloudPackage, ReplacesWhatItHoldsAndRemovesWhatItLacks) {
    // The package lacks qzrsa60 and holds an empty qzrstar: both files go. The entry with a path
    // in its name brings no qzrlt, and the id beef of the export becomes g_magic_num.
    ASSERT_EQ(
        unpack(package_of({{"../qzrlt", "x"}, {"qzrstar", ""}, {"qzrdbtof", EXPORT}, {"qzrsa61", empty_save(7)}}, 0)),
        1);
    EXPECT_EQ(content_of("qzrsa61"), empty_save(7));
    for (const char* name : {"qzrsa60", "qzrstar", "qzrlt"}) EXPECT_EQ(content_of(name), "none") << name;
    for (const char* key : {"gem", "gold"}) EXPECT_EQ(xdb_get_index_with_key(key), std::nullopt) << key;
    EXPECT_EQ(g_magic_num, 0xbeef);
}

TEST_F(CloudPackage, ABadPackageChangesNothing) {
    const std::string sound = package_of({{"qzrsa60", empty_save(7)}, {"qzrdbtof", EXPORT}}, OLDER);
    const std::size_t first_node = sizeof(CLOUD_FILE_HEAD);
    // In the head, the node count lies at 36 and the magic at 40. A node has its name in 16 bytes,
    // its size at 16 and its magic at 20; the next one begins 24 bytes on, so its size is at 24 +
    // 16 = 40. INT32_MAX nodes of that length would not fit a 32-bit byte count.
    const std::pair<const char*, std::string> packages[] = {
        {"too short", sound.substr(0, 51)},
        {"cut", sound.substr(1)},
        {"snapshot without end", patched(sound, 0, std::string(32, 'x'))},
        {"head magic", patched(sound, 40, "x")},
        {"no nodes", patched(sound, 36, bytes_of(0))},
        {"more nodes than bytes", patched(sound, 36, bytes_of(25))},
        {"too many nodes", patched(sound, 36, bytes_of(INT32_MAX))},
        {"name without end", patched(sound, first_node, std::string(16, 'x'))},
        {"size beyond the end", patched(sound, first_node + 16, bytes_of(4))},
        {"negative size",
         patched(patched(sound, first_node + 16, bytes_of(-1)), first_node + 40, bytes_of(int(EXPORT.size()) + 4))},
        {"node magic", patched(sound, first_node + 20, "x")},
        {"export by a part of its name", package_of({{"qzr", EXPORT}}, OLDER)},
        {"empty export", package_of({{"qzrsa60", empty_save(7)}, {"qzrdbtof", ""}}, OLDER)},
        {"a save that would not load", package_of({{"qzrsa60", "new"}, {"qzrdbtof", EXPORT}}, OLDER)},
        {"a save of another version",
         package_of({{"qzrsa61", empty_save(7).replace(0, 1, "x")}, {"qzrdbtof", EXPORT}}, OLDER)},
        {"export of one record", package_of({{"qzrdbtof", "{gem#}\n"}}, OLDER)},
        {"blank gems", package_of({{"qzrdbtof", EXPORT + "{gem#}\n"}}, OLDER)},
        {"no save id", package_of({{"qzrdbtof", "{upweb#}\n{upapk#}\n"}}, OLDER)},
        {"export with a stray mark", package_of({{"qzrdbtof", EXPORT + "#"}}, OLDER)},
        {"an export of today's version without every key", package_of({{"qzrdbtof", EXPORT}})},
    };
    const auto before = local_state();
    for (const auto& [fault, package] : packages) {
        EXPECT_EQ(unpack(package), UNPACK_FAILED) << fault;
        EXPECT_ERROR("Error") << fault;
        EXPECT_EQ(local_state(), before) << fault;
        EXPECT_EQ(content_of(CLOUD_PACKAGE_FILE), "none") << fault;  // a refused download leaves nothing behind
    }
    EXPECT_EQ(unpack(package_of({{"qzrdbtof", EXPORT}}, 3)), UNPACK_VERSION_TOO_HIGH);
    EXPECT_EQ(local_state(), before);
    EXPECT_EQ(content_of(CLOUD_PACKAGE_FILE), "none");

    // Opening /dev/full works, but each write to it fails for lack of space. The package itself is
    // sound, so the failure comes during the replacing and not in the checks.
    std::filesystem::create_symlink("/dev/full", writable_file("qzrsa60.tmp"));
    EXPECT_EQ(unpack(sound), UNPACK_FAILED);
    EXPECT_ERROR("Error");
    EXPECT_EQ(local_state(), before);
    EXPECT_EQ(content_of(CLOUD_PACKAGE_FILE), "none");  // nor does one that the disk has no room to restore
}

TEST_F(CloudPackage, AValueThatWouldBreakTheExportIsLeftOut) {
    // The # separates key and value in an export line, so this address cannot be carried; the 5
    // gems show that another value still is.
    update_update_web_info("http://update.test/#latest");
    ASSERT_EQ(combine_file_package(), 1);
    ASSERT_EQ(uncombine_file_package(), UNPACK_DONE);
    load_stored_values();
    EXPECT_EQ(g_update_web, "");
    EXPECT_EQ(g_gem_num, 5);
}

}  // namespace
