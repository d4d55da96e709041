// The transport, the cipher and the game server's requests, against scripted peers.

#include "services/bridge/visit_task.h"
#include "services/online/calendar.h"
#include "services/online/cloud_server.h"
#include "services/online/game_server.h"
#include "services/online/request_body.h"
#include "services/online/transport.h"
#include "services/peers.h"
#include "services/storage/xdb.h"

namespace {

using namespace fixtures;
using testing::IsEmpty;

// Being a member, peers is constructed before SetUp runs, so it already exists when the store is
// opened and the statistics are initialised.
class Online : public testing::Test {
protected:
    void SetUp() override {
        // The uuid expected in the game bodies below is the MD5 digest of this text.
        open_store("abc");
        general_statistics_info_init();
    }

    Peers peers;
};

// Passes data through files, as binary input could not survive on a command line. A non-zero exit
// yields a fixed text instead of output, so the caller's comparison fails with a readable cause.
std::string through_openssl(const std::string& command, const std::string& input) {
    harness::write_file(writable_file("in"), input);
    const std::string line = "openssl " + command + " <'" + writable_file("in") + "' >'" + writable_file("out") + "'";
    return std::system(line.c_str()) == 0 ? content_of("out") : "openssl failed";
}

// The key and vector are given directly in hex, so openssl expects no salt header. It also strips
// the block padding, which lets callers compare the result with the unpadded text.
std::string deciphered_by_openssl(const std::string& ciphertext) {
    return through_openssl(
        "enc -d -aes-128-cbc -K 000102030405060708090a0b0c0d0e0f -iv a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5", ciphertext);
}

TEST_F(Online, AnIndependentDeciphererReadsEveryRequest) {
    // A body is four clear bytes followed by ciphertext. The checksum is the MD5 of the bare
    // values, joined in field order without separators and followed by 4242; md5 -r prints the
    // digest first, so its 32 hex digits are cut from the front.
    const auto expect_body = [&](const std::string& fields, const std::string& values) {
        const std::string body = peers.last_raw_body();
        const std::string checksum = through_openssl("md5 -r", values + "4242").substr(0, 32);
        ASSERT_EQ(body.substr(0, 4), "qzrh");
        EXPECT_EQ(deciphered_by_openssl(body.substr(4)), '{' + fields + R"(,"checksum":")" + checksum + "\"}");
    };
    // The joined values must follow the order of the fields: after the level 1 and the code,
    // 36865, 239, 55 and four zeros run together as 36865239550000. The lowid 36865 is 0x9001, the
    // first four hex digits of the uuid.
    const auto expect_game_body = [&](int req, const char* code) {
        const char* uuid = "900150983cd24fb0d6963f7d28e17f72";
        expect_body(format_text(R"("req":%d,"uuid":"%s","progresslevel":1,"upperusercode":"%s","lowid":36865,)"
                                R"("passactnum":239,"gemnum":55,"mfrate":0,"paytimes":0,"paynum":0,"lastpaynum":0,)"
                                R"("lastpaytime":"-","version":"v1.7.6z","channel":"guanfang",)"
                                R"("bangameflg":0,"bandevflg":0,"bantimes":0,"trustflg":0)",
                                req, uuid, code),
                    format_text("%d%s1%s36865239550000-v1.7.6zguanfang0000", req, uuid, code));
    };
    update_pass_act_info(239);
    update_gem_info(55);
    // Initialised again after the two updates, since the bodies below must carry 239 and 55 rather
    // than what SetUp started with.
    general_statistics_info_init();
    get_info_from_server();
    expect_game_body(1, "");
    get_req2_response_from_server("E12AB");
    expect_game_body(2, "E12AB");
    get_req6_response_from_server();
    expect_game_body(6, "");

    g_cloudsave_account_md5 = "beef";
    // A malformed own code does not stop the request: it goes out as an empty invitecode, which
    // also adds nothing to the checksum text.
    g_usercode_str = "not a code";
    get_req7_response_from_cloud_server();
    expect_body(R"("req":7,"accountuuid":"beef","accounttype":"wx","downloadtime":0,"uploadtime":0,"invitecode":"")",
                "7beefwx00");
    g_usercode_str = "L12";
    // The flags become downloadtime 1 and uploadtime 0, so the checksum text reads 8, beef, wx, 1,
    // 0, L12.
    get_req8_response_from_cloud_server(true, false);
    expect_body(R"("req":8,"accountuuid":"beef","accounttype":"wx","downloadtime":1,"uploadtime":0,"invitecode":"L12")",
                "8beefwx10L12");
}

