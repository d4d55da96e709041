#pragma once

#include <map>
#include <string>
#include <string_view>

namespace baker {

using Variables = std::map<std::string, std::string, std::less<>>;

// Evaluates numbers and variables joined by * / %, then + -, then one of = < > (which give 1 or 0), with brackets.
double evaluate(std::string_view formula, const Variables& variables);

// Replaces each {variable} by its text and each {formula} by its value.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace baker
