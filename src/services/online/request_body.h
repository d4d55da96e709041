#pragma once

// The JSON texts of the requests. Each ends in a checksum over its other values.

#include <string>

enum RequestNumber : int {
    REQ_START_UP = 1,
    REQ_INVITER_CODE = 2,
    REQ_LOW_ID_UPDATE = 6,
    REQ_CLOUD_QUERY = 7,
    REQ_CLOUD_REPORT = 8,
};

struct GameRequest {
    int req = 0;
    std::string uuid;
    int progresslevel = 0;
    std::string upperusercode;
    int lowid = 0;
    int passactnum = 0;
    int gemnum = 0;
    int mfrate = 0;
    int paytimes = 0;
    int paynum = 0;
    int lastpaynum = 0;
    std::string lastpaytime;
    std::string version;
    std::string channel;
};

struct CloudRequest {
    int req = 0;
    std::string accountuuid;
    std::string accounttype;
    int downloadtime = 0;
    int uploadtime = 0;
    std::string invitecode;
};

// Both give the text's length. Values go in unescaped, so a text that would need escaping gives -1, as does a
// negative number.
int build_post_data(std::string& json, const GameRequest& request);
int build_cloud_post_data(std::string& json, const CloudRequest& request);

// `values` are a request's values, written one after the other in body order.
std::string request_checksum(const std::string& values);
