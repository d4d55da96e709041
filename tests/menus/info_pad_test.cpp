/*
 * Opens the info pad over units of many kinds and compares its buttons, labels and hints with the
 * state of the unit. Most tests follow one path: build a unit in a Camp or a Battle, set its
 * fields, call open_pad, then search the node tree below g_card_infopad. A change made to the unit
 * afterwards is followed by another open_pad before the pad is read again. The remaining tests
 * cover how the pad opens and closes and what becomes of a tap still pending at that time.
 */
#include "battle/rules/stats.h"
#include "engine/utf8.h"
#include "menus/camp.h"
#include "shell/ui/pointers.h"
#include "shell/ui/text_format.h"
#include "support/battle.h"
#include "units/equipment.h"
#include "units/sub_types.h"
#include "units/unit_types.h"
#include "units/upgrade_pad.h"

using namespace camp;
using namespace harness;
using testing::UnorderedElementsAre;

namespace {

std::vector<int> offered_actions() {
    std::vector<int> types;
    for (const IMGButton* button : find_all<IMGButton>(g_card_infopad)) {
        // The black backdrop and the exit button are there for every unit and say nothing about
        // what it can do.
        const bool is_action = button->button_type != BLACKBLOCK && button->button_type != BUTTON_INFOPAD_EXIT;
        if (is_action && button->isEnabled()) types.push_back(button->button_type);
    }
    return types;
}

// Holds the right half of the bar that carries the icon.
bool bar_explains(const char* icon, const std::string& fragment) {
    const engine::Vec2 at = find_sprite(icon)->parent()->to_world({20, 0});
    engine::director().touch_began(at);
    // The explanation is read while the finger is still down, before the touch ends.
    const bool shown = shows_text(fragment);
    engine::director().touch_ended(at);
    return shown;
}

// Whether the middle of every letter lies on the strip that holds the label.
bool stays_on_strip(const engine::Label* label) {
    for (int index = 0; index < label->glyph_count(); ++index) {
        // A space draws nothing, so it may fall outside the strip.
        if (label->character(index) == U' ') continue;
        if (!label->parent()->contains_world_point(centre_of(label->glyph(index)))) return false;
    }
    return true;
}

}  // namespace

TEST(InfoPad, OffersTheActionsThatFitTheUnit) {
    Camp camp;
    Rock* hero = get_cur_hero_from_slot();
    // The ability is cleared because a unit that has one is also offered a change of skill, as the
    // veteran below shows.
    hero->sp_type = SP_NONE;
    open_pad(hero);
    EXPECT_THAT(offered_actions(), UnorderedElementsAre(BUTTON_INFOPAD_BUYLEVEL, BUTTON_INFOPAD_UPGRADEHERO,
                                                        BUTTON_INFOPAD_BUYORLEVELUPEQ));

    // Level, ability, variant and item each change the offer: the level purchase goes, the skill
    // change and the reroll appear, and a maxed item turns the buy button into a change button.
    Rock* veteran = enlist(R_TYPE_KNIGHT, 100);
    veteran->sp_type = SP_STR;
    veteran->sub_type = _get_rock_sub_type(VARIANT_A, veteran);
    equip(veteran, EQ_RED_SKY, EQ_MAX_LEVEL);
    open_pad(veteran);
    EXPECT_THAT(offered_actions(), UnorderedElementsAre(BUTTON_INFOPAD_DELHERO, BUTTON_INFOPAD_UPGRADEHERO,
                                                        BUTTON_INFOPAD_CHANGESKILL, BUTTON_INFOPAD_REFRESH_ATTRIBUTE,
                                                        BUTTON_INFOPAD_CHANGECARDSTAT, BUTTON_INFOPAD_CHANGEEQ));
    EXPECT_TRUE(shows_text("*/7500"));

    open_pad(place(R_TYPE_SLIME, OWNER_COMPUTER, 2, 10));
    EXPECT_THAT(offered_actions(), UnorderedElementsAre(BUTTON_INFOPAD_BUYROCK));
    open_pad(place(R_TYPE_GOBLIN, OWNER_COMPUTER, 3, 10));
    EXPECT_THAT(offered_actions(), testing::IsEmpty());
}