TEST_F(Online, ACloudRequestWithoutAnAccountOrADirectionIsNotSent) {
    EXPECT_EQ(get_req7_response_from_cloud_server(), REQUEST_NOT_BUILT);
    EXPECT_EQ(get_req8_response_from_cloud_server(true, false), REQUEST_NOT_BUILT);
    EXPECT_ERROR("the cloud account is empty");
    // With the account now present, the direction is the sole remaining reason for refusal:
    // exactly one of download and upload must be chosen, so neither and both fail alike.
    g_cloudsave_account_md5 = "beef";
    for (const bool both : {false, true}) EXPECT_EQ(get_req8_response_from_cloud_server(both, both), REQUEST_NOT_BUILT);
    EXPECT_ERROR("both downloadtime and uploadtime");
    EXPECT_EQ(peers.last_raw_body(), "");
}

TEST_F(Online, TextsArePaddedToWholeBlocksUpToTheLimit) {
    CipherBuffer body;
    // Padding fills up to the next multiple of 16 and adds a whole block when the text already
    // ends on one; the clear head adds 4. So 0 gives 16 + 4 = 20, 32 gives 48 + 4 = 52, and 1582
    // gives 1584 + 4 = 1588.
    for (const auto& [length, body_length] : {std::pair{0, 20}, {15, 20}, {32, 52}, {1582, 1588}}) {
        const std::string text(length, 'x');
        ASSERT_EQ(encrypt_data_with_head(text.c_str(), body), body_length);
        EXPECT_EQ(deciphered_by_openssl({body.begin() + 4, body.begin() + body_length}), text);
    }
    // One character more is refused although it would also pad to 1584, so the limit applies to
    // the text length and not to the padded size.
    EXPECT_EQ(post_to_server(qzr_current_url, std::string(1583, 'x'), "caller"), std::nullopt);
    EXPECT_EQ(peers.last_raw_body(), "");
    // 17 bytes are not a whole number of 16-byte blocks, so there is nothing that could be
    // deciphered.
    EXPECT_EQ(decrypt_data(Bytes(body).first(17), body), -1);
    EXPECT_ERROR("crypt");
}

TEST_F(Online, AValueThatWouldBreakTheJsonSendsNothing) {
    std::string json;
    for (const char* text : {"a\"b", "a\\b", "a\nb"}) {
        g_gen_statistics_info.last_pay_time = text;
        // A body that cannot be built gives the same result as a failed connection, so the check
        // on received requests below is what shows that nothing went out.
        EXPECT_EQ(get_info_from_server(), REQUEST_NETWORK_FAILURE);
        EXPECT_EQ(build_cloud_post_data(json, {.req = 7, .invitecode = text}), -1);
    }
    EXPECT_EQ(build_post_data(json, {.req = 1, .gemnum = -1}), -1);
    EXPECT_THAT(peers.received("1"), IsEmpty());
    EXPECT_ERROR("input param error");
    EXPECT_ERROR("data_len return error");
}

TEST_F(Online, OnlyAWholeTimelyWebReplyOfAtMostAMebibyteIsDelivered) {
    // Answers are keyed by path for plain fetches, as here, and by request number for the game
    // server, as with "1" below.
    const auto get = [&](const std::string& reply) {
        peers.answer("/x", reply);
        return get_from_url(g_settings.config_base + "x", "caller");
    };
    // The limit itself is still accepted. A failed fetch would become an empty text here and miss
    // the expected size.
    EXPECT_EQ(get(std::string(MAX_REPLY_SIZE, 'x')).value_or("").size(), MAX_REPLY_SIZE);
    EXPECT_FALSE(get(std::string(MAX_REPLY_SIZE + 1, 'x')));
    EXPECT_FALSE(get(Peers::CUT));
    peers.answer("1", Peers::SLOW);
    EXPECT_EQ(get_info_from_server(), REQUEST_NETWORK_FAILURE);
    EXPECT_TRUE(harness::logged("get_info_from_server curl_easy_perform() failed: Timeout"));
    EXPECT_FALSE(get_from_url("http://" + peers.address + ":1/", "caller"));
    // The file really exists, so the refusal comes from the scheme and not from a missing file.
    harness::write_file(writable_file("private"), "text");
    EXPECT_FALSE(get_from_url("file://" + writable_file("private"), "caller"));
}

