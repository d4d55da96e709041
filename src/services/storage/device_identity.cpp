#include "services/storage/device_identity.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "services/bridge/bridge.h"
#include "services/storage/concealed.h"
#include "services/storage/md5.h"
#include "services/storage/xdb.h"

std::string g_low_id;
std::string g_dev_uuid;
int g_lowid_magic_num = 0;
int g_magic_num = 0;

namespace {

// Stored progress depends on it: it must never change.
constexpr int DEVICE_TAG_OFFSET = 271;

constexpr std::size_t MAX_UUID_LENGTH = 63;
constexpr std::size_t NUMBER_DIGITS = 4;

bool g_has_got_low_id = false;
bool g_has_got_lowid_magic_num = false;
bool g_has_got_dev_uuid = false;
bool g_has_got_dev_magic_num = false;

int number_of_id(const std::string& id) {
    const std::string digits = id.substr(0, NUMBER_DIGITS);
    if (digits.size() < NUMBER_DIGITS || !std::ranges::all_of(digits, check_is_number)) return 0;
    return std::stoi(digits, nullptr, 16);
}

int device_tag() {
    init_magic_number();
    return g_magic_num + DEVICE_TAG_OFFSET;
}

}  // namespace

bool check_is_number(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

const std::string& get_low_id() {
    if (!g_has_got_low_id) {
        g_low_id.clear();
        g_has_got_low_id = true;
        C_J_func(JFUNC_GET_LOW_ID, 0, nullptr);
        engine::log("get_low_id, new g_low_id is %s\n", concealed(g_low_id).c_str());
    }
    return g_low_id;
}

void check_if_org_id_exist(const char* device_id) {
    if (!device_id) {
        engine::log("## Error, check_org_dev_uuid_is_blank org_dev_uuid is NULL\n");
    } else if (!*device_id) {
        engine::log("## Error, check_org_dev_uuid_is_blank org_dev_uuid len is 0\n");
    }
}

void java_put_low_id(const char* device_id) {
    check_if_org_id_exist(device_id);
    if (!device_id) {
        engine::log("## Error, java_put_low_id org_dev_uuid_string is NULL, use a fake one\n");
        g_low_id = "error-android-11111111";
        return;
    }
    engine::log("java_put_low_id, device id is %s\n", concealed(device_id).c_str());
    g_low_id = count_md5(device_id);
}

int get_magic_num_for_lowid() {
    if (!g_has_got_lowid_magic_num) {
        g_has_got_lowid_magic_num = true;
        g_lowid_magic_num = number_of_id(get_low_id());
        engine::log("get_magic_num_for_lowid tmp_lowid_magic_number=%d\n", g_lowid_magic_num);
    }
    return g_lowid_magic_num;
}

int init_lowid_magic_number() { return get_magic_num_for_lowid(); }

const std::string& get_dev_uuid() {
    if (g_has_got_dev_uuid) return g_dev_uuid;
    // Read unchecked, because the uuid is an input of its own signature.
    const auto stored = xdb_get_item_without_check(DEVICE_UUID_KEY);
    g_dev_uuid = stored ? dev_uuid_of_saveid(*stored) : get_low_id().substr(0, MAX_UUID_LENGTH);
    g_has_got_dev_uuid = true;
    if (!stored) xdb_set_item(DEVICE_UUID_KEY, g_dev_uuid.c_str());
    return g_dev_uuid;
}

int magic_num_for_each_dev() {
    // The uuid first: storing a new one asks for the device tag, which must not find a number that is still missing.
    g_magic_num = number_of_id(get_dev_uuid());
    g_has_got_dev_magic_num = true;
    engine::log("magic_num_for_each_dev tmp_magic_number=%d\n", g_magic_num);
    return g_magic_num;
}

void init_magic_number() {
    if (!g_has_got_dev_magic_num) magic_num_for_each_dev();
}

std::string dev_uuid_of_saveid(const std::string& value) { return value.substr(0, MAX_UUID_LENGTH); }

int device_tag_of(const std::string& dev_uuid) { return number_of_id(dev_uuid) + DEVICE_TAG_OFFSET; }

int magic_number_for_read() { return device_tag(); }

int magic_number_for_write() { return device_tag(); }

void reload_device_identity() {
    g_has_got_dev_uuid = false;
    g_has_got_dev_magic_num = false;
    init_magic_number();
}