TEST(InfoPad, ShowsEveryTypeVariantAndItemWithinItsStrips) {
    Camp camp;
    // Only labels lying directly on one of these two bar images are measured; others pass
    // unchecked.
    const auto is_strip = [](const engine::Node* node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && (sprite->frame() == engine::find_frame("txtbar1.png") ||
                          sprite->frame() == engine::find_frame("txtbar2.png"));
    };
    for (int type = 1; type <= R_TYPE_MAX; ++type) {
        Rock* unit = place(type, OWNER_COMPUTER, 1, 10);
        // The remainder walks through the items along with the types and wraps to 0 when type
        // reaches EQ_COUNT, so the value stays a valid item.
        unit->eq_type = type % EQ_COUNT;
        // int{} gives all three list elements the same type, which the deduction of the list
        // needs.
        for (const int variant :
             {int{SUB_TYPE_NONE}, r_info[type].sub_type_A.sub_type, r_info[type].sub_type_B.sub_type}) {
            unit->sub_type = variant;
            open_pad(unit);
            EXPECT_TRUE(shows_text(get_rock_final_name(unit))) << "type " << type;
            for (const engine::Label* label : find_all<engine::Label>(g_card_infopad)) {
                EXPECT_TRUE(!is_strip(label->parent()) || stays_on_strip(label)) << label->text();
            }
        }
        // The next type is placed on the same cell, so this one has to leave it first.
        unit->del();
    }
}

TEST(InfoPad, BarsBreakTheFinalValueDown) {
    Battle battle;
    Rock* unit = place(R_TYPE_SLIME, OWNER_PLAYER, 2, 4);
    unit->att = 100;
    unit->attack_type = ATTACK_TYPE_MAGIC;
    equip(unit, EQ_ARMY_SWORD);
    open_pad(unit);
    EXPECT_TRUE(bar_explains("att_magic.png", "100(basic)+0(Passive)+5(equip)+0(others)"));

    add_buff_decattack(unit, 50, 2);
    open_pad(unit);
    // 105 is the 100 of the unit plus the 5 of the sword; what remains is the share of the buff.
    // It is negative and %d prints its own minus sign, so a final attack of 60 would read
    // "+5(equip)-45(others)".
    EXPECT_TRUE(bar_explains("att_magic.png", format_text("+5(equip)%d(others)", count_attack(unit) - 105)));
    EXPECT_LT(count_attack(unit), 100);

    const std::vector<TouchBar*> bars = find_all<TouchBar>(g_card_infopad);
    // The bar of the buff is the last one in the tree, so it is found by position; a bar added
    // after it would break this.
    engine::director().touch_began(bars.back()->to_world({0, 0}));
    EXPECT_TRUE(shows_text("value:50%,remain rounds:2"));
}

TEST(InfoPad, AKeyUnitKeepsItsRollsSecret) {
    Battle battle;
    Rock* unit = place(R_TYPE_SLIME, OWNER_COMPUTER, 2, 10);
    open_pad(unit);
    // The same unit is shown before and after it becomes a key unit, so the mark can only come
    // from that flag.
    EXPECT_FALSE(shows_text("[?]"));
    unit->set_iskey(true);
    open_pad(unit);
    EXPECT_TRUE(shows_text("[?]"));
}

TEST(InfoPad, TheLastEquipmentRowShowsTheLastOfManyEffects) {
    Camp camp;
    Rock* unit = enlist(R_TYPE_ARCHER);
    equip(unit, EQ_HERO4_BOW, 2);
    open_pad(unit);
    for (const char* value : {"+87%", "+57%", "+14%"}) EXPECT_TRUE(shows_text(value)) << value;
}

TEST(InfoPad, ALongPressOrADragDoesNotOpenItAndATapBesideClosesIt) {
    Battle battle;
    // The check takes no unit; it opens the pad for the one in focus.
    set_focus(place(R_TYPE_KNIGHT, OWNER_PLAYER, 2, 4));
    // A press of 0.6 seconds is too long, and a last argument of 1 counts as a drag. Only the
    // short press without a drag opens the pad.
    battlesc_check_infopad(true, 0.6f, 0);
    battlesc_check_infopad(true, 0.1f, 1);
    EXPECT_FALSE(g_card_infopad->is_running());

    battlesc_check_infopad(true, 0.1f, 0);
    EXPECT_TRUE(g_card_infopad->is_running());
    run_for(0.1f);
    tap(g_card_infopad->position() + engine::Vec2{-250, 0});
    settle();
    EXPECT_FALSE(g_card_infopad->is_running());
}

