/*
 * Plays cloud transfers through the game's own boxes and checks the box that ends each one, the
 * files, the store values, and what the servers and the platform were sent. A transfer asks the
 * server about the account, has the platform move the package and reports the result; a download
 * is applied only after one more press, in apply_download. Servers must exist before the game
 * boots, which CloudFlow and play_locally_and_download ensure by their order of construction.
 * Where a test needs an earlier game or another device, that game runs in a process of its own, so
 * only files pass on.
 */
#include "services/online/cloud_save.h"

#include <filesystem>

#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "campaign/regions.h"
#include "campaign/saved_game.h"
#include "engine/files.h"
#include "services/bridge/bridge.h"
#include "services/online/access_text.h"
#include "services/online/cloud_package.h"
#include "services/online/game_server.h"
#include "services/online/package_bytes.h"
#include "services/online/store_export.h"
#include "services/peers.h"
#include "services/storage/device_identity.h"
#include "services/storage/md5.h"
#include "services/storage/save_files.h"
#include "services/storage/side_files.h"
#include "services/storage/xdb.h"
#include "shell/app/main_menu_scene.h"
#include "shell/app/new_game.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/text_format.h"
#include "support/road.h"

namespace {

using namespace fixtures;
using harness::press;

constexpr int UPLOAD = BUTTON_BOX_CLOUDSAVE_UPLOAD;
constexpr int DOWNLOAD = BUTTON_BOX_CLOUDSAVE_DOWNLOAD;

// Closing all boxes first lets a new transfer start from any end of the last one, and keeps an old
// box from being counted by expect_box.
void choose(int direction) {
    del_all_infobox();
    cloud_button_click();
    press(direction);
}

void transfer(int direction) {
    choose(direction);
    // The first press accepts the warning for the chosen direction, the second the login. Only
    // then is the account known, so the account query and all that follows run in these two
    // seconds.
    press(BUTTON_BOX_CLOUDSAVE_CONFIRM_CONTINUE);
    press(BUTTON_BOX_WECHAT_AUTH_CONTINUE);
    harness::run_for(2);
}

void apply_download() {
    // The package is unpacked after this press, not when it arrives; before it the player sees
    // only the package's time.
    press(BUTTON_BOX_CLOUDSAVE_BOTTOM_HALF);
    harness::run_for(0.5f);
}

// Exactly one box is up, so no waiting panel was left behind.
void expect_box(int kind, const std::string& text) {
    const auto boxes = harness::find_all<InfoBox>();
    ASSERT_EQ(boxes.size(), 1U) << text;
    EXPECT_EQ(boxes[0]->infobox_type, kind) << text;
    ASSERT_NE(boxes[0]->index_txt, nullptr);
    EXPECT_THAT(boxes[0]->index_txt->text(), testing::HasSubstr(text));
}

void expect_box(int kind, TextId text) { expect_box(kind, g_lang_txt[text]); }

TEST(CloudArchive, ProgressUploadedFromOneDirectoryPlaysOnInAnother) {
    const harness::GameOptions second{.data_dir = harness::temp_dir() + "second"};
    set_clock(2024, 3, 10);  // a Sunday
    harness::run_in_own_process([] {
        harness::Game game;
        ASSERT_TRUE(game.boot());
        transfer(DOWNLOAD);
        expect_box(INFOBOX_MESSAGE_EXIT, TXT_ACCOUNT_HAS_NO_ARCHIVE);

        update_gem_info(777);
        update_act_star_info(3, 2);
        set_current_hero_type(R_TYPE_HERO3);
        sc_first_start_new_game();
        harness::settle();
        set_act(4, 4);
        save_game();
        transfer(UPLOAD);
        expect_box(INFOBOX_MESSAGE, TXT_CLOUD_UPLOAD_SUCCESS);
        // Today's upload is already noted on the device, so the choice itself is refused, before
        // any confirm box.
        choose(UPLOAD);
        expect_box(INFOBOX_MESSAGE_EXIT, "upload time is 2024-3-10");
    });
    harness::run_in_own_process([&] {
        harness::Game game(second);
        ASSERT_TRUE(game.boot());
        transfer(DOWNLOAD);
        expect_box(INFOBOX_CLOUD_SNAPSHOT, "2024-3-10 12:00:00");
        apply_download();
        expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_SUCCESS);
        // The game ends so that its next start reads the new files, and the platform is told that it may start it.
        press(BUTTON_BOX_RESTART_GAME);
        EXPECT_TRUE(engine::director().has_ended());
        ASSERT_FALSE(game.platform_calls.empty());
        EXPECT_EQ(game.platform_calls.back().operation, JFUNC_RESTART);
    });

    harness::Game game(second);
    ASSERT_TRUE(game.boot());
    // The values were signed on the first device. A start that found one of them changed would say
    // so in the log, and the 777 gems would not arrive.
    EXPECT_FALSE(harness::logged("the data in db is changed"));
    EXPECT_EQ(g_gem_num, 777);
    EXPECT_EQ(g_act_star[3], 2);

    // A download is allowed once a week, from Monday to Sunday: on Sunday the 10th a second one is
    // refused, and on Monday the 11th, one day later, the game asks for confirmation again.
    choose(DOWNLOAD);
    expect_box(INFOBOX_MESSAGE_EXIT, "download time is 2024-3-10");
    set_clock(2024, 3, 11);
    choose(DOWNLOAD);
    expect_box(INFOBOX_CLOUD_CONFIRM, TXT_CLOUD_DOWNLOAD_WARNING);

    del_all_infobox();
    g_sc_first->b_fn();
    press(BUTTON_BOX_WECHAT_AUTH_CONTINUE);  // the save is bound to the account now
    harness::run_for(2);
    ASSERT_TRUE(harness::start_new_game(R_TYPE_HERO3));
    EXPECT_EQ(g_reachable_act, 4);
    EXPECT_TRUE(harness::enter_act(4) && harness::play_round());
}

