#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct cJSON;

// A JSON object from outside. A member of the wrong type counts as missing.
class JsonObject {
public:
    // Nothing unless the text begins with an object.
    static std::optional<JsonObject> parse(const char* text);

    std::optional<int> integer(const char* key) const;  // held to the range of int
    std::optional<double> number(const char* key) const;
    std::optional<std::string> text(const char* key) const;

    // The integer and text members in their order, as (key, value written out).
    std::vector<std::pair<std::string, std::string>> members() const;

private:
    explicit JsonObject(std::shared_ptr<cJSON> root) : root_(std::move(root)) {}

    std::shared_ptr<cJSON> root_;
};

// JsonObject::parse, which logs a text that is none.
std::optional<JsonObject> parse_reply(const char* text);
