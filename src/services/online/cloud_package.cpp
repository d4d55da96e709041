#include "services/online/cloud_package.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <list>
#include <map>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/set_aside.h"
#include "services/online/restore_journal.h"
#include "services/online/store_export.h"
#include "services/storage/current_slot.h"
#include "services/storage/files.h"
#include "services/storage/local_date.h"
#include "services/storage/save_checks.h"
#include "services/storage/save_files.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"

std::vector<std::string> member_paths() {
    std::vector<std::string> paths;
    for (const char* name : {STORE_EXPORT_FILE, WECHAT_SHARE_FILE, SECOND_SHARE_FILE, LOGIN_TIMES_FILE, STAR_FILE}) {
        paths.push_back(writable_file(name));
    }
    std::ranges::copy(all_save_file_paths(), std::back_inserter(paths));
    return paths;
}

namespace {

// Lies in the writable directory while the files and the store may be of two different games. It holds the journal of
// what the restore replaces; an empty one, of an earlier version, holds nothing to put back.
constexpr const char* RESTORE_MARKER_FILE = "qzrrestoring";

constexpr int MAX_NODES = 25;
constexpr std::size_t MAX_SNAPSHOT_LENGTH = 30;

// By name. The bytes lie in the package that they were read from.
using Members = std::map<std::string, std::string_view>;

// By leader: the slot of the save that an upload packs, or nothing.
using PackedSlots = std::array<std::optional<int>, STORED_HERO_COUNT>;

// What an upload packs: the files but the saves, and of each leader the save that the load would play.
std::vector<std::string> packed_paths(const PackedSlots& packed) {
    std::vector<std::string> paths;
    for (const std::string& path : member_paths()) {
        if (!path.starts_with(writable_file(SAVE_FILE_PREFIX))) paths.push_back(path);
    }
    for (int hero_type = FIRST_HERO_TYPE; const auto& slot : packed) {
        if (slot) paths.push_back(get_save_file_path(hero_type, *slot));
        ++hero_type;
    }
    return paths;
}

template <std::size_t N>
bool is_terminated(const std::array<char, N>& text) {
    return std::ranges::find(text, '\0') != text.end();
}

CLOUD_FILE_HEAD make_head(int member_count) {
    CLOUD_FILE_HEAD head{{}, CLOUD_FILE_VERSION, member_count, CLOUD_FILE_MAGIC};
    const LocalTime now = local_now();
    std::array<char, 80> snapshot{};
    std::snprintf(snapshot.data(), snapshot.size(), "%d-%d-%d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.min, now.sec);
    std::copy_n(snapshot.begin(), MAX_SNAPSHOT_LENGTH, head.snapshot.begin());
    return head;
}

void write_node_by_filename(const std::string& path, std::size_t size, std::string& nodes) {
    CLOUD_FILE_NODE node{{}, static_cast<std::int32_t>(size), CLOUD_FILE_MAGIC};
    base_name(path).copy(node.filename.data(), node.filename.size() - 2);
    nodes += bytes_of(node);
}

std::optional<std::string> build_package(const PackedSlots& packed) {
    std::string nodes;
    std::string data;
    for (const std::string& path : packed_paths(packed)) {
        if (!is_file_exist(path)) continue;
        const auto bytes = read_whole_file(path);
        if (!bytes) {
            engine::log("Error, copy_file_by_filename fail to open(read) file: %s\n", path.c_str());
            return std::nullopt;
        }
        write_node_by_filename(path, bytes->size(), nodes);
        engine::log("read file %s, ok, len=%d\n", path.c_str(), static_cast<int>(bytes->size()));
        data += *bytes;
    }
    const int count = static_cast<int>(nodes.size() / sizeof(CLOUD_FILE_NODE));
    engine::log("cloud_count_all_node_files_number, ret=%d\n", count);

    std::string package = std::string(bytes_of(make_head(count))) + nodes + data;
    const CLOUD_FILE_TAIL tail{static_cast<std::int32_t>(package.size() + sizeof(CLOUD_FILE_TAIL)), CLOUD_FILE_MAGIC};
    engine::log("file_tail.cloud_file_size=%d\n", tail.cloud_file_size);
    return package += bytes_of(tail);
}

bool check_CLOUD_FILE_TAIL(std::string_view package) {
    if (package.size() < sizeof(CLOUD_FILE_HEAD) + sizeof(CLOUD_FILE_TAIL)) {
        engine::log("Error, check_CLOUD_FILE_TAIL, file_len is too small\n");
        return false;
    }
    CLOUD_FILE_TAIL tail{};
    std::string_view end = package.substr(package.size() - sizeof tail);
    take_record(end, tail);
    return tail.cloud_file_size == std::ssize(package) && tail.cloud_file_magic_num == CLOUD_FILE_MAGIC;
}

bool check_CLOUD_FILE_HEAD(const CLOUD_FILE_HEAD& head) {
    if (head.cloud_file_magic_num != CLOUD_FILE_MAGIC || head.node_file_num <= 0) {
        engine::log("Error, read_CLOUD_FILE, cloud_file_magic_num wrong or node_file_num <= 0\n");
        return false;
    }
    if (!is_terminated(head.snapshot)) {
        engine::log("Error, read_CLOUD_FILE, snapshot len error, too long\n");
        return false;
    }
    return true;
}

// `body` is all that lies between the head and the tail. A member of size 0 counts as absent.
std::optional<Members> read_members(std::string_view body, int count) {
    if (count > MAX_NODES) {
        engine::log("Error, read_CLOUD_FILE choosed_node_id <= -1, node number is out of range\n");
        return std::nullopt;
    }
    std::vector<CLOUD_FILE_NODE> nodes(count);
    for (CLOUD_FILE_NODE& node : nodes) {
        if (!take_record(body, node) || !is_terminated(node.filename) || node.magic_num != CLOUD_FILE_MAGIC) {
            engine::log("Error, read_CLOUD_FILE, read file_node_for_read failed\n");
            return std::nullopt;
        }
    }

    std::int64_t total = 0;
    for (int i = 0; const CLOUD_FILE_NODE& node : nodes) {
        engine::log("i=%d, in_use=%d, filename=%s, size=%d, magic_num=%d\n", i++, 1, node.filename.data(), node.size,
                    node.magic_num);
        total += node.size;
    }
    if (total != std::ssize(body) || std::ranges::any_of(nodes, [](auto& node) { return node.size < 0; })) {
        engine::log("Error, read_CLOUD_FILE, the node sizes do not match the package's length\n");
        return std::nullopt;
    }

    Members members;
    for (const CLOUD_FILE_NODE& node : nodes) {
        if (node.size > 0) members.try_emplace(node.filename.data(), body.substr(0, node.size));
        body.remove_prefix(node.size);
    }
    if (!members.contains(STORE_EXPORT_FILE)) {
        engine::log("Error, read_CLOUD_FILE, DB_TO_FILE_node not exist\n");
        return std::nullopt;
    }
    engine::log("check_is_DB_TO_FILE_node find DB_TO_FILE node, file_name is %s\n", STORE_EXPORT_FILE);
    return members;
}

bool remove_stale_file(const std::string& path) {
    engine::log("file %s NOT exist in package node\n", path.c_str());
    if (!is_file_exist(path)) return true;
    engine::log("--file %s not exist in package node, but exist in local, just remove it\n", path.c_str());
    if (std::remove(path.c_str()) == 0) return true;
    engine::log("## fail to remove file %s, try to clear the index of it\n", path.c_str());
    if (write_whole_file(path, "") == WriteResult::Written) return true;
    engine::log("## fail to open for clear file: %s\n", path.c_str());
    return false;
}

bool report_write(const std::string& path, WriteResult result) {
    if (result == WriteResult::Written) return true;
    if (result == WriteResult::CannotCreate) {
        engine::log("Error, write_back_file_by_name fail to open(create) file: %s\n", path.c_str());
    } else {
        engine::log("Error, write_back_file_by_name, write_n != 1\n");
    }
    engine::log("write_back_file_by_name, write file:%s FAIL\n", path.c_str());
    return false;
}

bool write_back_file_by_name(StagedFile& file) {
    if (!report_write(file.path(), file.commit())) return false;
    engine::log("write_back_file_by_name, write file:%s SUCCESS\n", file.path().c_str());
    return true;
}

// A save that a load would refuse must not take the place of the saves on the disk.
bool saves_would_load(const Members& members) {
    for (const std::string& path : all_save_file_paths()) {
        const auto member = members.find(base_name(path));
        if (member == members.end() || save_would_load(member->second)) continue;
        engine::log("Error, read_CLOUD_FILE, the save %s in the package would not load\n", member->first.c_str());
        return false;
    }
    return true;
}

// A side file that its load would set aside would cost what it held at the next start.
bool side_files_would_load(const Members& members) {
    for (const char* name : {WECHAT_SHARE_FILE, SECOND_SHARE_FILE, LOGIN_TIMES_FILE, STAR_FILE}) {
        const auto member = members.find(name);
        if (member == members.end() || side_file_would_load(name, member->second)) continue;
        engine::log("Error, read_CLOUD_FILE, the file %s in the package would not load, its length is %d\n", name,
                    static_cast<int>(member->second.size()));
        return false;
    }
    return true;
}

// A save that was written is never taken away by its own archive: every leader whose slot the export holds has a save
// in the package. It is that slot's, or the other one's where the stored slot's save would not load at the upload, as
// earlier uploads packed it: the load then plays the other, as it did there. The slot of a leader that has no save yet
// is not exported.
bool pointed_saves_are_there(const Members& members, const StoreRecords& records) {
    for (int hero_type = FIRST_HERO_TYPE; hero_index(hero_type); ++hero_type) {
        const std::string key = save_slot_key(hero_type);
        const auto slot = xdb_unchecked_value(records.at(key), "read_CLOUD_FILE");
        if (!slot) continue;
        if (*slot != "0" && *slot != "1") {
            engine::log("Error, read_CLOUD_FILE, the export's %s is %s, not a save slot\n", key.c_str(), slot->c_str());
            return false;
        }
        const int pointed = *slot == "1" ? 1 : 0;
        const std::string save = base_name(get_save_file_path(hero_type, pointed));
        if (members.contains(save) || members.contains(base_name(get_save_file_path(hero_type, 1 - pointed)))) continue;
        engine::log("Error, read_CLOUD_FILE, the export says that %s is current, which the package does not hold\n",
                    save.c_str());
        return false;
    }
    return true;
}

// Whether the local file would be taken by the next start. The export is never read there.
bool local_file_would_load(const std::string& path, std::string_view bytes) {
    const std::string name = base_name(path);
    if (name == STORE_EXPORT_FILE) return true;
    if (name.starts_with(SAVE_FILE_PREFIX)) return save_would_load(bytes);
    return side_file_would_load(name, bytes);
}

// A local file that the package replaces or removes, and that the next start would not have taken, is kept.
bool set_aside_if_damaged(const std::string& path) {
    const auto bytes = read_whole_file(path);
    if (!bytes || local_file_would_load(path, *bytes)) return true;
    const engine::files::Part found{.suffix = "", .found = *bytes};
    const engine::files::SetAside aside = engine::files::set_aside(path, std::span(&found, 1));
    if (aside.failure.empty()) {
        engine::log("Warning, the damaged file %s is kept as %s\n", path.c_str(), aside.name.c_str());
        return true;
    }
    engine::log("Error, uncombine_file_package, fail to set aside the damaged file %s: %s\n", path.c_str(),
                aside.failure.c_str());
    return false;
}

// The package's files, whole on the disk under temporary names, and the files that it removes.
struct Staged {
    std::list<StagedFile> files;
    std::vector<std::string> stale;
};

// Every member is on the disk before anything is replaced, so a full disk changes nothing.
std::optional<Staged> stage(const Members& members) {
    Staged staged;
    for (const std::string& path : member_paths()) {
        const auto member = members.find(base_name(path));
        if (member == members.end()) {
            staged.stale.push_back(path);
            continue;
        }
        engine::log("file %s exist in package node\n", path.c_str());
        if (!report_write(path, staged.files.emplace_back(path, member->second).result())) return std::nullopt;
    }
    return staged;
}

// Stops at the first failure: what was replaced until then is the journal's to put back.
bool replace(Staged& staged, const StoreRecords& records) {
    return file_to_db(records) && std::ranges::all_of(staged.files, write_back_file_by_name) &&
           std::ranges::all_of(staged.stale, remove_stale_file);
}

std::string marker_path() { return writable_file(RESTORE_MARKER_FILE); }

// The package goes first, so that a run that dies while it puts things back is undone by the next start as well.
bool undo(const RestoreJournal& journal) {
    discard_package();
    if (!put_back(journal)) {
        engine::log("Error, the restore could not put back all that it replaced: the next start tries again\n");
        return false;
    }
    std::remove(marker_path().c_str());
    engine::log("the restore is undone, nothing was changed\n");
    return true;
}

// All or nothing: until every file is in its place and every value stored, the marker's journal holds what they
// replace, and a failure puts it back. A local file that the next start would set aside has gone aside by then, and
// stays there.
UnpackResult restore(const Members& members, const StoreRecords& records) {
    auto staged = stage(members);
    if (!staged || !std::ranges::all_of(member_paths(), set_aside_if_damaged)) return UNPACK_FAILED;
    const auto journal = take_journal(member_paths());
    if (!journal || !report_write(marker_path(), write_whole_file(marker_path(), journal_bytes(*journal)))) {
        return UNPACK_FAILED;
    }
    if (replace(*staged, records)) {
        std::remove(marker_path().c_str());
        return UNPACK_DONE;
    }
    return undo(*journal) ? UNPACK_FAILED : UNPACK_UNSETTLED;
}

struct CheckedPackage {
    UnpackResult result = UNPACK_FAILED;
    Members members;
    StoreRecords records;
};

bool check_tail(std::string_view package) {
    if (!check_CLOUD_FILE_TAIL(package)) {
        engine::log("Error, uncombine_file_package, check_CLOUD_FILE_TAIL return false. the package file is wrong!\n");
        return false;
    }
    engine::log("uncombine_file_package check file package return ok\n");
    engine::log("uncombine file package...\n");
    return true;
}

// The checks that a download makes after the tail's, before it touches anything. The members lie in `package`.
CheckedPackage check_content(std::string_view package) {
    std::string_view content = package.substr(0, package.size() - sizeof(CLOUD_FILE_TAIL));
    CLOUD_FILE_HEAD head{};
    take_record(content, head);
    engine::log(
        "read_CLOUD_FILE_HEAD snapshot=%.32s, cloud_file_version=%d, node_file_num=%d, cloud_file_magic_num=%d\n",
        head.snapshot.data(), head.cloud_file_version, head.node_file_num, head.cloud_file_magic_num);
    if (head.cloud_file_version > CLOUD_FILE_VERSION) {
        engine::log("Can not read a cloud file has a higher version.\n");
        return {.result = UNPACK_VERSION_TOO_HIGH};
    }
    if (!check_CLOUD_FILE_HEAD(head)) return {};

    auto members = read_members(content, head.node_file_num);
    if (!members || !saves_would_load(*members) || !side_files_would_load(*members)) return {};
    auto records = parse_store_export(members->at(STORE_EXPORT_FILE), head.cloud_file_version);
    if (!records) {
        engine::log("## Error,uncombine_file_package file_to_db return 0\n");
        return {};
    }
    if (!pointed_saves_are_there(*members, *records)) return {};
    return {.result = UNPACK_DONE, .members = std::move(*members), .records = std::move(*records)};
}

// What each leader's save in a package is, the way the load will find it: the saves that would not load are set aside
// first, and a leader that has no save left starts anew. A slot is exported only where it names the save packed.
PackedSlots settle_leaders(std::set<std::string>& blank_slots) {
    PackedSlots packed;
    for (int hero_type = FIRST_HERO_TYPE; const auto hero = hero_index(hero_type); ++hero_type) {
        packed[*hero] = settle_current_save(hero_type);
        const std::string key = save_slot_key(hero_type);
        if (!packed[*hero] || xdb_get_item(key.c_str()) != std::to_string(*packed[*hero])) blank_slots.insert(key);
    }
    return packed;
}

}  // namespace

int combine_file_package() {
    engine::log("do combine_file_package....\n");
    std::set<std::string> blank_slots;
    const PackedSlots packed = settle_leaders(blank_slots);
    if (!db_to_file(blank_slots)) {
        engine::log("Error, combine_file_package, g_cloudsave_error != 0 after call db_to_file\n");
        return 0;
    }
    if (!is_db_to_file_exist()) {
        engine::log("Error, combine_file_package, db_to_file not exist\n");
        return 0;
    }
    const auto package = build_package(packed);
    if (package && (!check_tail(*package) || check_content(*package).result != UNPACK_DONE)) {
        engine::log("Error, combine_file_package, a download would refuse the package, so it is not written\n");
        return 0;
    }
    const std::string path = writable_file(CLOUD_PACKAGE_FILE);
    switch (package ? write_whole_file(path, *package) : WriteResult::CannotWrite) {
        case WriteResult::Written: engine::log("do combine_file_package finish\n"); return 1;
        case WriteResult::CannotCreate:
            engine::log("combine_file_package fail to open(create) file: %s\n", path.c_str());
            break;
        case WriteResult::CannotWrite:
            engine::log("Error, combine_file_package, g_cloudsave_error != 0 after call write_CLOUD_FILE_DATA\n");
            break;
    }
    return 0;
}

int uncombine_file_package() {
    engine::log("check file package...\n");
    const auto package = read_whole_file(writable_file(CLOUD_PACKAGE_FILE));
    if (!package) {
        engine::log("Error, uncombine_file_package, FILE_PACKAGE not exist\n");
        return UNPACK_FAILED;
    }
    if (!check_tail(*package)) {
        discard_package();
        return UNPACK_FAILED;
    }
    const CheckedPackage checked = check_content(*package);
    UnpackResult result = checked.result;
    if (result == UNPACK_DONE) result = restore(checked.members, checked.records);
    // Nothing needs the package again: a restore that failed has put back what it replaced, or left that to the next
    // start, which then only puts back.
    if (result != UNPACK_DONE) discard_package();
    switch (result) {
        case UNPACK_DONE: engine::log("uncombine file package finish\n"); break;
        case UNPACK_FAILED:
        case UNPACK_UNSETTLED:
            engine::log("Error, uncombine_file_package, g_cloudsave_error != 0 after call read_CLOUD_FILE\n");
            break;
        case UNPACK_VERSION_TOO_HIGH:
            engine::log(
                "version Error, uncombine_file_package, g_cloudsave_error == 2(version Error) after call "
                "read_CLOUD_FILE,should show a msgbox later\n");
            break;
    }
    return result;
}

void discard_package() { std::remove(writable_file(CLOUD_PACKAGE_FILE).c_str()); }

bool finish_interrupted_restore() {
    const auto marker = read_whole_file(marker_path());
    if (!marker) return true;
    const auto journal = parse_journal(*marker, member_paths());
    if (!journal) {
        // An earlier version's marker holds nothing to put back, so only the package can end that restore.
        engine::log("the last run ended while it restored a package, restore it again\n");
        if (!marker->empty()) engine::log("Error, the restore's journal is damaged, so only its package can end it\n");
        const bool settled = uncombine_file_package() != UNPACK_UNSETTLED;
        // Also after a failure: another try at a later start would undo what is played from now on.
        if (settled) std::remove(marker_path().c_str());
        return settled;
    }
    engine::log("the last run ended while it restored a package, finish it or put back what it replaced\n");
    const auto package = read_whole_file(writable_file(CLOUD_PACKAGE_FILE));
    if (package && check_tail(*package)) {
        const CheckedPackage checked = check_content(*package);
        auto staged = checked.result == UNPACK_DONE ? stage(checked.members) : std::nullopt;
        if (staged && replace(*staged, checked.records)) {
            std::remove(marker_path().c_str());
            engine::log("uncombine file package finish\n");
            return true;
        }
    }
    return undo(*journal);
}

std::optional<std::string> read_package_snapshot() {
    const std::string package = read_whole_file(writable_file(CLOUD_PACKAGE_FILE)).value_or("");
    std::string_view bytes = package;
    CLOUD_FILE_HEAD head{};
    if (!take_record(bytes, head) || !check_CLOUD_FILE_HEAD(head)) return std::nullopt;
    return std::string(head.snapshot.data()).substr(0, MAX_SNAPSHOT_LENGTH);
}