// The servers, scripted for an account that has an archive. They must be up before the game boots.
struct CloudServers {
    CloudServers() {
        g_settings.cloud_account = "player";
        // replaced searches for the exact text and throws when it is not there, so a start-up
        // reply whose wording changes stops the tests here instead of leaving the wrong number in
        // use.
        peers.answer("1", replaced(START_UP_REPLY, R"("min_version":2)", R"("min_version":0)"));
        peers.answer("7", account);
        peers.answer("8", R"({"success":1})");
    }

    // With curtime on Tuesday 2024-3-5, the last upload lies a day back and the last download, on
    // Sunday the 3rd, in the week before, so both directions are open. Being initialised with the
    // members, the text is ready when the constructor's body hands it to peers.
    const std::string account =
        R"({"exist":1,"banflg":0,"downloadtime":"2024-3-3","uploadtime":"2024-3-4_x","curtime":"2024-3-5",)"
        R"("accounttype":"wx","invitecode":"LTHEIRS","accessinfo":")" +
        scramble_access_text("FirstKey9", "Second/Key0") + "\"}";
    Peers peers;
};

// The platform takes the command and leaves the answer to the test.
void withhold(harness::Game& game, int command) {
    // The 0 is what the command returns; an empty optional leaves any other call to the platform
    // of the harness. Each use replaces the answer set before, so one command at a time is
    // withheld.
    game.platform_answer = [command](const harness::PlatformCall& call) -> std::optional<int> {
        return call.operation == JFUNC_CLOUD_SAVE && call.argument == command ? std::optional(0) : std::nullopt;
    };
}

void answer(int command, int value, const char* text = "") {
    nativeCall(command, value, text);
    // These messages take effect when frames run, not inside nativeCall.
    harness::step(3);
}

// The platform brings this package, and the player applies it.
void download(harness::Game& game, const std::string& package) {
    // Withheld first, or the harness would answer the command by itself. The package must lie in
    // its place before the answer is given, because the answer makes the game read it.
    withhold(game, CLOUD_START_DOWNLOAD);
    transfer(DOWNLOAD);
    harness::write_file(writable_file(CLOUD_PACKAGE_FILE), package);
    answer(NCALL_CLOUD_DOWNLOAD_RET, 1);
    apply_download();
}

// Bases are built before members, so the servers are up when game is constructed, and game is
// destroyed before they are.
class CloudFlow : public testing::Test, protected CloudServers {
protected:
    void SetUp() override { ASSERT_TRUE(game.boot()); }

    // The member hides the function of the same name, hence the leading colons; without them the
    // call would find only this member, which takes one argument.
    void withhold(int command) { ::withhold(game, command); }

    harness::Game game;
};

TEST_F(CloudFlow, HandsThePackageAndTheKeysToThePlatformAndLogsNoSecret) {
    game.platform_calls.clear();
    transfer(UPLOAD);
    expect_box(INFOBOX_MESSAGE, TXT_CLOUD_UPLOAD_SUCCESS);

    const std::string id = count_md5("player");
    std::vector<std::string> calls;
    // Argument and text are joined without a mark between them: "1qzrfilepkg" is argument 1 with
    // the text qzrfilepkg, and "8" is argument 8 with no text. The matcher also fixes the order,
    // with the directory, the package, the account id and the keys handed over before the last
    // command.
    for (const auto& call : game.platform_calls) calls.push_back(std::to_string(call.argument) + call.text);
    EXPECT_THAT(calls, testing::ElementsAre("8", "0" + writable_file(""), "1qzrfilepkg", "2" + id, "5qvxcloudsave",
                                            "6FirstKey9", "7Second/Key0", "3"));
    // The checksum covers the fields in the order of the request and without separators: 8, the
    // id, wx, 0 for the download, 1 for the upload, LOWN1, and then 4242. Reordering the fields
    // changes the sum.
    EXPECT_THAT(peers.received("8"),
                testing::ElementsAre(R"({"req":8,"accountuuid":")" + id +
                                     R"(","accounttype":"wx","downloadtime":0,"uploadtime":1,"invitecode":"LOWN1",)"
                                     R"("checksum":")" +
                                     count_md5("8" + id + "wx01LOWN14242") + "\"}"));
    for (const std::string& secret : {id, std::string("Key9"), g_req7_ret_info.accessinfo}) {
        EXPECT_FALSE(harness::logged(secret)) << secret;
    }
}

TEST_F(CloudFlow, EveryRefusalOfTheAccountQueryEndsInOneBox) {
    // The replies made with replaced differ from the good one in a single part, so one check at a
    // time refuses them. Uploads are limited by day: one on the 5th blocks another on the 5th.
    // Downloads are limited by week: 2024-03-04 is the Monday before Tuesday the 5th and blocks,
    // while Sunday the 3rd in the good reply does not.
    const struct {
        int direction;
        std::string reply, text;
        int kind = INFOBOX_MESSAGE_EXIT;
    } cases[] = {
        {UPLOAD, Peers::CUT, g_lang_txt[TXT_ACCOUNT_NETWORK_ERROR]},
        {UPLOAD, "<html>", g_lang_txt[TXT_ACCOUNT_BAD_REPLY]},
        {UPLOAD, replaced(account, R"("banflg":0)", R"("banflg":1)"), ":LTHEIRS", INFOBOX_BAN_CLOUD_ACCOUNT},
        {UPLOAD, replaced(account, R"("2024-3-5")", "20240305"), "account server data format error"},
        {UPLOAD, replaced(account, "4_x", "4"), "format error p2."},
        {UPLOAD, replaced(account, "3-4_x", "13-4_x"), "format error p3."},
        {UPLOAD, replaced(account, "4_x", "5_x"), "upload time is 2024-3-5"},
        {DOWNLOAD, replaced(account, "2024-3-3", "2024--3"), "format error p4."},
        {DOWNLOAD, replaced(account, "2024-3-3", "2024-03-04"), "download time is 2024-03-04"},
        {DOWNLOAD, replaced(account, scramble_access_text("FirstKey9", "Second/Key0"), "zzzzzzzzz"),
         g_lang_txt[TXT_CLOUD_ACCESS_FAILED]},
        {DOWNLOAD, account, g_lang_txt[TXT_CLOUD_DOWNLOAD_FAILED]},  // the archive folder is empty
    };
    // A refusal leaves no local mark of a transfer, so the next row can start on the same day.
    for (const auto& row : cases) {
        peers.answer("7", row.reply);
        transfer(row.direction);
        expect_box(row.kind, row.text);
    }
    EXPECT_ERROR("need sub_curtime");
    EXPECT_THAT(peers.received("8"), testing::IsEmpty());

    // Without an invite code or a start-up reply, the click on the cloud button is itself refused.
    // When both are missing, as in the second case, the lost connection is what the player is
    // told.
    g_usercode_str.clear();
    del_all_infobox();
    cloud_button_click();
    expect_box(INFOBOX_MESSAGE_EXIT, TXT_CLOUD_NO_INVITE_CODE);
    init_req1_ret_info();
    del_all_infobox();
    cloud_button_click();
    expect_box(INFOBOX_MESSAGE_EXIT, TXT_CLOUD_NOT_CONNECTED);
}

