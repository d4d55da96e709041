#pragma once

// The two requests to the cloud server: the account query (7) and the report of a finished transfer (8).

#include <string>

struct req7_ret_info {
    int ok = 0;
    int exist = 0;
    int banflg = 0;
    std::string downloadtime;
    std::string uploadtime;
    std::string curtime;
    std::string accounttype;
    std::string accessinfo;
    std::string invitecode;
};

struct req8_ret_info {
    int ok = 0;
    int success = 0;
};

// The keys to the cloud storage. They go to the platform and nowhere else, least of all the log.
struct req7_accessinfo {
    int valid = 0;
    std::string first;
    std::string second;
};

extern std::string g_cloudsave_account_md5;
extern req7_ret_info g_req7_ret_info;
extern req8_ret_info g_req8_ret_info;
extern req7_accessinfo g_req7_accessinfo;

void init_req7_ret_info();
void init_req8_ret_info();
void clear_req7_accessinfo();
void reset_req7_accessinfo();
const char* get_cloud_account_type();

// Each gives a RequestResult. After REQUEST_OK the reply record's `ok` tells whether the reply could be read.
int get_req7_response_from_cloud_server();
int get_req8_response_from_cloud_server(bool download, bool upload);

void req7_parse_json(const char* reply);
void req8_parse_json(const char* reply);

bool check_daystring(const std::string& day);
// Weeks since 1900-01-01, Monday to Sunday; -1 for a text that is no day.
int get_week_number_from_daystring(const std::string& day);