TEST(InfoPad, HidingItWithATapPendingReopensTheGate) {
    Camp camp;
    open_pad(enlist(R_TYPE_KNIGHT));
    tap(find_button(BUTTON_INFOPAD_BUYLEVEL));
    ASSERT_FALSE(g_all_imgbutton_enabled);
    r_infopad_hide();
    EXPECT_TRUE(g_all_imgbutton_enabled);
    // The wait gives the dropped tap time to act, so the empty box stack proves that it was
    // cancelled and not merely late.
    run_for(1);
    EXPECT_EQ(get_top_infobox(), nullptr);
}

TEST(InfoPad, TheSkillHintShowsUntilAHerosSkillBarIsTouched) {
    Camp camp;
    open_pad(get_cur_hero_from_slot());
    EXPECT_TRUE(g_card_infopad->skill_alert_bubble->is_visible());
    tap(g_card_infopad->skill_alert_bubble->parent()->to_world({0, 0}));
    open_pad(get_cur_hero_from_slot());
    EXPECT_FALSE(g_card_infopad->skill_alert_bubble->is_visible());
}

// The hints of the pad below would stick out around the pad or the box above it.
TEST(InfoPad, ItsHintsGiveWayToTheUpgradePadAndTheRerollBox) {
    Camp camp;
    const auto visible_hints = [] {
        std::vector<GuidePointer*> hints;
        for (GuidePointer* hint : find_all<GuidePointer>(g_card_infopad)) {
            // The upgrade pad hangs below the info pad in the node tree, so its own hints turn up
            // in the search too. Walking up the parents sorts them out.
            bool on_upgrade_pad = false;
            for (const engine::Node* node = hint; node && !on_upgrade_pad; node = node->parent())
                on_upgrade_pad = node == g_upgrade_pad.get();
            if (!on_upgrade_pad) hints.push_back(hint);
        }
        return hints;
    };
    Rock* hero = get_cur_hero_from_slot();
    // At this level the second variant is unlocked, which puts a hint for it beside the skill
    // hint.
    hero->level = get_rock_sub_type_unlock_level(VARIANT_B, hero);
    hero->update_level();
    open_pad(hero);
    ASSERT_GE(visible_hints().size(), 2u);  // the skill hint and the variant on offer
    press(BUTTON_INFOPAD_UPGRADEHERO);
    run_for(0.5f);
    EXPECT_THAT(visible_hints(), testing::IsEmpty());
    upgrade_pad_hide();

    // The reroll is offered only to a unit that already has a variant.
    hero->sub_type = _get_rock_sub_type(VARIANT_A, hero);
    open_pad(hero);
    ASSERT_FALSE(visible_hints().empty());
    press(BUTTON_INFOPAD_REFRESH_ATTRIBUTE);
    run_for(0.3f);
    ASSERT_NE(get_top_infobox(), nullptr);
    EXPECT_THAT(visible_hints(), testing::IsEmpty());
}

// The Chinese rule spaces every glyph like an ideograph; the note's number is closed up to its own widths.
TEST(InfoPad, TheChineseEquipmentNoteShowsItsNumberClosedUp) {
    Camp camp(LANG_CHT);
    Rock* hero = get_cur_hero_from_slot();
    // The note searched for below belongs to an empty equipment slot.
    ASSERT_EQ(hero->eq_type, EQ_NO);
    open_pad(hero);
    const std::vector<engine::Label*> labels = find_all<engine::Label>(g_card_infopad);
    const auto note = std::ranges::find_if(
        labels, [](const engine::Label* label) { return label->text().find("100-15%") != std::string::npos; });
    ASSERT_NE(note, labels.end());
    const engine::Label& label = **note;
    // Glyphs are counted in characters, while a search in the UTF-8 text would count bytes, three
    // for a common Chinese character. Decoding first makes the position usable as a glyph index.
    const int first = static_cast<int>(engine::utf8::decode(label.text()).find(U"100-15%"));
    // The seven characters of "100-15%" have six gaps, so the loop starts at the second one.
    for (int index = first + 1; index < first + 7; ++index) {
        const float step = label.glyph(index)->x() - label.glyph(index - 1)->x();
        // x is the centre of a glyph, so touching neighbours stand half of each width apart:
        // widths of 10 and 6 give a step of 8.
        EXPECT_NEAR(step, (label.glyph(index)->width() + label.glyph(index - 1)->width()) / 2, 0.01f) << index;
    }
}