TEST_F(CloudFlow, AnUploadCountsOnlyOnceTheServerHasTakenItsReport) {
    peers.answer("8", Peers::CUT);
    transfer(UPLOAD);
    expect_box(INFOBOX_MESSAGE_EXIT, TXT_ACCOUNT_NETWORK_ERROR);
    // A cut reply is asked for once more, hence two requests; the transfer then counts as failed
    // even though the platform has already taken the package.
    EXPECT_EQ(peers.received("8").size(), 2U);
    peers.answer("8", R"({"success":0})");
    transfer(UPLOAD);
    expect_box(INFOBOX_MESSAGE_EXIT, TXT_ACCOUNT_BAD_REPLY);
    // "-" stands for no upload, so the failed attempts do not use up the day.
    EXPECT_EQ(g_cloud_last_upload_local_time, "-");
}

TEST_F(CloudFlow, AnotherAccountMayNotUploadButADownloadRebindsTheSave) {
    transfer(UPLOAD);
    // Clears the day of the upload just made; otherwise the daily limit would answer before the
    // binding is looked at.
    update_last_cloud_save_upload_time_local("-");
    cloud_do_bind_account("somebody else");
    transfer(UPLOAD);
    expect_box(INFOBOX_MESSAGE_EXIT, TXT_CLOUD_BOUND_TO_OTHER);

    // Only the last outcome, the reply with a 1, may change g_local_cloud_account. The package is
    // the one uploaded above, and each failed attempt leaves the week open for the next.
    const std::pair<const char*, TextId> outcomes[] = {{Peers::CUT, TXT_CLOUD_DOWNLOAD_NETWORK_ERROR},
                                                       {R"({"lowidupdated":0})", TXT_CLOUD_DOWNLOAD_BAD_REPLY},
                                                       {R"({"lowidupdated":1})", TXT_CLOUD_DOWNLOAD_SUCCESS}};
    peers.answer("8", Peers::CUT);
    for (const auto& [reply, text] : outcomes) {
        EXPECT_EQ(g_local_cloud_account, "somebody else");
        peers.answer("6", reply);
        transfer(DOWNLOAD);
        apply_download();
        expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, text);
    }
    // The cut reply is asked for three times in all and each of the two complete ones once: 3 + 1
    // + 1 = 5. Request 8 gets cut replies all the while, and the last download succeeds in spite
    // of it.
    EXPECT_EQ(peers.received("6").size(), 3U + 1 + 1);
    EXPECT_EQ(g_local_cloud_account, count_md5("player"));
}

TEST_F(CloudFlow, APackageThatCannotBeUsedSaysWhy) {
    ASSERT_EQ(combine_file_package(), 1);
    const std::string sound = content_of(CLOUD_PACKAGE_FILE);
    // Hides the function download: this one neither withholds nor applies, because a package
    // refused on arrival never reaches the box that asks to apply it.
    const auto download = [&](const std::string& package) {
        transfer(DOWNLOAD);
        harness::write_file(writable_file(CLOUD_PACKAGE_FILE), package);
        answer(NCALL_CLOUD_DOWNLOAD_RET, 1);
    };
    withhold(CLOUD_START_DOWNLOAD);

    // 43 bytes end inside the head, so the package is refused before its snapshot is offered.
    download(sound.substr(0, 43));
    expect_box(INFOBOX_MESSAGE_EXIT, TXT_CLOUD_DOWNLOAD_FAILED);
    EXPECT_EQ(content_of(CLOUD_PACKAGE_FILE), "none");

    // The version starts at byte 32, behind the snapshot's text. With a 3 in it the package can
    // still show its time and is refused only when applied.
    download(std::string(sound).replace(32, 1, "\3"));
    apply_download();
    expect_box(INFOBOX_MESSAGE_EXIT, TXT_CLOUD_ARCHIVE_TOO_NEW);

    download(sound + "x");
    apply_download();
    expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_UNCHANGED);
    EXPECT_ERROR("the package file is wrong");
}

