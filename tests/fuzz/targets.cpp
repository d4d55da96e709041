/*
 * Feeds arbitrary bytes to the game's own readers of saves, cloud packages, the store, replies and
 * language files, and aborts when a result breaks a stated rule. A Host boots the game once and
 * then passes each input to one target, which puts the bytes where the game looks for them, or
 * hands them over directly, and checks what follows. The game's globals and the writable folder
 * outlive an input, so a target compares with a state taken beforehand, resets what it checks, or
 * puts back what it replaced. The helpers at the top decode packages and exports on their own, so
 * that a restore can be compared with what the package carried.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/rewards.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/card_view.h"
#include "campaign/saved_game.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/local_storage.h"
#include "menus/info_pad.h"
#include "services/online/calendar.h"
#include "services/online/cloud_package.h"
#include "services/online/cloud_server.h"
#include "services/online/game_server.h"
#include "services/online/remote_config.h"
#include "services/online/store_export.h"
#include "services/storage/device_identity.h"
#include "services/storage/files.h"
#include "services/storage/save_files.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"

namespace fuzz {
namespace {

// Aborts rather than returns an error, because a fuzzer takes the abort for a crash and keeps the
// input that led to it.
void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// Both ends belong to the range.
bool within(int value, int min, int max) { return value >= min && value <= max; }

// Every file that a package may replace, by name.
std::vector<std::string> member_names() {
    std::vector<std::string> names{STORE_EXPORT_FILE, WECHAT_SHARE_FILE, SECOND_SHARE_FILE, LOGIN_TIMES_FILE,
                                   STAR_FILE};
    for (int hero_type = R_TYPE_HERO1; hero_type <= R_TYPE_HERO5; ++hero_type) {
        // Each leader has two save slots, 0 and 1, and the name ends in the leader's type followed
        // by the slot.
        for (const int slot : {0, 1}) names.push_back("qzrsa" + std::to_string(hero_type) + std::to_string(slot));
    }
    return names;
}

// The store, and every file that a package may replace.
std::string stored_progress() {
    // Joined into one string so that a single comparison before and after shows a change. A
    // missing file reads as "none" and so differs from an empty one, while a missing key and an
    // empty value look the same.
    std::string progress;
    for (const std::string& key : stored_keys()) progress += xdb_get_index_with_key(key.c_str()).value_or("") + '\n';
    for (const std::string& name : member_names()) progress += read_whole_file(writable_file(name)).value_or("none");
    return progress;
}

// The members of a package that was taken, by name, without those of size 0.
std::map<std::string, std::string> members_of(std::string_view package) {
    // The head comes first, then all the nodes, then the contents in the order of the nodes.
    // Nothing is checked here, so this is only for a package that the game has already accepted.
    CLOUD_FILE_HEAD head{};
    take_record(package, head);
    std::vector<CLOUD_FILE_NODE> nodes(head.node_file_num);
    for (CLOUD_FILE_NODE& node : nodes) take_record(package, node);
    std::map<std::string, std::string> members;
    for (const CLOUD_FILE_NODE& node : nodes) {
        // Of two members with the same name, the first is kept.
        if (node.size > 0) members.try_emplace(node.filename.data(), package.substr(0, node.size));
        package.remove_prefix(node.size);
    }
    return members;
}

// The raw texts of an export that was taken, by key.
std::map<std::string, std::string> records_of(std::string_view exported) {
    // Each record is one character, the key, '#', the raw text, '}' and a newline. In "{gold#7}\n"
    // the split is at 5, so the key is the 4 characters from 1 and the text is the 1 character
    // from 6; the next record starts at 9. The last record needs its newline too: npos + 1 is 0,
    // and the walk would start over.
    std::map<std::string, std::string> records;
    for (std::size_t at = 0; at < exported.size(); at = exported.find('\n', at) + 1) {
        const std::size_t split = exported.find('#', at);
        records.emplace(exported.substr(at + 1, split - at - 1),
                        exported.substr(split + 1, exported.find('}', split) - split - 1));
    }
    return records;
}

// Chance would hardly ever get a length and the tail that states it right together.
std::string with_sound_tail(std::string_view package) {
    // The last bytes give way to the new tail, so an input of 100 bytes stays at 100 and its tail
    // says 100. The min keeps the subtraction from wrapping for an input shorter than a tail,
    // which becomes a tail alone.
    const std::string body(package.substr(0, package.size() - std::min(package.size(), sizeof(CLOUD_FILE_TAIL))));
    const CLOUD_FILE_TAIL tail{static_cast<std::int32_t>(body.size() + sizeof tail), CLOUD_FILE_MAGIC};
    return body + std::string(bytes_of(tail));
}

// Only names are compared, so a new file set aside shows up, but a change inside an old one does
// not.
std::set<std::string> files_set_aside() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(engine::files::writable_path())) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged") != std::string::npos) names.insert(name);
    }
    return names;
}

// Every read of the start, but in one write, and every leader's campaign; by leader, whether it has a save to play.
std::map<int, bool> start_as_next() {
    {
        // The block ends the transaction before any campaign is resumed.
        const StoreTransaction defaults;
        load_stored_values();
        get_all_daily_info();
        get_lastloginday_info();
        get_act_star_info();
        get_wxinfo();
        get_twtinfo();
        inc_login_times();
    }
    // Resuming works on the current leader, so each is made current first, and the first leader is
    // put back at the end.
    std::map<int, bool> resumed;
    for (int hero_type = R_TYPE_HERO1; hero_type <= R_TYPE_HERO5; ++hero_type) {
        set_current_hero_type(hero_type);
        resumed[hero_type] = resume_saved_game();
    }
    set_current_hero_type(R_TYPE_HERO1);
    return resumed;
}

// After a restart, every value reads as the package carried it, and every leader plays the save that it holds: the
// one that its slot names, or else its only one.
void require_restored(const std::string& package, const std::map<int, bool>& resumed) {
    // A package taken without an export, or with one of size 0, ends the run here, because at()
    // throws.
    const auto members = members_of(package);
    const auto records = records_of(members.at(STORE_EXPORT_FILE));
    for (const auto& [key, raw] : records) {
        // A key carried with an empty text is not compared.
        if (!raw.empty()) require(xdb_get_index_with_key(key.c_str()) == raw, "every value reads as it was carried");
    }
    for (const auto& [leader, played] : resumed) {
        const int hero_type = leader;
        const auto save_in = [&](int slot) {
            const auto member = members.find("qzrsa" + std::to_string(hero_type) + std::to_string(slot));
            return member == members.end() ? std::nullopt : std::optional(member->second);
        };
        // Members of size 0 were dropped by members_of, so an empty save counts as no save.
        require(played == (save_in(0) || save_in(1)), "a leader plays exactly when the package holds its save");
        if (!played) continue;
        set_current_hero_type(hero_type);
        const auto current = read_whole_file(get_cur_save_file());
        // The key counts leaders from 1, so R_TYPE_HERO1 gives "hero1_c_s". A record that is there
        // but empty names no slot, and then either save will do.
        const auto slot = records.find("hero" + std::to_string(hero_type - R_TYPE_HERO1 + 1) + "_c_s");
        const bool named = slot != records.end() && !slot->second.empty();
        require(
            named ? current == save_in(get_cur_save_file_pointer()) : (current == save_in(0) || current == save_in(1)),
            "a leader plays the save that the package holds");
    }
    set_current_hero_type(R_TYPE_HERO1);
}

// The current language is a global and serves as the loop variable, so it must be put back
// afterwards. The labels are left to the autorelease pool, which Host::run drains after the
// target.
void lay_out_in_every_language(const std::string& text) {
    const int language_before = g_cur_lang;
    for (g_cur_lang = 0; g_cur_lang < LANG_COUNT; ++g_cur_lang) {
        engine::Label* label = engine::Label::create(text, get_main_font());
        for (const auto style : {reset_label_style_short, reset_label_style_long, reset_label_style_one_line}) {
            // Each style starts from the given text, not from what the style before it left in the
            // label.
            label->set_text(text);
            style(label, 1);
        }
        // The same numbers go with every text, however short, so the colouring has to cope with a
        // range that the text does not fill.
        set_label_part_color(label, 5, 58, COLOR_HIGHLIGHT);
    }
    g_cur_lang = language_before;
}

// The store's file and its write-ahead log, as a start finds them. The log follows the mark, where there is one.
constexpr std::string_view STORE_LOG_MARK = "\n--qzrvdaf-wal--\n";

const std::string& store_path() {
    static const std::string path = writable_file("qzrvdaf");
    return path;
}

// The store is closed before its files go. The prefix also takes in the log and whatever was set
// aside, so the next damaged store is numbered from 1 again.
void remove_store_files() {
    engine::local_storage::close();
    for (const auto& entry : std::filesystem::directory_iterator(engine::files::writable_path())) {
        if (entry.path().filename().string().starts_with("qzrvdaf")) std::filesystem::remove(entry.path());
    }
}

// An empty suffix means the store's main file. Callers take an empty result to mean that the part
// is not there.
std::optional<std::string> part_found(const char* suffix) { return engine::files::read(store_path() + suffix); }

}  // namespace

// The first leader is made current because save_file writes to whichever save file is current.
Host::Host() {
    require(game_.boot(), "the game starts");
    set_current_hero_type(R_TYPE_HERO1);
}

// The log is cleared before the target and not after it, so that a caller can still ask what this
// input logged. The pool and the recorded platform calls are emptied each time, or they would grow
// over a long run.
void Host::run(void (*target)(std::string_view), std::string_view input) {
    harness::clear_log();
    target(input);
    engine::drain_autorelease_pool();
    harness::take_errors("");
    game_.platform_calls.clear();
}

void save_file(std::string_view input) {
    harness::write_file(get_cur_save_file(), input);
    check_saved_attributes();

    // The restart of an act loads without that check.
    const auto army_before = g_cardslot;
    // A refused load ends the target here, after checking that the slots still hold what they held
    // before.
    if (!load_game()) return require(g_cardslot == army_before, "a refused save leaves the army alone");

    // Showing every unit sends the loaded values through the card and the info pad, where a value
    // that loading let through could still do harm.
    for (Rock* unit : g_cardslot) {
        if (!unit) continue;
        CardSlot::showcase_create(unit);
        set_focus(unit);
        g_card_infopad->reset_style();
    }
    // Counted before the save, since the load that follows fills the slots anew.
    const int units = count_card_number_in_slot();
    require(do_save_game(true) && load_game(), "what was loaded can be saved and loaded again");
    require(count_card_number_in_slot() == units, "no unit is lost on that way");
}

// The input is tried as it is and then with a sound tail. The first package that is accepted ends
// the loop, as it has changed the progress that a refusal is measured against; the last check is
// reached only when both were refused.
void cloud_package(std::string_view input) {
    const std::string path = writable_file(CLOUD_PACKAGE_FILE);
    const std::string before = stored_progress();
    const auto set_aside_before = files_set_aside();
    for (const std::string& package : {std::string(input), with_sound_tail(input)}) {
        harness::write_file(path, package);
        read_package_snapshot();
        if (uncombine_file_package() != UNPACK_DONE) {
            require(!is_file_exist(path), "a refused package leaves nothing of itself behind");
            continue;
        }

        // Taken after the restore, so that only what the next start sets aside counts. The log is
        // cleared for the same reason: the restore's own messages must not be held against the
        // start.
        const auto set_aside_after_restore = files_set_aside();
        harness::clear_log();
        const auto resumed = start_as_next();
        require(!harness::logged("the data in db is changed") && !harness::logged("format error") &&
                    !harness::logged("seems be touched"),
                "the next start takes every restored value as it is");
        require(files_set_aside() == set_aside_after_restore, "the next start sets no restored file aside");
        require_restored(package, resumed);
        return require(combine_file_package() && uncombine_file_package() == UNPACK_DONE,
                       "what was restored can be uploaded and restored again");
    }
    require(stored_progress() == before && files_set_aside() == set_aside_before, "a refused package changes nothing");
}

void store_file(std::string_view input) {
    // The host's own store, put back after each input.
    static const std::string host_store = [] {
        // Read once, on the first input, while the host's store is still in place. It is closed
        // first because SQLite folds a write-ahead log into the main file when the last connection
        // closes, and only the main file is kept.
        engine::local_storage::close();
        return part_found("").value();
    }();
    remove_store_files();
    // "AB", the mark and "CD" give a store of "AB" and a log of "CD". Without a mark the whole
    // input is the store and no log is written; a mark at the very end gives an empty log, which
    // is written.
    const std::size_t mark = input.find(STORE_LOG_MARK);
    const std::string file(input.substr(0, mark));
    const std::optional<std::string> log = mark == std::string_view::npos
                                               ? std::nullopt
                                               : std::optional(std::string(input.substr(mark + STORE_LOG_MARK.size())));
    harness::write_file(store_path(), file);
    if (log) harness::write_file(store_path() + "-wal", *log);

    require(static_cast<bool>(engine::local_storage::open(store_path())), "a start always has a store");
    // Both parts must match byte for byte, and a log may be set aside only if the input had one.
    if (const auto aside = part_found(".damaged1")) {
        require(aside == file && part_found(".damaged1-wal") == log, "what is set aside is what was found");
    } else {
        reload_device_identity();
        load_stored_values();
        require(!harness::logged("cannot read the database"), "a store that was kept can be read");
    }
    require(engine::local_storage::set("fuzz", "value") && engine::local_storage::get("fuzz") == "value",
            "the store in use can be written and read");
    // A second copy set aside would show as .damaged2. If the store was kept at first and set
    // aside only now, the missing value gives it away, because a new store does not hold it.
    require(engine::local_storage::open(store_path()) && !part_found(".damaged2") &&
                engine::local_storage::get("fuzz") == "value",
            "the store in use passes the next start's check");

    // The identity is read again last, since the input's store may have replaced it in memory.
    remove_store_files();
    harness::write_file(store_path(), host_store);
    engine::local_storage::open(store_path());
    reload_device_identity();
}

void server_reply(std::string_view input) {
    // The parsers take a C string, so they see the input only up to its first zero byte.
    const std::string reply(input);
    parse_json_instructions(reply.c_str());
    reset_update_info_from_oss_instruction();
    parse_json_rep_url(reply.c_str());

    if (req1_parse_json_to_struct_and_syn_db(reply.c_str())) {
        update_day_info(std::to_string(g_req1_ret_info.timestamp).c_str());
    }
    // Cleared for each input, as the global would otherwise carry over from the reply before.
    g_has_got_gem_by_offer_upperusercode = 0;
    req2_parse_json_to_struct_and_syn_db(reply.c_str());
    req6_parse_json(reply.c_str());
    // These hold for a refused reply too, since the globals then keep values that must already be
    // in range.
    require(within(g_gem_num, 0, MAX_CURRENCY) && within(g_shareserver_addgem, 0, MAX_CURRENCY), "gems stay in range");
    require(within(g_is_force_update, 0, 1), "the force-update flag is 0 or 1");

    req7_parse_json(reply.c_str());
    req8_parse_json(reply.c_str());
    for (const std::string& day : {g_req7_ret_info.curtime, g_req7_ret_info.downloadtime}) {
        // The two functions must agree both ways: a day that passes the check has a week number of
        // 0 or more, and one that fails has a negative one.
        require(check_daystring(day) == (get_week_number_from_daystring(day) >= 0), "a day has a week");
    }
    const req7_accessinfo& keys = g_req7_accessinfo;
    require(!keys.valid || (!keys.first.empty() && !keys.second.empty()), "valid access keys are not empty");
}

void time_reply(std::string_view input) {
    for (const auto read : {write_time_url_1, write_time_url_2}) {
        // Each reader starts from a reset date and cleared flags, or a date left by the other
        // would pass for its own. A month of 13, for example, must leave the flag at something
        // other than 1.
        init_login_reward_info();
        g_url_get_finish = g_get_url_date_ok = 0;
        read(std::string(input).c_str());
        const login_reward_info& today = g_login_reward_info;
        const bool is_date = within(today.month, 1, 12) && within(today.day, 1, 31) && within(today.weekday, 0, 6);
        require(is_date == (g_get_url_date_ok == 1), "the date counts as known exactly when it is one");
    }
}

// A file with the wrong number of texts ends the program, so the texts are taken before they are counted.
void language_file(std::string_view input) {
    for (const std::string& text : texts_of_lang_file(input)) {
        // The length of 4 is given because the set ends in a zero byte, which a plain C string
        // would lose.
        require(text.find_first_of(std::string_view("#\r\n\0", 4)) == std::string::npos, "a text is one bare line");
        lay_out_in_every_language(text);
    }
}

}  // namespace fuzz