TEST_F(Online, TheStartUpReplyIsAppliedWholeOrNotAtAll) {
    // In turn: no JSON, an array instead of an object, a reply cut short, a missing key, a number
    // where a text belongs and a text where a number belongs. One bad field is enough to reject
    // the rest.
    for (const std::string& reply :
         {std::string("<html>"), std::string("[1]"), START_UP_REPLY.substr(0, 90),
          replaced(START_UP_REPLY, R"(,"skip_rn":1)", ""), replaced(START_UP_REPLY, R"("LOWN1")", "5"),
          replaced(START_UP_REPLY, ":30", R"(:"30")")}) {
        peers.answer("1", reply);
        EXPECT_EQ(get_info_from_server(), 0) << reply;
    }
    for (const char* key : {"sub_skip_rn", "sub_usercode", "sub_addgem"}) EXPECT_ERROR(key);
    // The gem count and minimum version were valid in some of these replies, so zeros here show
    // that nothing was applied before the bad field was found.
    EXPECT_EQ(std::tie(g_req1_ret_info.ok, g_shareserver_addgem, g_min_version), std::tuple(0, 0, 0));

    peers.answer("1", START_UP_REPLY);
    EXPECT_EQ(get_info_from_server(), 1);
    load_stored_values();
    EXPECT_EQ(std::tie(g_shareserver_addgem, g_min_version, g_is_force_update, g_skip_realname),
              std::tuple(30, 2, 1, 1));
    EXPECT_EQ(std::tie(g_usercode_str, g_update_apk), std::tuple("LOWN1", "http://a.test"));

    // A number far beyond the range of an int is clamped to 99999999 instead of being converted
    // directly.
    req1_parse_json_to_struct_and_syn_db(replaced(START_UP_REPLY, ":30", ":1e30").c_str());
    EXPECT_EQ(g_shareserver_addgem, 99999999);
}

TEST_F(Online, AGameBanStaysUntilTheServerLiftsIt) {
    // The rows build on each other: 1 sets the ban, 0 and the unknown 3 leave it standing, and 2
    // clears it. Reordering them would change the expected values.
    for (const auto& [sent, stored] : {std::pair{"1", 1}, {"0", 1}, {"3", 1}, {"2", 0}}) {
        req1_parse_json_to_struct_and_syn_db(
            replaced(START_UP_REPLY, R"("bangameflg":0)", std::string(R"("bangameflg":)") + sent).c_str());
        EXPECT_EQ(g_bangameflg, stored) << sent;
    }
}

TEST_F(Online, AnInviterCodeIsJudgedBeforeItIsSent) {
    update_usercode_info("LOWN1");
    // -1 stands for a malformed code, -2 for the player's own code stored just above, and -3 for a
    // code starting with S in either case.
    const std::pair<std::string, int> codes[] = {{"", -1},      {"L1", -1},   {std::string(64, 'L'), -1},
                                                 {"LOWN1", -2}, {"S123", -3}, {"s123", -3},
                                                 {"X123", -1},  {"L1\"3", -1}};
    for (const auto& [code, result] : codes) EXPECT_EQ(get_req2_response_from_server(code), result) << code;
    EXPECT_THAT(peers.received("2"), IsEmpty());

    // The code passes the checks this time, but no answer is set for request 2 yet, so the
    // exchange itself fails.
    EXPECT_EQ(get_req2_response_from_server("E12AB"), REQUEST_NETWORK_FAILURE);
    peers.answer("2", "garbage");
    // The result reports just that a reply arrived; whether it could be used is told by the ok
    // field, which stays 0 for garbage.
    EXPECT_EQ(get_req2_response_from_server("E12AB"), REQUEST_OK);
    EXPECT_EQ(g_req2_ret_info.ok, 0);
}

TEST_F(Online, TheLowIdUpdateReachesEveryResult) {
    // The number 1 alone counts as success. Another number, the text "1" or a reply that is not
    // JSON gives -1, while a broken transfer gives 0.
    const std::pair<const char*, int> replies[] = {{R"({"lowidupdated":1})", 1},
                                                   {R"({"lowidupdated":2})", -1},
                                                   {R"({"lowidupdated":"1"})", -1},
                                                   {"?", -1},
                                                   {Peers::CUT, 0}};
    for (const auto& [reply, result] : replies) {
        peers.answer("6", reply);
        EXPECT_EQ(get_req6_response_from_server(), result) << reply;
    }
    // Without the stored identity the request cannot be built, which has its own result, -2.
    xdb_set_index_with_key("xsaveid", "");
    EXPECT_EQ(get_req6_response_from_server(), -2);
    EXPECT_ERROR("need sub_lowidupdated");
    EXPECT_ERROR("db_dev_uuid");
}

