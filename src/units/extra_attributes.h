// The small rolled bonus that a unit may carry once it has chosen an upgrade variant.
#pragma once

#include <array>
#include <string>

class Rock;

enum ExtraAttr : int {
    EXTRA_ATTR_NO = 0,
    EXTRA_ATTR_CRIT_RATE = 1,
    EXTRA_ATTR_SPEED = 2,
    EXTRA_ATTR_INTELLEGENT = 3,
    EXTRA_ATTR_DEF = 4,
    EXTRA_ATTR_LUCKY = 5,
    EXTRA_ATTR_CRIT_HARM = 6,
    EXTRA_ATTR_RECOVER = 7,
    EXTRA_ATTR_EXP = 8,
};
inline constexpr int EXTRA_ATTR_LAST = EXTRA_ATTR_EXP;

struct EXTRA_ATTR_INFO {
    int id = EXTRA_ATTR_NO;
    const char* name_txt = nullptr;
    int min = 0;
    int max = 0;
    bool percent = false;
};

// The row's index is its id; row 0 stays empty.
extern std::array<EXTRA_ATTR_INFO, EXTRA_ATTR_LAST + 1> extra_attr_info;

// Needs the language texts.
void init_extra_attr_info();

// Rolls a new attribute; the caller saves. With `keep`, a unit that has one keeps it and a unit without gets one only
// half of the time.
void reset_extra_attr(Rock* unit, bool keep);

// Each gives 0 unless the unit's attribute is of that kind.
int get_extra_crit_rate(const Rock* unit);
int get_extra_speed(const Rock* unit);
int get_extra_intellegent(const Rock* unit);
int get_extra_def(const Rock* unit);
int get_extra_lucky(const Rock* unit);
int get_extra_crit_harm(const Rock* unit);
int get_extra_recover(const Rock* unit);
int get_extra_exp(const Rock* unit);

// "Get CRIT +5%", as the info pad and the upgrade pad show it.
std::string describe_extra_attr(const EXTRA_ATTR_INFO& attribute, int value);
// How good a roll the value is, as an EV_* grade.
int grade_extra_attr(const EXTRA_ATTR_INFO& attribute, int value);
