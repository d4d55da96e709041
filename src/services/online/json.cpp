/*
 * Wraps a cJSON tree so that callers read typed members and get nothing, not a default, where one
 * cannot be had. The tree is held by a shared_ptr that frees it with cJSON_Delete, so copies of a
 * JsonObject share one tree until the last is gone. Text after the object does not stop the parse.
 */
#include "services/online/json.h"

#include <cjson/cJSON.h>

#include "engine/log.h"

std::optional<JsonObject> JsonObject::parse(const char* text) {
    std::shared_ptr<cJSON> root(cJSON_Parse(text), cJSON_Delete);
    if (!cJSON_IsObject(root.get())) return std::nullopt;
    return JsonObject(std::move(root));
}

std::optional<int> JsonObject::integer(const char* key) const {
    // A missing key gives a null member, which cJSON_IsNumber also turns down.
    const cJSON* member = cJSON_GetObjectItem(root_.get(), key);
    return cJSON_IsNumber(member) ? std::optional(member->valueint) : std::nullopt;
}

std::optional<double> JsonObject::number(const char* key) const {
    const cJSON* member = cJSON_GetObjectItem(root_.get(), key);
    return cJSON_IsNumber(member) ? std::optional(member->valuedouble) : std::nullopt;
}

std::optional<std::string> JsonObject::text(const char* key) const {
    const cJSON* member = cJSON_GetObjectItem(root_.get(), key);
    if (!cJSON_IsString(member)) return std::nullopt;
    return member->valuestring;
}

// Numbers are written from valueint, so 2.9 comes out as "2"; booleans, nulls, arrays and nested
// objects are left out.
std::vector<std::pair<std::string, std::string>> JsonObject::members() const {
    std::vector<std::pair<std::string, std::string>> found;
    for (const cJSON* member = root_->child; member; member = member->next) {
        if (cJSON_IsNumber(member)) found.emplace_back(member->string, std::to_string(member->valueint));
        if (cJSON_IsString(member)) found.emplace_back(member->string, member->valuestring);
    }
    return found;
}

std::optional<JsonObject> parse_reply(const char* text) {
    auto root = JsonObject::parse(text);
    if (!root) engine::log("root is null\n");
    return root;
}