// One flipped bit in the type of the package's first unit: the download fails, and both local saves still load.
TEST_F(CloudFlow, APackageWithASaveThatWouldNotLoadChangesNoSave) {
    ASSERT_TRUE(harness::start_new_game());
    save_game();
    ASSERT_EQ(combine_file_package(), 1);
    std::string package = content_of(CLOUD_PACKAGE_FILE);
    // A package holds its files byte for byte, so the save is found by its own contents. The
    // changed byte lies behind the save's head, in the first unit record.
    const std::size_t save = package.find(*read_whole_file(get_cur_save_file()));
    ASSERT_NE(save, std::string::npos);
    package[save + sizeof(_save_stat) + offsetof(_save_rock, type)] ^= 0x40;

    // Recruited after the package was made, this unit sets the local save apart from the packed
    // one: a restore that slipped through would change both the files and the count.
    Rock::spawn(-R_TYPE_GENIE, 1, MOV_POLICY_NONE, 3, 3, CARD_STAT_SLOT);
    ASSERT_EQ(save_game(), 1);
    const int units = count_card_number_in_slot();
    const auto saves = [] { return content_of("qzrsa60") + "|" + content_of("qzrsa61"); };
    const std::string saves_before = saves();
    const auto gems = xdb_get_index_with_key("gem");

    withhold(CLOUD_START_DOWNLOAD);
    transfer(DOWNLOAD);
    harness::write_file(writable_file(CLOUD_PACKAGE_FILE), package);
    answer(NCALL_CLOUD_DOWNLOAD_RET, 1);
    apply_download();
    expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_UNCHANGED);
    EXPECT_ERROR("the save qzrsa6");
    EXPECT_ERROR("after call read_CLOUD_FILE");
    EXPECT_EQ(saves(), saves_before);
    EXPECT_EQ(xdb_get_index_with_key("gem"), gems);
    EXPECT_TRUE(check_saved_attributes() && load_game());
    EXPECT_EQ(count_card_number_in_slot(), units);
}

// A damaged or edited store whose gold fails its check: the start plays 0 gold and stores it, so that an upload packs
// it.
TEST_F(CloudFlow, AGoldThatFailsItsCheckIsUploadedAsTheZeroThatIsPlayed) {
    // With a 9 in front, the stored number changes while the signature behind the | stays, so the
    // two no longer fit: 12 would read as 912.
    xdb_set_index_with_key("gold", ("9" + *xdb_get_index_with_key("gold")).c_str());
    get_gold_info();  // as the next start reads it
    transfer(UPLOAD);
    expect_box(INFOBOX_MESSAGE, TXT_CLOUD_UPLOAD_SUCCESS);
    EXPECT_EQ(g_gold_num, 0);
    EXPECT_THAT(content_of(STORE_EXPORT_FILE), testing::HasSubstr("\n{gold#0|"));
}

// A package that cannot be written, and one that a download would refuse (a stored value that fails its check).
TEST_F(CloudFlow, APackageThatCannotBeWrittenOrRestoredIsNotHandedOver) {
    ASSERT_EQ(combine_file_package(), 1);
    const std::string earlier = content_of(CLOUD_PACKAGE_FILE);
    const std::string temporary = writable_file(std::string(CLOUD_PACKAGE_FILE) + ".tmp");
    const std::string gems = *xdb_get_index_with_key("gem");
    // The faults run in this order: the second removes the link that the first one made, so that
    // writing works again and only the value is at fault. A 1 put before the | makes 5 gems read
    // as 51 under the old signature.
    const std::function<void()> faults[] = {
        [&] { std::filesystem::create_symlink("/dev/full", temporary); },
        [&] {
            std::filesystem::remove(temporary);
            xdb_set_index_with_key("gem", replaced(gems, "|", "1|").c_str());
        },
    };
    for (const auto& fault : faults) {
        fault();
        game.platform_calls.clear();
        transfer(UPLOAD);
        expect_box(INFOBOX_MESSAGE_EXIT, TXT_CLOUD_UPLOAD_FAILED);
        EXPECT_EQ(content_of(CLOUD_PACKAGE_FILE), earlier);
        for (const auto& call : game.platform_calls) {
            EXPECT_FALSE(call.operation == JFUNC_CLOUD_SAVE && call.argument == CLOUD_START_UPLOAD);
        }
        EXPECT_ERROR("combine_file_package");
    }
    EXPECT_ERROR("the value of gem would not pass");
}

TEST_F(CloudFlow, OnlyTheAwaitedAnswerCountsAndItRemovesOnlyItsPanel) {
    withhold(CLOUD_START_UPLOAD);
    transfer(UPLOAD);
    // Neither message is the one awaited. Each is logged and dropped, and the panel of the upload
    // stays.
    answer(NCALL_CLOUD_DOWNLOAD_RET, 1);
    answer(NCALL_WECHAT_AUTH_RET, 1, "intruder");
    EXPECT_EQ(harness::count_log("nobody waits"), 2);
    EXPECT_EQ(get_top_infobox_type(), INFOBOX_CLOUD_ON_PROCESS);
    // The first answer decides: the 1 that comes after the 0 cannot turn the failure into a
    // success.
    answer(NCALL_CLOUD_UPLOAD_RET, 0);
    answer(NCALL_CLOUD_UPLOAD_RET, 1);
    expect_box(INFOBOX_MESSAGE_EXIT, TXT_CLOUD_UPLOAD_FAILED);

    // The answer must find its own waiting panel under the message that covers it. The value 5 is
    // neither the 0 nor the 1 of the other answers, and the panel goes for it too.
    for (const auto& [command, reply, value] : {std::tuple{CLOUD_START_AUTHORISATION, NCALL_WECHAT_AUTH_RET, 1},
                                                {CLOUD_START_UPLOAD, NCALL_CLOUD_UPLOAD_RET, 5}}) {
        withhold(command);
        transfer(UPLOAD);
        infobox_show_message(INFOBOX_MESSAGE, g_sc_first, "on top");
        answer(reply, value);
        expect_box(INFOBOX_MESSAGE, "on top");
    }
    EXPECT_ERROR("unexpected param value");
}

TEST_F(CloudFlow, ABoundSaveStartsOnlyForItsAccount) {
    cloud_do_bind_account(count_md5("owner"));
    const auto start_as = [](const char* user) {
        g_settings.cloud_account = user;
        del_all_infobox();
        g_sc_first->b_fn();
        press(BUTTON_BOX_WECHAT_AUTH_CONTINUE);
        harness::run_for(1);
    };
    start_as("");  // before an outside server the desktop claims no login of its own
    EXPECT_EQ(get_top_infobox(), nullptr);
    start_as("guest");
    expect_box(INFOBOX_MESSAGE_EXIT, TXT_CLOUD_BOUND_TO_OTHER);
    EXPECT_EQ(sc_manager.cur_sc, SC_FIRST);
    start_as("owner");
    EXPECT_EQ(sc_manager.cur_sc, SC_CHOOSEHERO);
    EXPECT_EQ(g_start_need_auth, 0);
}

