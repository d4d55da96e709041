/*
 * Writes the JSON bodies of the game and cloud requests by hand and closes them with a checksum.
 * Each builder lists its members as Field values, and build walks that list once, adding to the
 * body and to the string of values in step. The order of a list therefore fixes its checksum:
 * moving a member changes it, though the JSON would mean the same.
 */
#include "services/online/request_body.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "engine/log.h"
#include "services/settings.h"
#include "services/storage/md5.h"

namespace {

constexpr std::size_t MAX_CHECK_STRING_LENGTH = 1598;

// Takes an unsigned char because std::iscntrl is undefined for the negative values a plain char
// can hold in UTF-8 text.
bool needs_escaping(unsigned char c) { return c == '"' || c == '\\' || std::iscntrl(c); }

// The constructors only mark a value that cannot be sent; build then refuses the whole body and
// leaves it empty. Zero and empty text are usable.
struct Field {
    Field(const char* name, int number) : key(name), value(std::to_string(number)), usable(number >= 0) {}
    Field(const char* name, const std::string& text)
        : key(name), value(text), quoted(true), usable(std::ranges::none_of(text, needs_escaping)) {}

    std::string key;
    std::string value;
    bool quoted = false;
    bool usable;
};

int build(std::string& json, std::initializer_list<Field> fields) {
    json.clear();
    if (!std::ranges::all_of(fields, &Field::usable)) {
        engine::log("Error, build_post_data, input param error\n");
        return -1;
    }
    // With just req 7 and accounttype "a", values becomes "7a" and the body
    // {"req":7,"accounttype":"a", before the checksum. The comma after each field is right because
    // the checksum member follows.
    std::string values;
    json = "{";
    for (const Field& field : fields) {
        values += field.value;
        json += '"' + field.key + "\":" + (field.quoted ? '"' + field.value + '"' : field.value) + ',';
    }
    json += "\"checksum\":\"" + request_checksum(values) + "\"}";
    return static_cast<int>(json.size());
}

}  // namespace

std::string request_checksum(const std::string& values) {
    // The salt is appended before the cut, so the limit covers both; the values in the body are
    // not shortened.
    return count_md5((values + std::to_string(g_settings.checksum_salt)).substr(0, MAX_CHECK_STRING_LENGTH));
}

int build_post_data(std::string& json, const GameRequest& request) {
    return build(json, {
                           {"req", request.req},
                           {"uuid", request.uuid},
                           {"progresslevel", request.progresslevel},
                           {"upperusercode", request.upperusercode},
                           {"lowid", request.lowid},
                           {"passactnum", request.passactnum},
                           {"gemnum", request.gemnum},
                           {"mfrate", request.mfrate},
                           {"paytimes", request.paytimes},
                           {"paynum", request.paynum},
                           {"lastpaynum", request.lastpaynum},
                           {"lastpaytime", request.lastpaytime},
                           {"version", request.version},
                           {"channel", request.channel},
                           {"bangameflg", 0},
                           {"bandevflg", 0},
                           {"bantimes", 0},
                           {"trustflg", 0},
                       });
}

int build_cloud_post_data(std::string& json, const CloudRequest& request) {
    return build(json, {
                           {"req", request.req},
                           {"accountuuid", request.accountuuid},
                           {"accounttype", request.accounttype},
                           {"downloadtime", request.downloadtime},
                           {"uploadtime", request.uploadtime},
                           {"invitecode", request.invitecode},
                       });
}
