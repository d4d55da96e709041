/*
 * Lays out the agreement line word by word from a table for the language, and returns the places
 * for the scene's buttons, relative to the line's node. The agreement itself is one stored flag,
 * which toggle_policy_agreement flips.
 */
#include "shell/app/policy_line.h"

#include <limits>

#include "services/storage/side_files.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "shell/ui/warning_text.h"

namespace {

struct Layout {
    float scale;
    float policy_x;  // Where the lead-in ends and the policy's name begins.
    float and_x;
    float agreement_x;
    float policy_link_x;
    float agreement_link_x;
};

constexpr LangChoice<Layout> LAYOUTS{
    .en = {0.75f, 3, 64, 82, 30, 112},
    .ch = {0.65f, 22, 62, 81.5f, 30, 112},
    .jp = {0.65f, 22, 92, 95.5f, 52, 134},
    .ko = {0.65f, 5, 69, 80, 30, 112},
};

// The plates of the two names keep clear of the words beside them, which stand close: the English lead-in ends only a
// little before the policy's name, whose first letter stands well inside its box.
constexpr LangChoice<PlatePadding> PLATES{
    .en = {.left = 0.1f, .right = 1.2f},
    .ch = {.left = 0.9f, .right = 1.2f},
    .jp = {.left = 0.9f, .right = 1.2f},
    .ko = {.left = 0.9f, .right = 1.2f},
};

}  // namespace

PolicyLine add_policy_line(engine::Node* layer) {
    const Layout layout = by_lang(LAYOUTS);
    engine::Node* line = layer->add_child(engine::Node::create());
    line->set_position(screen_centre().x - 20, g_origin.y + 14.5f);

    const auto add_words = [&](TextId text, float at_x, engine::Vec2 anchor) {
        return add_label(line, g_lang_txt[text], {.at = {at_x, 0}, .anchor = anchor, .scale = layout.scale});
    };
    // Korean starts the name further left than the lead-in's end: 5 - 7.3 is -2.3.
    const float policy_x = layout.policy_x - (g_cur_lang == LANG_KO ? 7.3f : 0);
    // The lead-in ends at policy_x and grows to the left, so its length does not push the names.
    engine::Label* lead_in = add_words(TXT_READ_AND_AGREE, layout.policy_x, ANCHOR_BOTTOM_RIGHT);
    engine::Label* policy = add_words(TXT_PRIVACY_POLICY, policy_x, ANCHOR_BOTTOM_LEFT);
    add_words(TXT_AND, layout.and_x, ANCHOR_BOTTOM_LEFT);
    engine::Label* agreement = add_words(TXT_USER_AGREEMENT, layout.agreement_x, ANCHOR_BOTTOM_LEFT);
    for (engine::Label* label : {lead_in, policy, agreement}) reset_label_style_one_line_KO(label, layout.scale);
    for (engine::Label* link : {policy, agreement})
        mark_as_warning(link, 0, std::numeric_limits<int>::max(), by_lang(PLATES));

    // The tick box depends on the lead-in's width, read after the restyling. With policy_x 22,
    // scale 0.65 and a width of 100, it stands at 22 - 65 - 7.5 = -50.5.
    return {.node = line,
            .tick_box = {layout.policy_x - lead_in->width() * layout.scale - 7.5f, 5.8f},
            .policy_link = {layout.policy_link_x, 5},
            .agreement_link = {layout.agreement_link_x, 5}};
}

void toggle_policy_agreement(engine::Node* tick_mark) {
    update_policyinfo(g_policyinfo == 0 ? 1 : 0);
    // Set from the flag after the update, so the mark shows the state that is held, not the one
    // asked for.
    tick_mark->set_visible(g_policyinfo == 1);
}
