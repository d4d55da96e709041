/*
 * Works out the formulas in attributes and text. substitute finds the braces and puts in a
 * variable's text or the result of evaluate, which runs a Parser over the formula. The Parser has
 * a method for each level of precedence, each calling the next tighter one and eating its share of
 * the text from the front. For "2+3*4<15", sum adds 2 and the product 12, and comparison then
 * gives 1.
 */
#include "formula.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "error.h"

namespace baker {
namespace {

class Parser {
public:
    Parser(std::string_view formula, const Variables& variables) : rest_(formula), variables_(variables) {}

    double whole() {
        const double value = comparison();
        // Whatever the grammar could not use is an error. Trailing spaces are not, since take()
        // has already dropped them.
        if (!rest_.empty()) throw Error("stray \"" + std::string(rest_) + "\"");
        return value;
    }

private:
    // Skips spaces even when the symbol doesn't match, so factor() finds its word right at the
    // front.
    bool take(char symbol) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double comparison() {
        const double left = sum();
        // One comparison at a level: "1<2<3" fails on the stray "<3", while "(1<2)<3" gives 1.
        if (take('=')) return left == sum();
        if (take('<')) return left < sum();
        if (take('>')) return left > sum();
        return left;
    }

    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                // Looping instead of recursing groups from the left: 10-4-3 is 3, not 9.
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // Works on fractions and keeps the sign of the left side: 7.5%2 is 1.5, and -7%3
                // is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            // Brackets start again at the loosest level, so a comparison can serve as a number:
            // 5+(i=2)*3 is 8 when i is 2, otherwise 5.
            const double value = comparison();
            if (!take(')')) throw Error("a bracket is not closed");
            return value;
        }
        std::size_t length = 0;
        while (length < rest_.size() && is_word_character(rest_[length])) ++length;
        // Empty when an operand is missing, as in "3+"; to_number then refuses it.
        const std::string_view word = rest_.substr(0, length);
        rest_.remove_prefix(length);
        const auto variable = variables_.find(word);
        // A variable's text must be a plain number, not a formula. It may be "-5" or "1e-3",
        // although the latter typed into a formula would be split at the minus.
        return to_number(variable == variables_.end() ? word : variable->second);
    }

    // Taken as unsigned char because isalnum is undefined for negative values.
    static bool is_word_character(unsigned char character) {
        return std::isalnum(character) || character == '_' || character == '.';
    }

    static double to_number(std::string_view text) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        // The whole text must be used up, so "12px" is refused rather than read as 12.
        if (error != std::errc() || end != text.end()) {
            throw Error("\"" + std::string(text) + "\" is neither a number nor a variable");
        }
        return value;
    }

    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

double evaluate(std::string_view formula, const Variables& variables) {
    return blaming("{" + std::string(formula) + "}", [&] { return Parser(formula, variables).whole(); });
}

std::string substitute(std::string_view text, const Variables& variables) {
    if (text.find('{') == text.npos) return std::string(text);
    std::ostringstream result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw Error("a brace is not closed in \"" + std::string(text) + "\"");
        const std::string_view formula = text.substr(open + 1, close - open - 1);
        result << text.substr(0, open);
        // An exact name is put in as text, so colours and other non-numbers work, and the inserted
        // text is not searched for braces again.
        if (const auto variable = variables.find(formula); variable != variables.end()) {
            result << variable->second;
        } else {
            // Printed with the stream's six significant digits: {1/3} gives 0.333333, and {w/2}
            // with w at 64 gives 32.
            result << evaluate(formula, variables);
        }
        text.remove_prefix(close + 1);
    }
    result << text;
    return std::move(result).str();
}

}  // namespace baker