Rock* recruit() { return Rock::spawn(-R_TYPE_GENIE, 1, MOV_POLICY_NONE, 3, 3, CARD_STAT_SLOT); }

std::string read_file(const std::string& path) { return read_whole_file(path).value_or("none"); }

// The progress that lies in a data directory: every file that a package may replace, and every key of the store.
std::map<std::string, std::string> kept_progress() {
    std::map<std::string, std::string> progress;
    for (const char* name : {STORE_EXPORT_FILE, WECHAT_SHARE_FILE, SECOND_SHARE_FILE, LOGIN_TIMES_FILE, STAR_FILE}) {
        progress[name] = content_of(name);
    }
    for (int hero_type = R_TYPE_HERO1; hero_type <= R_TYPE_HERO5; ++hero_type) {
        for (const int slot : {0, 1})
            progress[get_save_file_path(hero_type, slot)] = read_file(get_save_file_path(hero_type, slot));
    }
    for (const std::string& key : stored_keys()) progress[key] = xdb_get_index_with_key(key.c_str()).value_or("");
    return progress;
}

// The files kept as damaged, by name, with their bytes.
std::map<std::string, std::string> files_set_aside(const std::string& dir = engine::files::writable_path()) {
    std::map<std::string, std::string> aside;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        const std::string name = file.path().filename().string();
        if (name.find(".damaged") != std::string::npos) aside[name] = read_file(file.path());
    }
    return aside;
}

// What a start shows of the progress, and whether it had to put back any value as tampered with or set a file aside.
// `new_leaders` have no save to play.
void expect_next_start_plays(int gems, int units, int stars_of_act_2, std::initializer_list<int> new_leaders = {}) {
    // Listed by path before the game exists, then again after the boot: a start that sets aside
    // even one file makes the two differ.
    const auto aside = files_set_aside(harness::temp_dir());
    harness::Game game;
    ASSERT_TRUE(game.boot());
    for (const char* touched : {"the data in db is changed", "format error", "seems be touched"}) {
        EXPECT_FALSE(harness::logged(touched)) << touched;
    }
    EXPECT_EQ(files_set_aside(), aside);
    EXPECT_EQ(g_gem_num, gems);
    EXPECT_EQ(g_act_star[2], stars_of_act_2);
    set_current_hero_type(R_TYPE_HERO1);
    ASSERT_TRUE(resume_saved_game());
    EXPECT_EQ(count_card_number_in_slot(), units);
    for (const int hero_type : new_leaders) {
        set_current_hero_type(hero_type);
        EXPECT_FALSE(resume_saved_game()) << hero_type;
    }
}

void damage_save(int hero_type, int slot) {
    std::string save = read_file(get_save_file_path(hero_type, slot));
    // Needs a save with at least one unit, for it changes the type in the first unit record. The
    // length stays right, so the load has to notice the value itself.
    save[sizeof(_save_stat) + offsetof(_save_rock, type)] ^= 0x40;
    harness::write_file(get_save_file_path(hero_type, slot), save);
}

constexpr int FOREIGN_GEMS = 314;
constexpr int LOCAL_GEMS = 296;

// Another device's archive: 314 gems, three stars in act 2, and one unit more than a new game has, and the same for
// each of `more_leaders`.
std::string foreign_archive(std::initializer_list<int> more_leaders = {}) {
    const std::string dir = harness::temp_dir() + "other device/";
    // The child's memory is lost when it ends, so the package comes back through the file it
    // wrote. A new game saves to slot 0 and the save after it to slot 1, which makes qzrsa61 the
    // current save that is packed.
    harness::run_in_own_process([&] {
        harness::Game game({.data_dir = dir, .local_services = false});
        ASSERT_TRUE(game.boot() && harness::start_new_game());
        update_gem_info(FOREIGN_GEMS);
        update_act_star_info(2, 3);
        recruit();
        ASSERT_EQ(save_game(), 1);
        for (const int leader : more_leaders) {
            set_current_hero_type(leader);
            sc_first_start_new_game();
            harness::settle();
            recruit();
            ASSERT_EQ(save_game(), 1);
        }
        ASSERT_EQ(combine_file_package(), 1);
    });
    return read_file(dir + CLOUD_PACKAGE_FILE);
}

// Plays a little in the test's own directory, 296 gems and two units more than a new game, with the servers of an
// account that has an archive; then hands the game to `then`.
void play_locally_and_download(const std::function<void(harness::Game&)>& then) {
    // `then` runs in the child process, so what it assigns to captured variables is lost to the
    // caller; the files that it leaves are what expect_next_start_plays reads later.
    harness::run_in_own_process([&] {
        CloudServers servers;
        servers.peers.answer("6", R"({"lowidupdated":1})");
        harness::Game game;
        ASSERT_TRUE(game.boot() && harness::start_new_game());
        update_gem_info(LOCAL_GEMS);
        recruit();
        recruit();
        ASSERT_EQ(save_game(), 1);
        cloud_do_bind_account(count_md5("player"));  // as the first transfer would
        then(game);
    });
}

// Counts from the length alone, taking a save as its head followed by equal records: the head plus
// three records gives 3.
int units_of(const std::string& save) { return int((save.size() - sizeof(_save_stat)) / sizeof(_save_rock)); }

