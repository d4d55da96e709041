#pragma once

// The three requests to the game server: start-up information (1), an inviter's code (2) and the low-id update (6).

#include <cstdint>
#include <string>

enum RequestResult : int {
    REQUEST_OK = 1,
    REQUEST_NETWORK_FAILURE = 0,
    REQUEST_REFUSED = -1,
    REQUEST_NOT_BUILT = -2,

    INVITE_CODE_UNUSABLE = -1,
    INVITE_CODE_IS_OWN = -2,
    INVITE_CODE_OLD_VERSION = -3,
};

// Taken once during loading and sent with every request.
struct general_statistics_info {
    std::string pay_channel;
    std::string version;
    int pass_act_num = 0;
    int gem_num = 0;
    int mf_rate = 0;
    int total_pay_times = 0;
    int total_pay_num = 0;
    int last_pay_num = 0;
    std::string last_pay_time;
};

struct req1_ret_info {
    int ok = 0;  // 1 once a complete reply has been applied
    int sharetimes = 0;
    int addgem = 0;
    int unlockgift = 0;
    std::string usercode;
    int upperunlock = 0;
    std::uint64_t timestamp = 0;
    int bangameflg = 0;
    int bandevflg = 0;
    int min_version = 0;
    std::string update_web;
    std::string update_apk;
    int update_force = 0;
    int skip_rn = 0;
};

struct req2_ret_info {
    int ok = 0;
    int code_available = 0;
    int addgem = 0;
};

extern general_statistics_info g_gen_statistics_info;
extern req1_ret_info g_req1_ret_info;
extern req2_ret_info g_req2_ret_info;

void general_statistics_info_init();
void init_req1_ret_info();
void init_req2_ret_info();
int get_progress_level();

// Each blocks for at most five seconds and gives a RequestResult.
int get_info_from_server();
int get_req2_response_from_server(const std::string& upperusercode);
int get_req6_response_from_server();

int req1_parse_json_to_struct_and_syn_db(const char* reply);
void req2_parse_json_to_struct_and_syn_db(const char* reply);
int req6_parse_json(const char* reply);

// 3 to 63 characters, each 0-9 or A-Z.
bool check_invite_code(const std::string& code);
