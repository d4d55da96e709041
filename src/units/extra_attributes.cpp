/*
 * Rolls, reads and describes the one extra attribute that a unit can hold as an id and a value.
 * init_extra_attr_info must run first, because rolling takes its range from extra_attr_info and
 * reading takes its cap there. reset_extra_attr writes the pair, and the getters go through
 * get_extra, which answers only for the id the unit holds.
 */
#include "units/extra_attributes.h"

#include <algorithm>

#include "battle/rules/growth.h"
#include "battle/rules/rock.h"
#include "engine/log.h"
#include "shell/ui/lang.h"
#include "shell/ui/random.h"
#include "shell/ui/random_pool.h"
#include "shell/ui/text_format.h"

std::array<EXTRA_ATTR_INFO, EXTRA_ATTR_LAST + 1> extra_attr_info;

namespace {

// Bounds the redraws when the same pair keeps coming up.
constexpr int MAX_DRAWS = 20;

int draw_id(Rock* unit) { return RANDOM_EXTRA_ATTR_FROM_POOL(unit, EXTRA_ATTR_CRIT_RATE, EXTRA_ATTR_LAST); }

bool upgrade_brings_attribute(Rock* unit) {
    if (unit->extra_attribute_id != EXTRA_ATTR_NO) {
        engine::log("reset_extra_attr, upgrade do NOT change old extra attribute\n");
        return false;
    }
    // Ids run from 1 to 8, so 1 to 4 pass and 5 to 8 bring nothing. This draw only decides whether
    // there is an attribute; the caller draws again to choose which.
    if (draw_id(unit) > EXTRA_ATTR_LAST / 2) {
        engine::log("reset_extra_attr, get NO attribute change this time p2\n");
        return false;
    }
    return true;
}

// A stored value above the table's max counts as the max: 12 with a max of 10 reads as 10. Before
// the table is filled the max is 0, so no bonus shows.
int get_extra(const Rock* unit, ExtraAttr id) {
    return unit->extra_attribute_id == id ? std::min(unit->extra_attribute_value, extra_attr_info[id].max) : 0;
}

}  // namespace

void init_extra_attr_info() {
    // Every attribute starts at 1. An id left without a call here would keep a max of 0 and read
    // as 0.
    const auto fill = [](ExtraAttr id, TextId name, int max, bool percent) {
        extra_attr_info[id] = {.id = id, .name_txt = g_lang_txt[name], .min = 1, .max = max, .percent = percent};
    };
    fill(EXTRA_ATTR_CRIT_RATE, TXT_CRIT, 10, true);
    fill(EXTRA_ATTR_SPEED, TXT_SPEED, 15, false);
    fill(EXTRA_ATTR_INTELLEGENT, TXT_WISE, 40, false);
    fill(EXTRA_ATTR_DEF, TXT_DEF, 6, true);
    fill(EXTRA_ATTR_LUCKY, TXT_SP_LUCKY, 6, true);
    fill(EXTRA_ATTR_CRIT_HARM, TXT_EXTRA_ATTR_CRIT_HARM, 50, true);
    fill(EXTRA_ATTR_RECOVER, TXT_EXTRA_ATTR_RECOVER, 200, true);
    fill(EXTRA_ATTR_EXP, TXT_EXTRA_ATTR_EXP, 100, true);
}

void reset_extra_attr(Rock* unit, bool keep) {
    if (!unit) return engine::log("Error, reset_extra_attr r is NULL\n");
    if (keep && !upgrade_brings_attribute(unit)) return;

    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const int id = draw_id(unit);
        // Checked before the id is used as an index into the table; on failure the unit keeps what
        // it had.
        if (id <= EXTRA_ATTR_NO || id > EXTRA_ATTR_LAST) {
            return engine::log("##Error, reset_extra_attr rnd_attribute_id out of range\n");
        }
        const EXTRA_ATTR_INFO& attribute = extra_attr_info[id];
        const int value = RANDOMX(attribute.min, attribute.max);
        if (value < attribute.min || value > attribute.max) {
            return engine::log("##Error, reset_extra_attr rnd_attribute_value out of range\n");
        }
        // A change in either part is enough: speed 5 may become speed 6, but speed 5 again is
        // redrawn. After 20 equal draws the old pair stays.
        if (id != unit->extra_attribute_id || value != unit->extra_attribute_value) {
            unit->extra_attribute_id = id;
            unit->extra_attribute_value = value;
            return;
        }
        engine::log("##reset_extra_attr get the same attribute_id and value.continue to get once more.\n");
    }
}

int get_extra_crit_rate(const Rock* unit) { return get_extra(unit, EXTRA_ATTR_CRIT_RATE); }
int get_extra_speed(const Rock* unit) { return get_extra(unit, EXTRA_ATTR_SPEED); }
int get_extra_intellegent(const Rock* unit) { return get_extra(unit, EXTRA_ATTR_INTELLEGENT); }
int get_extra_def(const Rock* unit) { return get_extra(unit, EXTRA_ATTR_DEF); }
int get_extra_lucky(const Rock* unit) { return get_extra(unit, EXTRA_ATTR_LUCKY); }
int get_extra_crit_harm(const Rock* unit) { return get_extra(unit, EXTRA_ATTR_CRIT_HARM); }
int get_extra_recover(const Rock* unit) { return get_extra(unit, EXTRA_ATTR_RECOVER); }
int get_extra_exp(const Rock* unit) { return get_extra(unit, EXTRA_ATTR_EXP); }

std::string describe_extra_attr(const EXTRA_ATTR_INFO& attribute, int value) {
    // English puts a space between the name and the plus sign; other languages join them.
    return format_text("%s %s%s+%d%s", g_lang_txt[TXT_EXTRA_ATTR_GET], attribute.name_txt,
                       g_cur_lang == LANG_EN ? " " : "", value, attribute.percent ? "%" : "");
}

int grade_extra_attr(const EXTRA_ATTR_INFO& attribute, int value) {
    // EV_D stands unless set_attri_ev writes another grade through the pointer.
    int grade = EV_D;
    set_attri_ev(&grade, value, attribute.max);
    return grade;
}