TEST(ForeignArchive, RestoresEveryValueThatItCarried) {
    const std::string archive = foreign_archive();
    const Members members = members_of(archive);
    const std::map<std::string, std::string> carried(members.begin(), members.end());
    ASSERT_TRUE(carried.contains("qzrsa61"));
    play_locally_and_download([&](harness::Game& game) {
        damage_save(R_TYPE_HERO1, 0);
        const std::string damaged = content_of("qzrsa60");
        download(game, archive);
        expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_SUCCESS);
        for (const auto& [name, content] : members) EXPECT_EQ(content_of(name), content) << name;
        // The older local save of that leader, which the archive removes, would not have loaded: it is kept.
        EXPECT_EQ(content_of("qzrsa60"), "none");
        EXPECT_EQ(files_set_aside(), (std::map<std::string, std::string>{{"qzrsa60.damaged1", damaged}}));
        EXPECT_EQ(content_of(CLOUD_PACKAGE_FILE), archive);
        // The download itself stores its day and binds the save to the account.
        for (const std::string& key : stored_keys()) {
            if (key == "clddowntime" || key == "lcldat") continue;
            const std::string line = '{' + key + '#' + xdb_get_index_with_key(key.c_str()).value_or("") + "}\n";
            EXPECT_THAT(carried.at(STORE_EXPORT_FILE), testing::HasSubstr(line)) << key;
        }
    });
    expect_next_start_plays(FOREIGN_GEMS, units_of(carried.at("qzrsa61")), 3);
}

TEST(ForeignArchive, ADamagedOneIsRefusedWholeAndChangesNothing) {
    const std::string archive = foreign_archive();
    const Members sound = members_of(archive);
    Members members = sound;
    const std::string exported = member(members, STORE_EXPORT_FILE);
    const auto line_of = [&](const std::string& key) {
        const std::size_t at = exported.find('{' + key + '#');
        return exported.substr(at, exported.find('\n', at) + 1 - at);
    };
    const std::string gems = line_of("gem");
    const std::string saveid = line_of("xsaveid");
    // Changes the lowest bit of one character and keeps the length, as from '0' to '1'. The gems'
    // line ends in "}\n", so size - 3 is the last character of the signature; in the save id's
    // line, "{xsaveid#" takes up indexes 0 to 8, so 9 is the first character of the id.
    const auto flipped = [](std::string text, std::size_t at) { return text.replace(at, 1, 1, char(text[at] ^ 1)); };
    const auto with = [&](const std::string& name, const std::string& content) {
        Members changed = sound;
        member(changed, name) = content;
        return package_of(changed);
    };
    const auto exporting = [&](const std::string& content) { return with(STORE_EXPORT_FILE, content); };
    const auto resized = [&](const char* name, std::ptrdiff_t by) {
        Members changed = sound;
        std::string& content = member(changed, name);
        content.resize(content.size() + by, '\1');
        return package_of(changed);
    };
    const auto without = [&](const std::string& name) {
        Members changed = sound;
        std::erase_if(changed, [&](const auto& member) { return member.first == name; });
        return package_of(changed);
    };
    // No key is missing here and each line is well formed; what has to be noticed is that the
    // values are blank.
    std::string blank_but_saveid = saveid;
    for (const std::string& key : stored_keys()) blank_but_saveid += key == "xsaveid" ? "" : '{' + key + "#}\n";
    // Cases below rest on these two facts: the gems' text that they exchange, and slot 1 as the
    // current one, without which leaving out qzrsa61 would be no fault.
    ASSERT_THAT(gems, testing::StartsWith("{gem#314|"));
    ASSERT_THAT(exported, testing::HasSubstr("{hero1_c_s#1|"));

    // `why` ties each row to its own check, so that a row cannot pass because something else
    // refused it. The halved export gets a closing "}\n" to complete its last line again, so that
    // the keys behind the cut are what is missed.
    const struct {
        const char* fault;
        std::string package;
        const char* why;
    } cases[] = {
        {"a bit of the gems' signature", exporting(replaced(exported, gems, flipped(gems, gems.size() - 3))),
         "the value of gem would not pass"},
        {"other gems under the same signature", exporting(replaced(exported, "{gem#314|", "{gem#315|")),
         "the value of gem would not pass"},
        {"a misspelt key", exporting(replaced(exported, "{gem#", "{gel#")), "the key gel is not one of the store"},
        {"blank gems", exporting(replaced(exported, gems, "{gem#}\n")), "the value of gem is blank"},
        {"every value blank but the save id", exporting(blank_but_saveid), "is blank"},
        {"the current save left out", without("qzrsa61"), "says that qzrsa61 is current"},
        {"the current save emptied", with("qzrsa61", ""), "says that qzrsa61 is current"},
        {"no save id", exporting(replaced(exported, saveid, "")), "the key xsaveid is missing"},
        {"a line twice", exporting(replaced(exported, gems, gems + gems)), "the key gem is there twice"},
        {"a bit of the save id", exporting(replaced(exported, saveid, flipped(saveid, 9))), "would not pass"},
        {"an emptied save id", exporting(replaced(exported, "{xsaveid#", "{xsaveid#|")), "would not pass"},
        {"a save id without its signature",
         exporting(replaced(exported, saveid, saveid.substr(0, saveid.find('|')) + "}\n")), "the device's save id"},
        {"the export cut in half", exporting(exported.substr(0, exported.size() / 2) + "}\n"),
         "the export has no clduptime, which every export of version 2 holds"},
        {"something after the last line", exporting(exported + "x"), "is no \"{key#value}\""},
        {"stars 4 bytes short", resized(STAR_FILE, -4), "qzrstar in the package would not load"},
        {"stars 1 byte long", resized(STAR_FILE, 1), "qzrstar in the package would not load"},
        {"a share record 8 bytes short", resized(WECHAT_SHARE_FILE, -8), "qzrwxs in the package would not load"},
        {"the other share record 1 byte long", resized(SECOND_SHARE_FILE, 1), "qzrtwt in the package would not load"},
        {"the start count 2 bytes short", resized(LOGIN_TIMES_FILE, -2), "qzrlt in the package would not load"},
    };
    play_locally_and_download([&](harness::Game& game) {
        const auto before = kept_progress();
        for (const auto& row : cases) {
            download(game, row.package);
            expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_UNCHANGED);
            EXPECT_ERROR(row.why) << row.fault;
            EXPECT_ERROR("uncombine_file_package") << row.fault;
            EXPECT_EQ(kept_progress(), before) << row.fault;
            EXPECT_EQ(content_of(CLOUD_PACKAGE_FILE), "none") << row.fault;
        }
        EXPECT_THAT(files_set_aside(), testing::IsEmpty());
    });
    expect_next_start_plays(LOCAL_GEMS, units_of(read_file(harness::temp_dir() + "qzrsa61")), 0);
}