TEST_F(Online, TheConfigurationCountsOnlyWhenItNamesAServer) {
    // Starts from fresh instructions on each call, so that no object inherits values from the one
    // before, and then applies them to the server address and the update settings.
    const auto load = [&](const std::string& object) {
        peers.answer("/qzrconf_guanfang", object);
        init_g_oss_instructions();
        const int result = get_instructions_from_OSS();
        qzr_get_cloudserver_url_from_oss_instruction();
        reset_update_info_from_oss_instruction();
        return result;
    };
    EXPECT_EQ(load(Peers::CUT), 0);
    for (const char* object : {"{}", "<html>404</html>", R"({"server":"a")", R"({"min_version":4})",
                               R"({"server":"","min_version":4})", R"({"server":7,"min_version":4})"}) {
        // 1 means that an object was fetched, even when it is useless; the unchanged version and
        // address show that it was ignored.
        EXPECT_EQ(load(object), 1);
        EXPECT_EQ(g_min_version, 0) << object;
        EXPECT_EQ(qzr_cloudserver_url, "http://" + peers.address + ":8356");
    }
    EXPECT_ERROR("parse_json_instructions");

    // The leading byte order mark must be skipped before parsing. A negative version is kept, the
    // flags 5 and 2 both become 1, and the 600-character notice is cut to 510.
    load(
        "\xef\xbb\xbf"
        R"({"server":"other.test","min_version":-4,"update_force":5,"skip_rn":2,"notice_on":1,"notice":")" +
        std::string(600, 'n') + "\"}");
    EXPECT_EQ(qzr_cloudserver_url, "http://other.test:8356");
    EXPECT_EQ(std::tie(g_min_version, g_is_force_update, g_skip_realname), std::tuple(-4, 1, 1));
    EXPECT_EQ(g_oss_instructions.notice_txt.size(), 510U);
}

