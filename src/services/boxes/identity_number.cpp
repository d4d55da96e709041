/*
 * Turns a typed identity number into a verdict. Length, characters and birth date are tested in
 * that order, and the first failure decides; a number that passes gives an age, which is held
 * against FCM_ADULT_AGE. It keeps no state and takes the current day from the caller.
 */
#include "services/boxes/identity_number.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "services/storage/stored_values.h"

namespace {

constexpr std::size_t MAX_INPUT_LENGTH = 254;
constexpr std::size_t OLD_FORM_LENGTH = 15;  // has a two-digit year of the twentieth century
constexpr std::size_t MIN_LENGTH = 18;
constexpr std::size_t MAX_LENGTH = 54;
constexpr std::size_t BIRTH_DATE_AT = 6;

// A clock that shows an earlier year has not been set.
constexpr LocalTime EARLIEST_TODAY{.year = 2021, .month = 1, .day = 1};

}  // namespace

IdentityVerdict judge_identity_number(std::string_view number, LocalTime today) {
    number = number.substr(0, MAX_INPUT_LENGTH);
    const auto first = number.find_first_not_of(' ');
    if (first == std::string_view::npos) return IdentityVerdict::Blank;
    number = number.substr(first, number.find_last_not_of(' ') + 1 - first);

    const bool old_form = number.size() == OLD_FORM_LENGTH;
    if (!old_form && (number.size() < MIN_LENGTH || number.size() > MAX_LENGTH)) return IdentityVerdict::BadLength;
    if (!std::ranges::all_of(number, [](unsigned char c) { return c < 128 && std::isalnum(c); })) {
        return IdentityVerdict::BadCharacter;
    }

    // In the old form 900307 at position 6 becomes 19900307; the longer form already has its
    // four-digit year.
    const std::string birth = ((old_form ? "19" : "") + std::string(number.substr(BIRTH_DATE_AT))).substr(0, 8);
    if (!std::ranges::all_of(birth, [](unsigned char c) { return std::isdigit(c); })) {
        return IdentityVerdict::BadBirthDate;
    }
    // Eight digits are certain by now, so stoi cannot throw.
    const int year = std::stoi(birth.substr(0, 4));
    const int month = std::stoi(birth.substr(4, 2));
    const int day = std::stoi(birth.substr(6, 2));
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return IdentityVerdict::BadBirthDate;

    if (today.year < EARLIEST_TODAY.year) today = EARLIEST_TODAY;
    // Pairs compare the month first, then the day. Born on 15 June 2000, the holder is 17 on 14
    // June 2018 and 18 a day later.
    const bool before_birthday = std::pair(today.month, today.day) < std::pair(month, day);
    const int age = today.year - year - (before_birthday ? 1 : 0);
    return age >= FCM_ADULT_AGE ? IdentityVerdict::Adult : IdentityVerdict::Minor;
}