// The second leader's save cannot be replaced, since a folder lies in its place, once the store, the record files and
// the first leader's save have been: all of them are put back, and the player plays on with what they had.
TEST(ForeignArchive, ARestoreThatCannotFinishPutsBackAllThatItReplaced) {
    const std::string archive = foreign_archive({R_TYPE_HERO2});
    const Members members = members_of(archive);
    const auto second =
        std::ranges::find_if(members, [](const auto& member) { return member.first.starts_with("qzrsa7"); });
    ASSERT_NE(second, members.end());
    const std::string in_the_way = harness::temp_dir() + second->first;
    play_locally_and_download([&](harness::Game& game) {
        // A folder with something in it can be neither overwritten by a file nor removed like an
        // empty one, so the restore has to fail at this late point.
        std::filesystem::create_directories(in_the_way + "/kept");
        const auto before = kept_progress();
        download(game, archive);
        expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_UNCHANGED);
        EXPECT_ERROR("fail to open(create) file: " + in_the_way);
        EXPECT_ERROR("uncombine_file_package");
        EXPECT_EQ(kept_progress(), before);
        EXPECT_EQ(content_of("qzrrestoring"), "none");
        EXPECT_EQ(content_of(CLOUD_PACKAGE_FILE), "none");
        update_gem_info(LOCAL_GEMS + 1);  // signed as this device's, as before the download
    });
    std::filesystem::remove_all(in_the_way);
    // The 296 + 1 = 297 gems must pass the check at the next start, which shows that the id they
    // are signed with was put back as well.
    expect_next_start_plays(LOCAL_GEMS + 1, units_of(read_file(harness::temp_dir() + "qzrsa61")), 0);
}

// Every export of today's version holds every key, so one that lacks the gems' line is cut: it is refused whole. Only
// an export made before a key was added lacks that key's line, and the key takes a new game's default.
TEST(ForeignArchive, AKeyThatItLacksTakesItsDefaultOnlyWhereItsVersionHadNone) {
    Members members = members_of(foreign_archive());
    std::string& exported = member(members, STORE_EXPORT_FILE);
    const std::size_t gems = exported.find("{gem#");
    // Takes out the whole line with its newline, so the rest stays a well-formed export and the
    // missing key is the one fault.
    exported.erase(gems, exported.find('\n', gems) + 1 - gems);
    play_locally_and_download([&](harness::Game& game) {
        const auto before = kept_progress();
        download(game, package_of(members));
        expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_UNCHANGED);
        EXPECT_ERROR("the export has no gem, which every export of version 2 holds");
        EXPECT_ERROR("uncombine_file_package");
        EXPECT_EQ(kept_progress(), before);

        // The same members under the version before: now the missing gems are accepted, and the
        // next start has 0 of them with the 3 stars still there.
        download(game, package_of(members, CLOUD_FILE_VERSION - 1));
        expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_SUCCESS);
    });
    const std::map<std::string, std::string> carried(members.begin(), members.end());
    expect_next_start_plays(0, units_of(carried.at("qzrsa61")), 3);
}

// An earlier upload packed the other slot's save where the stored slot's would not load, and kept the stored slot in
// the export: the load plays the save that the package holds, so the package is taken.
TEST(ForeignArchive, AnEarlierUploadOfTheOtherSlotRestores) {
    Members members = members_of(foreign_archive());
    ASSERT_THAT(member(members, STORE_EXPORT_FILE), testing::HasSubstr("{hero1_c_s#1|"));
    for (auto& [name, content] : members) {
        // Only the file's name changes; the export still says slot 1. A package with neither slot
        // is refused, as the case of the current save left out shows.
        if (name == "qzrsa61") name = "qzrsa60";
    }
    const std::string packed = member(members, "qzrsa60");
    play_locally_and_download([&](harness::Game& game) {
        download(game, package_of(members));
        expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_SUCCESS);
        EXPECT_EQ(content_of("qzrsa60"), packed);
        EXPECT_EQ(content_of("qzrsa61"), "none");
    });
    expect_next_start_plays(FOREIGN_GEMS, units_of(packed), 3);
}

void forget_save_slot(int hero_type) {
    // The key counts leaders from 1: R_TYPE_HERO1 gives hero1_c_s.
    xdb_set_index_with_key(format_text("hero%d_c_s", hero_type - R_TYPE_HERO1 + 1).c_str(), "");
    get_current_save_pointers_info();  // as a start finds it
}