TEST_F(Online, TheVisitAddressMustBeAText) {
    // A cut transfer gives 0, a fetched object with an empty or non-text address gives -1, and a
    // usable address gives 1.
    const std::pair<const char*, int> objects[] = {
        {Peers::CUT, 0}, {R"({"taskweb":""})", -1}, {R"({"taskweb":[1]})", -1}, {R"({"taskweb":"http://v.test"})", 1}};
    for (const auto& [object, result] : objects) {
        peers.answer("/qzrconf_rep", object);
        EXPECT_EQ(get_rep_url_from_OSS(), result) << object;
    }
    EXPECT_EQ(g_task_visit_rep_url, "http://v.test");
    EXPECT_ERROR("parse_json_rep_url");
}

TEST_F(Online, TheDateComesFromTheFirstSourceThatGivesAValidOne) {
    const std::string geo = R"({"countryName":"China","time":"2024-01-01 08:00"})";
    const std::string zone = R"({"status":"OK","timestamp":1704024000})";
    const struct {
        std::string start_up, geo, zone;
        // Day 0 marks a row in which no source gives a date. Weekdays count from Sunday as 0:
        // 1714651200 is Thursday 2 May 2024, so 2 and 4, and 1704024000 is Sunday 31 December
        // 2023, so 31 and 0.
        int day, weekday;
    } cases[] = {
        {START_UP_REPLY, geo, zone, 2, 4},
        {replaced(START_UP_REPLY, "1714651200", "1e300"), geo, zone, 1, 1},
        {replaced(START_UP_REPLY, "1714651200", "-5"), replaced(geo, "01-01", "02-30"), zone, 31, 0},
        {Peers::CUT, replaced(geo, "2024-01-01 08:00", "x"), zone, 31, 0},
        {Peers::CUT, R"({"countryName":"China","time":})", R"({"the reply ends in the word timestamp})", 0, 0},
        {Peers::CUT, Peers::CUT, replaced(zone, "1704024000", "nan"), 0, 0},
    };
    for (const auto& row : cases) {
        peers.answer("1", row.start_up);
        peers.answer("/timezoneJSON", row.geo);
        peers.answer("/", row.zone);
        get_curl_time();
        EXPECT_EQ(g_get_url_date_ok, row.day != 0) << row.geo;
        // The globals carry over between rows, so the last two rows also show that a failed lookup
        // does not keep the date found earlier.
        EXPECT_EQ(std::tie(g_login_reward_info.day, g_login_reward_info.weekday), std::tie(row.day, row.weekday))
            << row.geo;
    }
    EXPECT_ERROR("timestamp_value is 0");
}

TEST_F(Online, TheTimeServiceKeyIsSentEscapedAndNeverLogged) {
    g_settings.time_zone_key = "se&cret";
    peers.answer("/", R"({"status":"FAILED","message":"bad key se&cret"})");
    EXPECT_EQ(try_to_get_url_time_from_extra_url(TIME_ZONE_SERVICE), 1);
    // An unescaped ampersand would end the key parameter early, so it has to arrive as %26.
    EXPECT_THAT(peers.received("/"), testing::ElementsAre("/?zone=Asia/Shanghai&format=json&key=se%26cret"));
    // Searching for the part after the ampersand catches the raw and the escaped form alike,
    // including the copy that the reply echoes.
    EXPECT_FALSE(harness::logged("cret"));
}

TEST(Transport, SpeaksHttpsOnlyToAPeerWhoseCertificateIsTrusted) {
    open_store("abc");
    general_statistics_info_init();
    const std::string key = writable_file("key.pem");
    const std::string certificate = writable_file("certificate.pem");
    // The certificate is self-signed, so no authority known to the client vouches for it.
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" + key +
                             "' -out '" + certificate + "' 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);

    httplib::SSLServer server(certificate.c_str(), key.c_str());
    // Atomic because the handler runs on the server's threads while the test reads the count.
    std::atomic<int> requests = 0;
    server.Post("/", [&](const auto&, auto& response) {
        ++requests;
        response.set_content(START_UP_REPLY, "text/plain");
    });
    std::random_device entropy;
    // The port is fixed, so a random loopback address, each of its last three parts between 1 and
    // 250, makes a clash with another run unlikely.
    const std::string address =
        format_text("127.%u.%u.%u", 1 + entropy() % 250, 1 + entropy() % 250, 1 + entropy() % 250);
    ASSERT_TRUE(server.bind_to_port(address, GAME_SERVER_PORT));
    std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    g_settings.scheme = "https";
    g_settings.server = address;
    // The current address is derived from the settings, so it has to be rebuilt after they change
    // and before the request.
    qzr_get_server_url_from_oss_instruction();
    EXPECT_EQ(qzr_current_url, "https://" + address + ":8225");
    EXPECT_EQ(get_info_from_server(), REQUEST_NETWORK_FAILURE);
    EXPECT_TRUE(harness::logged("get_info_from_server curl_easy_perform() failed: SSL peer certificate"));
    // The failure came during the handshake: the handler was not reached, so no request was handed
    // over.
    EXPECT_EQ(requests, 0);
    // The thread is joined when it goes out of scope, which would wait forever if the server were
    // still listening.
    server.stop();
}

TEST(Calendar, OnlyTheDayOfTheMonthDecidesWhetherTheTasksReopen) {
    open_store();
    const struct {
        // Each row starts from 7, so a due of 7 means that the call left the value alone. A last
        // day of 0 is accepted, but a current day of 0, or 32 for either, is out of range.
        int last_day, day, due;
    } cases[] = {{5, 5, 0}, {4, 5, 1}, {0, 5, 1}, {5, 0, 7}, {5, 32, 7}, {32, 5, 7}};
    for (const auto& [last_day, day, due] : cases) {
        g_login_reward_info.reward_available = 7;
        check_daily_reward(last_day, day);
        EXPECT_EQ(g_login_reward_info.reward_available, due) << last_day << " then " << day;
    }
    EXPECT_ERROR("check_daily_reward,input param out of range");

    // A month later the day number is 5 again, so the tasks stay closed: the month is not
    // compared. The stored day must be written before the reward data is initialised.
    update_lastloginday_info(5);  // on the 5th of January
    init_login_reward_info();
    ASSERT_TRUE(update_day_info("1707134400"));  // 2024-02-05 12:00 UTC
    update_reward_info();
    EXPECT_EQ(g_login_reward_info.reward_available, 0);
}

TEST(Calendar, KnowsWeekendsAndHolidays) {
    const struct {
        int month, day;
        // Most dates sit on either side of an edge, such as 3 and 4 January or 7 and 8 May. In
        // February, Friday 2 and Sunday 4 count while Thursday 1 and Monday 5 do not.
        bool holiday;
    } days[] = {{1, 3, true},  {1, 4, false}, {3, 13, false},  {3, 14, true},  {5, 7, true},
                {5, 8, false}, {10, 1, true}, {12, 23, false}, {12, 30, true}, {12, 31, false},
                {2, 1, false}, {2, 2, true},  {2, 4, true},    {2, 5, false}};
    for (const auto& [month, day, holiday] : days) {
        // Assigning the whole structure resets the fields not named here, so no state leaks from
        // the previous date.
        g_login_reward_info = {.day = day, .weekday = calculateweekday(2024, month, day), .month = month};
        update_reward_info();
        EXPECT_EQ(check_is_holiday(), holiday) << month << "-" << day;
    }
}

}  // namespace
