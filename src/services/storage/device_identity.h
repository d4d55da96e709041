#pragma once

// Who this installation is. The low id belongs to the device. The device uuid starts as a copy of it and then travels
// with the progress, so that values signed on one device still verify on the next.

#include <string>

inline constexpr const char* DEVICE_UUID_KEY = "xsaveid";

extern std::string g_low_id;
extern std::string g_dev_uuid;
extern int g_lowid_magic_num;
extern int g_magic_num;

const std::string& get_low_id();
void java_put_low_id(const char* device_id);
void check_if_org_id_exist(const char* device_id);
int get_magic_num_for_lowid();
int init_lowid_magic_number();

const std::string& get_dev_uuid();
int magic_num_for_each_dev();
void init_magic_number();

// The device tag: part of every signature, save record and random-pool draw.
int magic_number_for_read();
int magic_number_for_write();

// The uuid that a stored "xsaveid" value makes, and the tag of a uuid: whom a store that travelled was signed by.
std::string dev_uuid_of_saveid(const std::string& value);
int device_tag_of(const std::string& dev_uuid);

// Must follow an import of the store at once: every value written before it would carry the old signature.
void reload_device_identity();

// True for a hexadecimal digit.
bool check_is_number(char c);