// The saves of each leader as a player may leave them, and the slot that the load plays of them.
TEST_F(CloudFlow, AnUploadTakesForEveryLeaderTheSaveThatTheLoadPlays) {
    // A new game writes slot 0, and every save after it goes to the other slot: no further save
    // leaves 0 as the newest, one leaves 1 and two leave 0. For the third leader the newest, in
    // slot 1, is damaged, so the load falls back to 0.
    const struct {
        int hero_type;
        const char* state;
        int saves;  // after the new game
        std::function<void(int)> then;
        int slot;
    } leaders[] = {
        {R_TYPE_HERO1, "the store lost the slot, and slot 1 is newer", 1, forget_save_slot, 1},
        {R_TYPE_HERO2, "the store holds the slot", 2, [](int) {}, 0},
        {R_TYPE_HERO3, "the stored slot's save is damaged", 1, [](int hero) { damage_save(hero, 1); }, 0},
        {R_TYPE_HERO4, "the store lost the slot of a new game", 0, forget_save_slot, 0},
    };
    std::map<int, std::string> played;
    for (const auto& leader : leaders) {
        set_current_hero_type(leader.hero_type);
        sc_first_start_new_game();
        harness::settle();
        for (int save = 0; save < leader.saves; ++save) {
            recruit();
            ASSERT_EQ(save_game(), 1);
        }
    }
    for (const auto& leader : leaders) {
        leader.then(leader.hero_type);
        played[leader.hero_type] = read_file(get_save_file_path(leader.hero_type, leader.slot));
    }

    transfer(UPLOAD);
    expect_box(INFOBOX_MESSAGE, TXT_CLOUD_UPLOAD_SUCCESS);
    EXPECT_ERROR("type out of range");
    const std::string package = content_of(CLOUD_PACKAGE_FILE);
    const Members members = members_of(package);
    const std::map<std::string, std::string> carried(members.begin(), members.end());
    for (const auto& leader : leaders) {
        const std::string name = base_name_of(get_save_file_path(leader.hero_type, leader.slot));
        EXPECT_EQ(carried.contains(name) ? carried.at(name) : "none", played[leader.hero_type]) << leader.state;
        // The other slot's save must stay out even where it is sound but older.
        EXPECT_FALSE(carried.contains(base_name_of(get_save_file_path(leader.hero_type, 1 - leader.slot))))
            << leader.state;
    }
    EXPECT_EQ(std::ranges::count_if(members, [](const auto& member) { return member.first.starts_with("qzrsa"); }),
              std::ssize(leaders));

    const auto expect_played = [&] {
        for (const auto& leader : leaders) {
            set_current_hero_type(leader.hero_type);
            ASSERT_TRUE(resume_saved_game()) << leader.state;
            EXPECT_EQ(get_cur_save_file_pointer(), leader.slot) << leader.state;
            EXPECT_EQ(count_card_number_in_slot(), units_of(played[leader.hero_type])) << leader.state;
        }
    };
    expect_played();

    // Restoring the upload keeps the newer save of the first leader.
    peers.answer("6", R"({"lowidupdated":1})");
    download(game, package);
    expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_SUCCESS);
    EXPECT_EQ(content_of("qzrsa61"), played[R_TYPE_HERO1]);
    EXPECT_EQ(content_of("qzrsa60"), "none");
    // The download has replaced the store, so the slots held in memory are read from it again, as
    // the next start would do.
    get_current_save_pointers_info();
    expect_played();
}

// Another leader's only save is damaged, and both saves of a third: the upload sets them aside, as their load would,
// and the archive that it makes restores whole on a second device.
TEST(UploadedArchive, LeavesOutTheSavesThatWouldNotLoadAndRestoresWhole) {
    const std::string dir = harness::temp_dir() + "first device/";
    harness::run_in_own_process([&] {
        CloudServers servers;
        harness::Game game({.data_dir = dir});
        ASSERT_TRUE(game.boot());
        // R_TYPE_HERO1 comes last and is thus the current leader at the upload. R_TYPE_HERO2 gets
        // no second save, so slot 0 holds its only one.
        for (const int hero_type : {R_TYPE_HERO2, R_TYPE_HERO3, R_TYPE_HERO1}) {
            set_current_hero_type(hero_type);
            sc_first_start_new_game();
            harness::settle();
            recruit();
            if (hero_type != R_TYPE_HERO2) {
                ASSERT_EQ(save_game(), 1);
            }
        }
        update_gem_info(FOREIGN_GEMS);
        std::map<std::string, std::string> damaged;
        for (const auto& [hero_type, slot] : {std::pair{R_TYPE_HERO2, 0}, {R_TYPE_HERO3, 0}, {R_TYPE_HERO3, 1}}) {
            damage_save(hero_type, slot);
            const std::string path = get_save_file_path(hero_type, slot);
            damaged[base_name_of(path) + ".damaged1"] = read_file(path);
        }

        transfer(UPLOAD);
        expect_box(INFOBOX_MESSAGE, TXT_CLOUD_UPLOAD_SUCCESS);
        EXPECT_ERROR("type out of range");
        EXPECT_EQ(files_set_aside(), damaged);
    });
    const std::string archive = read_file(dir + CLOUD_PACKAGE_FILE);
    const Members members = members_of(archive);
    const std::map<std::string, std::string> carried(members.begin(), members.end());
    EXPECT_EQ(std::ranges::count_if(members, [](const auto& member) { return member.first.starts_with("qzrsa"); }), 1);
    // Blank slots for both leaders keep the export in step with the files: a slot named as current
    // without a save in the package would make the download refuse it whole.
    EXPECT_THAT(carried.at(STORE_EXPORT_FILE), testing::HasSubstr("{hero2_c_s#}\n{hero3_c_s#}\n"));

    play_locally_and_download([&](harness::Game& game) {
        download(game, archive);
        expect_box(INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_CLOUD_DOWNLOAD_SUCCESS);
    });
    // The two others start anew, as they would have on the first device.
    expect_next_start_plays(FOREIGN_GEMS, units_of(carried.at("qzrsa61")), 0, {R_TYPE_HERO2, R_TYPE_HERO3});
}

TEST(DayStrings, CountWeeksFromMondayToSunday) {
    // 1900-1-1 is a Monday, so the 7th still belongs to week 0 and the 8th begins week 1. The 31st
    // of February counts on into March: 28 days and 3 more give 3 March 2023, in week 6426. A day
    // of 32, a year before 1900, a missing or surplus part and a month of three digits give -1, as
    // does the "-" that stands for no transfer.
    const std::pair<const char*, int> weeks[] = {{"1900-1-7", 0},      {"1900-1-8", 1},     {"2023-12-31", 6469},
                                                 {"2024-01-01", 6470}, {"2023-2-31", 6426}, {"1899-1-1", -1},
                                                 {"2024-1-32", -1},    {"2024-1", -1},      {"2024-1-1-", -1},
                                                 {"2024-001-01", -1},  {"-", -1},           {"", -1}};
    for (const auto& [day, week] : weeks) EXPECT_EQ(get_week_number_from_daystring(day), week) << day;
}

}  // namespace
