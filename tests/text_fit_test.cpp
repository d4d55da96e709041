// Every text that the game shows in a bubble, strip, box or button stays inside the picture around it, in each
// language, laid out by the game's own code in the fonts that it draws with. Nothing is drawn.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "battle/view/battle_layer.h"
#include "battle/view/battle_menu.h"
#include "battle/view/guide.h"
#include "campaign/act_infobox.h"
#include "campaign/saved_game.h"
#include "engine/label.h"
#include "engine/png_reader.h"
#include "engine/table_view.h"
#include "engine/text_input.h"
#include "menus/act_map_scene.h"
#include "menus/act_select_scene.h"
#include "menus/camp.h"
#include "menus/choose_leader_scene.h"
#include "menus/shop_scene.h"
#include "menus/task_scene.h"
#include "services/boxes/invite.h"
#include "services/boxes/invite_box.h"
#include "services/storage/current_slot.h"
#include "shell/app/main_menu_scene.h"
#include "shell/app/review_box.h"
#include "shell/app/scene_layer.h"
#include "shell/ui/battle_msgbox.h"
#include "shell/ui/gem_banner.h"
#include "shell/ui/pointers.h"
#include "shell/ui/screen.h"
#include "shell/ui/text_format.h"
#include "shell/ui/toast.h"
#include "units/equipment.h"
#include "units/unit_types.h"
#include "units/upgrade_pad.h"

using namespace camp;

namespace {

constexpr std::array<const char*, LANG_COUNT> LANG_CODES{"en", "zh", "ja", "zh_hant", "ko"};

constexpr int FULL_OPACITY = 255;

// A text's ink keeps this far from the inner edge of the picture around it, from the edges of the plate under it and
// from the window's edges; plates keep it from each other, from the words beside them and from the window. It is a
// point: 2 pixels on the wide screen, 2.4 on the squarer one.
constexpr float MARGIN = 1;

// Below the two lines whose place is the window's foot, the rights line and the filing line, the ink stands less than
// a point above the edge, and the filing line's plate lies between the two: there the ink keeps this far from the
// plate's foot and from the window's, and the plate from the window's.
constexpr float FOOT_MARGIN = 0.4f;

// In simplified Chinese the termination entry of the about box, "%s(%s)" as it stands, sets its parenthesis 1.25 points
// after the two red characters on their plate; the plate's edge stands halfway, and keeps this from both.
constexpr float ENTRY_MARGIN = 0.5f;

// A pixel is inked when it is at least half covered; the glyphs' translucent outlines and shadows are not.
constexpr int INK_ALPHA = 128;

// Inside a picture, a step of colour as large as this between neighbouring pixels is an edge: the rim of a band or a
// box, where a fill or a gentle gradient stops.
constexpr int EDGE_STEP = 48;

bool is_blank(char32_t character) { return character == U' ' || character == U'\u3000'; }

engine::Rect world_box(const engine::Node& node) {
    return node.transform_to_world().bounds_of({{}, node.content_size()});
}

bool inside(const engine::Rect& inner, const engine::Rect& outer, float margin = MARGIN, float below = MARGIN) {
    return inner.left() >= outer.left() + margin && inner.right() <= outer.right() - margin &&
           inner.bottom() >= outer.bottom() + below && inner.top() <= outer.top() - margin;
}

// The filing line, and the rights line as the game puts it together.
bool stands_at_the_foot(const engine::Label& label) {
    const char* rights = g_lang_txt[TXT_RIGHTS];
    return label.text() == g_lang_txt[TXT_LEGAL_LINE_2] || label.text() == rights ||
           label.text() == format_text("%s %s", rights, g_lang_txt[TXT_RIGHTS_SUFFIX]);
}

// The margin below a text, its plate, or the plate's words.
float margin_below(const engine::Label& label) { return stands_at_the_foot(label) ? FOOT_MARGIN : MARGIN; }

// The margin between the edge of a label's plate and the label's own words, on the plate and beside it.
float own_plate_margin(const engine::Label& label) {
    return label.text() == format_text("%s(%s)", g_lang_txt[TXT_TERMINATE], g_lang_txt[TXT_IRREVERSIBLE]) ? ENTRY_MARGIN
                                                                                                          : MARGIN;
}

engine::Rect united(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::min(a.left(), b.left());
    const float bottom = std::min(a.bottom(), b.bottom());
    return {{left, bottom}, {std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom}};
}

std::string margin_text() {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", MARGIN);
    return text;
}

std::string describe(const engine::Rect& box) {
    char line[80];
    std::snprintf(line, sizeof line, "(%.2f..%.2f x %.2f..%.2f)", box.left(), box.right(), box.bottom(), box.top());
    return line;
}

// The pixels of a sprite's frame, read from the file that the game draws it from, counted from the frame's top left.
class FramePixels {
public:
    explicit FramePixels(const engine::Sprite& sprite) : sprite_(sprite) {
        const engine::Frame& frame = *sprite.frame();
        const Picture& picture = picture_of(*frame.texture);
        picture_ = &picture;
        left_ = static_cast<int>(std::lround(frame.uv_top_left.x * static_cast<float>(picture.width)));
        top_ = static_cast<int>(std::lround(frame.uv_top_left.y * static_cast<float>(picture.height)));
        width_ = static_cast<int>(std::lround(frame.uv_bottom_right.x * static_cast<float>(picture.width))) - left_;
        height_ = static_cast<int>(std::lround(frame.uv_bottom_right.y * static_cast<float>(picture.height))) - top_;
    }

    bool ok() const { return !picture_->rgba.empty() && width_ > 0 && height_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* at(int x, int y) const {
        const std::size_t offset = (static_cast<std::size_t>(top_ + y) * picture_->width + left_ + x) * 4;
        return &picture_->rgba[offset];
    }

    // Pixels x0..x1 and y0..y1 (from the top), in the world.
    engine::Rect to_world(int x0, int y0, int x1, int y1) const {
        const engine::Size size = sprite_.content_size();
        const float per_x = size.width / static_cast<float>(width_);
        const float per_y = size.height / static_cast<float>(height_);
        const engine::Rect local{{static_cast<float>(x0) * per_x, size.height - static_cast<float>(y1 + 1) * per_y},
                                 {static_cast<float>(x1 + 1 - x0) * per_x, static_cast<float>(y1 + 1 - y0) * per_y}};
        return sprite_.transform_to_world().bounds_of(local);
    }

    // The pixel under a point of the world, when there is one.
    std::optional<std::pair<int, int>> pixel_at(engine::Vec2 world) const {
        const engine::Vec2 local = sprite_.to_local(world);
        const engine::Size size = sprite_.content_size();
        const int x = static_cast<int>(std::floor(local.x / size.width * static_cast<float>(width_)));
        const int y = static_cast<int>(std::floor((size.height - local.y) / size.height * static_cast<float>(height_)));
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
        return std::pair{x, y};
    }

private:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    static const Picture& picture_of(const engine::Texture& texture) {
        static std::map<const engine::Texture*, Picture> read;
        const auto [entry, fresh] = read.try_emplace(&texture);
        Picture& picture = entry->second;
        if (!fresh) return picture;
        picture.width = texture.width;
        picture.height = texture.height;
        if (texture.path.empty()) {
            picture.rgba = texture.rgba;
            return picture;
        }
        engine::PngReader reader(texture.path);
        if (!reader.ok() || reader.width() != texture.width) return picture;
        picture.rgba.resize(static_cast<std::size_t>(reader.width()) * reader.height() * 4);
        std::span<std::uint8_t> rest(picture.rgba);
        while (const int rows = reader.read_rows(rest))
            rest = rest.subspan(static_cast<std::size_t>(rows) * reader.width() * 4);
        if (!reader.ok()) picture.rgba.clear();
        return picture;
    }

    const engine::Sprite& sprite_;
    const Picture* picture_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Where a glyph is inked, in the world; none for a glyph without ink.
std::optional<engine::Rect> ink_of(const engine::Sprite& glyph, int min_alpha = INK_ALPHA) {
    if (!glyph.frame()) return std::nullopt;
    const FramePixels pixels(glyph);
    if (!pixels.ok()) return world_box(glyph);
    int x0 = pixels.width();
    int y0 = pixels.height();
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.at(x, y)[3] < min_alpha) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return std::nullopt;
    return pixels.to_world(x0, y0, x1, y1);
}

// Where a label's glyphs are inked, blanks left out; none for a label without ink.
std::optional<engine::Rect> ink_of(const engine::Label& label) {
    std::optional<engine::Rect> ink;
    for (int index = 0; index < label.glyph_count(); ++index) {
        if (is_blank(label.character(index))) continue;
        if (const std::optional<engine::Rect> glyph = ink_of(*label.glyph(index)))
            ink = ink ? united(*ink, *glyph) : *glyph;
    }
    return ink;
}

// The pictures that carry their text on a band drawn inside them, whose rim bounds the text: how far up from its foot
// the band lies, as a share of the picture's height. A text on any other picture, or above the band, is bounded by
// the picture's box.
float band_reach(const engine::Sprite& picture) {
    static const std::map<const engine::Frame*, float> banded = [] {
        std::map<const engine::Frame*, float> frames;
        for (const char* name : {"actico_unlight.png", "actico_light.png", "gate_unlight.png", "gate_light.png",
                                 "leaderbg1.png", "leaderbg2.png"})
            frames.emplace(engine::find_frame(name), 1.0f);
        // A unit's card names it on the paper band at its foot.
        for (const char* name : {"cardbgenable.png", "cardbg.png"}) frames.emplace(engine::find_frame(name), 0.25f);
        return frames;
    }();
    const auto found = banded.find(picture.frame());
    return found == banded.end() ? 0 : found->second;
}

// The part of a picture that a text at `centre` stands on. On a band, the text's bounds are sought along the row and
// the column under its middle: from the pixel there, each way up to an edge or to where the picture is no longer
// opaque, which is the band's rim.
engine::Rect inner_area(const engine::Sprite& picture, engine::Vec2 centre) {
    const float reach = band_reach(picture);
    if (reach == 0) return world_box(picture);
    const FramePixels pixels(picture);
    const std::optional<std::pair<int, int>> start =
        pixels.ok() && picture.opacity() > 0 ? pixels.pixel_at(centre) : std::nullopt;
    if (!start || start->second < static_cast<float>(pixels.height()) * (1 - reach)) return world_box(picture);
    const auto continues = [&](int x, int y, int from_x, int from_y) {
        const std::uint8_t* here = pixels.at(x, y);
        const std::uint8_t* before = pixels.at(from_x, from_y);
        if (here[3] < INK_ALPHA) return false;
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(here[channel] - before[channel]) >= EDGE_STEP) return false;
        }
        return true;
    };
    const auto [x, y] = *start;
    if (pixels.at(x, y)[3] < INK_ALPHA) return world_box(picture);
    int left = x;
    int right = x;
    int top = y;
    int bottom = y;
    while (left > 0 && continues(left - 1, y, left, y)) --left;
    while (right + 1 < pixels.width() && continues(right + 1, y, right, y)) ++right;
    while (top > 0 && continues(x, top - 1, x, top)) --top;
    while (bottom + 1 < pixels.height() && continues(x, bottom + 1, x, bottom)) ++bottom;
    return pixels.to_world(left, top, right, bottom);
}

template <class Visit>
void walk(engine::Node* node, const Visit& visit) {
    if (!node->is_visible()) return;
    visit(node);
    if (dynamic_cast<engine::Label*>(node)) return;
    for (engine::Node* child : node->children()) walk(child, visit);
}

// A line begins where the glyphs go back to the left.
bool begins_a_line_with_a_blank(const engine::Label& label) {
    for (int index = 1; index < label.glyph_count(); ++index) {
        if (label.glyph(index)->x() < label.glyph(index - 1)->x() && is_blank(label.character(index))) return true;
    }
    return false;
}

// A caption hangs under an icon that is a button, and only touches its picture.
bool is_caption(const engine::Label& label, const engine::Node& frame) {
    return dynamic_cast<const IMGButton*>(label.parent()) && frame.parent() == label.parent() &&
           -label.y() > frame.height() * frame.scale_y() / 3;
}

// What was found under a root: one line for each fault, how many texts were inked, and how many of them were held
// against a frame or a plate.
struct Verdict {
    std::vector<std::string> faults;
    int texts = 0;
    int judged = 0;
};

// The plates that a label lays under some of its glyphs: its pictures that are not glyphs.
std::vector<const engine::Sprite*> plates_of(const engine::Label& label) {
    std::vector<const engine::Sprite*> plates;
    for (const engine::Node* child : label.children()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (!sprite || !sprite->frame() || !sprite->is_visible()) continue;
        bool is_glyph = false;
        for (int index = 0; index < label.glyph_count() && !is_glyph; ++index) is_glyph = label.glyph(index) == sprite;
        if (!is_glyph) plates.push_back(sprite);
    }
    return plates;
}

// In a box every text belongs to a picture; on a screen a line such as a score or a status may stand on its own.
enum class Frames { FOR_EVERY_TEXT, WHERE_FOUND };

// A text's frame is the smallest shown picture around its middle among the text's ancestors up to the root and their
// children, which leaves out the decoration of other parts. A fault is a visible text under `root` whose ink comes
// within the margin of its frame's inner edge or of its plate's edge, or that finds no frame where one is wanted, or
// has a line beginning with a blank.
Verdict judge(engine::Node* root, Frames frames) {
    std::vector<const engine::Label*> labels;
    walk(root, [&](engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (label && label->opacity() > 0) labels.push_back(label);
    });
    const auto is_picture = [](const engine::Node* node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->frame() && sprite->is_visible() && !dynamic_cast<const engine::Label*>(node->parent());
    };
    // A link is a text on a button that is not shown: the button still frames it.
    const auto is_shown_or_link = [](const engine::Node* picture, const engine::Label* label) {
        return picture->opacity() > 0 ||
               (picture->parent() == label->parent() && dynamic_cast<const IMGButton*>(label->parent()));
    };
    const auto pictures_around = [&](const engine::Label* label) {
        std::vector<const engine::Node*> pictures;
        const auto consider = [&](const engine::Node* node) {
            if (is_picture(node) && is_shown_or_link(node, label)) pictures.push_back(node);
        };
        for (const engine::Node* ancestor = label->parent(); ancestor; ancestor = ancestor->parent()) {
            consider(ancestor);
            for (const engine::Node* child : ancestor->children()) consider(child);
            if (ancestor == root) break;
        }
        return pictures;
    };

    Verdict verdict;
    std::vector<std::string>& found = verdict.faults;
    const auto leaves = [&found](const engine::Label& label, const engine::Rect& text, const char* what,
                                 const engine::Rect& frame) {
        found.push_back("\"" + label.text() + "\" " + describe(text) + " comes within " + margin_text() +
                        " of the edge of its " + what + " " + describe(frame));
    };
    for (const engine::Label* label : labels) {
        const std::optional<engine::Rect> ink = ink_of(*label);
        if (begins_a_line_with_a_blank(*label))
            found.push_back("\"" + label->text() + "\" has a line that begins with a blank");
        if (!ink) continue;
        ++verdict.texts;
        const engine::Rect text = *ink;

        // The words on a plate keep clear of its edge.
        for (const engine::Sprite* plate : plates_of(*label)) {
            const engine::Rect box = world_box(*plate);
            std::optional<engine::Rect> on_plate;
            for (int index = 0; index < label->glyph_count(); ++index) {
                const std::optional<engine::Rect> glyph = ink_of(*label->glyph(index));
                if (glyph && box.contains(glyph->centre())) on_plate = on_plate ? united(*on_plate, *glyph) : *glyph;
            }
            if (!on_plate) continue;
            ++verdict.judged;
            if (!inside(*on_plate, box, own_plate_margin(*label), margin_below(*label)))
                leaves(*label, *on_plate, "plate", box);
        }

        const engine::Sprite* frame = nullptr;
        float frame_area = 0;
        for (const engine::Node* node : pictures_around(label)) {
            const auto* picture = static_cast<const engine::Sprite*>(node);
            const engine::Rect box = world_box(*picture);
            const float area = box.size.width * box.size.height;
            // An icon between the words is no frame.
            const bool wide_enough = box.size.width >= text.size.width / 2;
            if (wide_enough && box.contains(text.centre()) && (!frame || area < frame_area))
                std::tie(frame, frame_area) = std::pair(picture, area);
        }
        if (!frame) {
            if (frames == Frames::FOR_EVERY_TEXT) found.push_back("\"" + label->text() + "\" finds no frame");
            continue;
        }
        if (is_caption(*label, *frame)) continue;
        ++verdict.judged;
        const engine::Rect inner = inner_area(*frame, text.centre());
        if (!inside(text, inner, MARGIN, margin_below(*label))) leaves(*label, text, "frame", inner);
    }
    return verdict;
}

// Hidden ones too.
template <class T>
std::vector<T*> all_of(engine::Node* root) {
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
    for (engine::Node* child : root->children()) {
        for (T* match : all_of<T>(child)) found.push_back(match);
    }
    return found;
}

// A pad's bubbles are the same for every unit, and a failure is told once.
void report(const std::string& what, const std::vector<std::string>& misfits) {
    static std::set<std::string> told;
    for (const std::string& misfit : misfits) {
        if (told.insert(misfit).second) ADD_FAILURE() << what << ": " << misfit;
    }
}

// Plates stand apart: two on one line keep a margin between them, and the words beside a plate keep it too.
void expect_plates_apart(engine::Node* root, const std::string& what) {
    std::vector<std::pair<const engine::Label*, engine::Rect>> plates;
    std::vector<std::pair<const engine::Label*, engine::Rect>> glyphs;
    walk(root, [&](engine::Node* node) {
        const auto* label = dynamic_cast<engine::Label*>(node);
        if (!label || label->opacity() == 0) return;
        for (const engine::Sprite* plate : plates_of(*label)) plates.emplace_back(label, world_box(*plate));
        for (int index = 0; index < label->glyph_count(); ++index) {
            if (is_blank(label->character(index))) continue;
            if (const std::optional<engine::Rect> ink = ink_of(*label->glyph(index))) glyphs.emplace_back(label, *ink);
        }
    });
    const auto on_one_line = [](const engine::Rect& a, const engine::Rect& b) {
        return a.bottom() < b.top() && b.bottom() < a.top();
    };
    const auto apart = [](const engine::Rect& a, const engine::Rect& b, float margin = MARGIN) {
        return a.right() + margin <= b.left() || b.right() + margin <= a.left();
    };
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const auto& [owner, plate] = plates[i];
        for (std::size_t j = i + 1; j < plates.size(); ++j) {
            if (on_one_line(plate, plates[j].second) && !apart(plate, plates[j].second))
                report(what, {"the plates " + describe(plate) + " and " + describe(plates[j].second) + " come within " +
                              margin_text() + " of each other"});
        }
        for (const auto& [label, glyph] : glyphs) {
            const float margin = label == owner ? own_plate_margin(*label) : MARGIN;
            if (!plate.contains(glyph.centre()) && on_one_line(plate, glyph) && !apart(plate, glyph, margin))
                report(what, {"a glyph of \"" + label->text() + "\" " + describe(glyph) + " comes within " +
                              margin_text() + " of the plate " + describe(plate)});
        }
    }
}

// Every text under `root` fits, and there is a text to judge: a frame search that finds nothing passes no case.
void expect_fit(engine::Node* root, const std::string& what, Frames frames = Frames::FOR_EVERY_TEXT) {
    const Verdict verdict = judge(root, frames);
    report(what, verdict.faults);
    EXPECT_GT(verdict.judged, 0) << what << ": no text was held against a frame";
    expect_plates_apart(root, what);
}

// The bubbles are hidden, or faded out, until they are needed.
void expect_bubbles_fit(engine::Node* root) {
    for (GuidePointer* bubble : all_of<GuidePointer>(root)) {
        const bool was_visible = bubble->is_visible();
        const int was_opacity = bubble->opacity();
        bubble->set_visible(true);
        bubble->set_opacity(FULL_OPACITY);
        expect_fit(bubble, "bubble");
        bubble->set_opacity(was_opacity);
        bubble->set_visible(was_visible);
    }
}

constexpr int NO_TITLE = -1;
const std::string SOME_DAY = "2026-12-29";
const std::string SOME_CODE = "K7Q2M9X4";

struct BoxCase {
    InfoBoxType kind;
    int title = TXT_MESSAGE;
    std::vector<std::string> texts;  // one box for each; none: one box without a text
};

std::vector<std::string> texts_of(std::initializer_list<int> indexes) {
    std::vector<std::string> texts;
    for (const int index : indexes) texts.emplace_back(g_lang_txt[index]);
    return texts;
}

// Each kind of box with every text that the game gives it, put together as the game puts it.
std::vector<BoxCase> every_box() {
    std::vector<std::string> messages = texts_of(
        {TXT_SERVER_SYNC_FAILED, TXT_RESOLUTION_WARNING, TXT_MUST_AGREE_POLICY, TXT_NOT_ENOUGH_GEMS,
         TXT_NOT_ENOUGH_GOLD, TXT_CURE_ALL_NOT_ENOUGH_GOLD, TXT_TASK_ADDRESS_FAILED, TXT_CLOUD_UPLOAD_SUCCESS});
    messages.push_back(format_text("%s%s%s", g_lang_txt[TXT_TOWER_LOCKED], g_cur_lang == LANG_JP ? "" : ",",
                                   g_lang_txt[TXT_TOWER_INFO]));
    for (const int locked : {TXT_HARD_LOCKED, TXT_HELL_LOCKED}) {
        messages.push_back(format_text("%s%s%d,%s", g_lang_txt[TXT_STAGE_REWARD_GEM],
                                       g_cur_lang == LANG_EN ? " x " : "x", 100, g_lang_txt[locked]));
    }
    // A leader's newest save set aside, with the longest names that its saves can be kept under.
    messages.push_back(set_aside_save_notice(
        {.slot = 0, .first = 1, .newest_set_aside = true, .kept_as = {"/data/qzrsa101.damaged12"}}));
    messages.push_back(set_aside_save_notice(
        {.first = 1, .newest_set_aside = true, .kept_as = {"/data/qzrsa101.damaged12", "/data/qzrsa100.damaged12"}}));
    std::vector<std::string> tips;
    tips.reserve(g_strategy_tips.size());
    for (const strategy_tip& tip : g_strategy_tips) tips.emplace_back(tip.txt);
    std::vector<std::string> cloud_notices =
        texts_of({TXT_ACCOUNT_NETWORK_ERROR, TXT_ACCOUNT_BAD_REPLY, TXT_ACCOUNT_HAS_NO_ARCHIVE, TXT_CLOUD_ACCESS_FAILED,
                  TXT_CLOUD_BOUND_TO_OTHER, TXT_CLOUD_UPLOAD_FAILED, TXT_CLOUD_DOWNLOAD_FAILED,
                  TXT_CLOUD_ARCHIVE_TOO_NEW, TXT_CLOUD_NO_INVITE_CODE, TXT_CLOUD_NOT_CONNECTED});
    for (const int cooling : {TXT_CLOUD_UPLOAD_COOLING, TXT_CLOUD_DOWNLOAD_COOLING})
        cloud_notices.push_back(format_text("%s %s", g_lang_txt[cooling], SOME_DAY.c_str()));
    const std::vector<std::string> refusals =
        texts_of({TXT_HOW_OBTAIN_INFO, TXT_BATTLE_FULL_CANNOT_JOIN, TXT_CAMP_FULL_CANNOT_JOIN, TXT_NO_PLACE_FOR_UNIT,
                  TXT_BATTLE_UNITS_AT_MAX, TXT_CAMP_ONLY_AFTER_STAGE, TXT_NOT_ENOUGH_GEMS, TXT_NOT_ENOUGH_GOLD});

    std::vector<BoxCase> boxes{
        {INFOBOX_MESSAGE, TXT_MESSAGE, messages},
        {INFOBOX_MESSAGE, TXT_TIPS, tips},
        {INFOBOX_MESSAGE_EXIT, TXT_MESSAGE, cloud_notices},
        {INFOBOX_JUSTSHOW, TXT_MESSAGE, refusals},
        {INFOBOX_JUSTSHOW_WHITE, TXT_MESSAGE, texts_of({TXT_LEVEL_UP_SUCCESS})},
        {INFOBOX_JUSTSHOW_BLACK, TXT_MESSAGE, texts_of({TXT_LEVEL_UP_FAIL})},
        {INFOBOX_SHOW_AND_EXIT_GAME, TXT_MESSAGE, texts_of({TXT_UPDATE_INFO_FAILED})},
        {INFOBOX_DELHERO, TXT_MESSAGE, texts_of({TXT_ASK_DELETE_HERO})},
        {INFOBOX_PASS_ALL_ACTS_REWARD, TXT_MESSAGE, {}},
        {INFOBOX_ALREADY_HAVE_EQ, TXT_MESSAGE, texts_of({TXT_ASK_REPLACE_EQUIPMENT})},
        {INFOBOX_UPLEVELHERO, TXT_MESSAGE, {format_text("%s%d", g_lang_txt[TXT_INCREASE_LEVEL_BY], 10)}},
        {INFOBOX_REFRESHATTRIBUTE_HIGH, TXT_MESSAGE, texts_of({TXT_ASK_REFRESH_EXTRA_ATTR})},
        {INFOBOX_REFRESHATTRIBUTE_LOW, TXT_MESSAGE, texts_of({TXT_ASK_REFRESH_EXTRA_ATTR})},
        {INFOBOX_CUREALL, TXT_MESSAGE, texts_of({TXT_ASK_CURE_ALL})},
        {INFOBOX_BUYEQSUCCESS, TXT_MESSAGE, texts_of({TXT_BUY_EQUIPMENT_SUCCESS})},
        {INFOBOX_GETDAILYGEM, TXT_REWARD, texts_of({TXT_LOGIN_GEM})},
        {INFOBOX_ABOUT, NO_TITLE, {}},
        {INFOBOX_UPDATE, TXT_GAME_UPDATE, {""}},
        {INFOBOX_FIRST_POLICY, TXT_USER_AGREEMENT, {}},
        {INFOBOX_START_REFUSED, TXT_MESSAGE, texts_of({TXT_GAME_TERMINATED, TXT_STARTED_TOO_OFTEN, TXT_NO_DEVICE_ID})},
        {INFOBOX_OLD_VERSION_SAVEFILE,
         TXT_MESSAGE,
         {std::string(g_lang_txt[TXT_OLD_SAVE_FOUND]) + "service@example.org"}},
        {INFOBOX_CLOUD_ON_PROCESS, NO_TITLE, {}},
        {INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_MESSAGE,
         texts_of({TXT_CLOUD_DOWNLOAD_FAILED, TXT_CLOUD_DOWNLOAD_UNCHANGED, TXT_CLOUD_DOWNLOAD_BAD_REPLY,
                   TXT_CLOUD_DOWNLOAD_BAD_DATA, TXT_CLOUD_DOWNLOAD_NETWORK_ERROR, TXT_CLOUD_DOWNLOAD_SUCCESS})},
        {INFOBOX_CLOUD_MAINPAD, TXT_CLOUD_ARCHIVE, {}},
        {INFOBOX_CLOUD_CONFIRM, TXT_IMPORTANT_NOTE, texts_of({TXT_CLOUD_UPLOAD_WARNING, TXT_CLOUD_DOWNLOAD_WARNING})},
        {INFOBOX_CLOUD_SNAPSHOT, TXT_MESSAGE, {SOME_DAY}},
        {INFOBOX_BAN_GAME, TXT_MESSAGE, texts_of({TXT_DEVICE_BANNED, TXT_GAME_BANNED})},
        {INFOBOX_BAN_CLOUD_ACCOUNT,
         TXT_MESSAGE,
         {format_text("%s,%s:%s", g_lang_txt[TXT_ACCOUNT_BANNED], g_lang_txt[TXT_USER_ID], SOME_CODE.c_str())}},
        {INFOBOX_WECHAT_AUTH_LOGIN, TXT_AUTHORIZATION, texts_of({TXT_WECHAT_BIND_NEEDED})},
        {INFOBOX_AUTH_ON_PROCESS, NO_TITLE, {}},
        {INFOBOX_FREQUENTLY_START, TXT_MESSAGE, texts_of({TXT_RESTART_LOOP_WARNING})},
        {INFOBOX_STRATEGY_TIP, TXT_MESSAGE, texts_of({TXT_TIP_HARD_STAGE})},
        {INFOBOX_LOGOUT_STEP1, TXT_MESSAGE, texts_of({TXT_TERMINATE_WARNING})},
        {INFOBOX_LOGOUT_STEP2,
         TXT_MESSAGE,
         {format_text("%s,%s", g_lang_txt[TXT_SECOND_CONFIRMATION], g_lang_txt[TXT_TERMINATE_WARNING])}},
        {INFOBOX_LOGOUT_STEP3, TXT_MESSAGE, texts_of({TXT_TERMINATE_SUCCESS})},
        {INFOBOX_TASK_VISIT_GO, TXT_MESSAGE, texts_of({TXT_VISIT_TASK_INFO})},
        {INFOBOX_GET_TASK_ADDR_ON_PROCESS, NO_TITLE, {}},
    };
    if (g_cur_lang == LANG_CH) {
        const std::vector<BoxCase> real_name{
            {INFOBOX_MESSAGE, TXT_MESSAGE,
             texts_of({TXT_FCM_SWITCH_USER, TXT_FCM_FIELD_EMPTY, TXT_FCM_ID_BAD_LENGTH, TXT_FCM_ID_BAD_CHARACTER,
                       TXT_FCM_ID_BAD_BIRTH_DATE})},
            {INFOBOX_NATIVE_FCM_USR_REG, TXT_FCM_TITLE, texts_of({TXT_FCM_REQUEST})},
            {INFOBOX_NATIVE_FCM_INPUTBOX, TXT_FCM_TITLE, {}},
            {INFOBOX_NATIVE_FCM_DO_NOT_SERVE, TXT_FCM_MINOR_TITLE, texts_of({TXT_FCM_MINORS_NOT_SERVED})},
            {INFOBOX_TAP_FCM_USR_REG_ANDROID,
             TXT_FCM_TITLE,
             {std::string(g_lang_txt[TXT_FCM_REQUEST]) + g_lang_txt[TXT_FCM_PLATFORM_REQUEST]}},
        };
        boxes.insert(boxes.end(), real_name.begin(), real_name.end());
    }
    return boxes;
}

void expect_buttons_fit(engine::Node* root, const std::string& what) {
    int judged = 0;
    for (engine::Sprite* button : harness::find_all<engine::Sprite>(root)) {
        if (!dynamic_cast<IMGButton*>(button) && !dynamic_cast<engine::MenuItem*>(button)) continue;
        const Verdict verdict = judge(button, Frames::FOR_EVERY_TEXT);
        report(what, verdict.faults);
        judged += verdict.judged;
    }
    EXPECT_GT(judged, 0) << what << ": no text on a button was held against its picture";
}

// What `show` adds to `root` is a box.
void expect_fit_when_shown(engine::Node* root, const std::function<void()>& show, const std::string& what) {
    const std::vector<engine::Node*> before(root->children().begin(), root->children().end());
    show();
    int shown = 0;
    for (engine::Node* part : root->children()) {
        if (std::ranges::find(before, part) != before.end()) continue;
        expect_fit(part, what);
        ++shown;
    }
    EXPECT_GT(shown, 0) << what << " was not shown";
}

void expect_toasts_fit(engine::Node* root) {
    const std::vector<Toast*> toasts = all_of<Toast>(root);
    EXPECT_FALSE(toasts.empty()) << "no toast is shown";
    for (Toast* toast : toasts) expect_fit(toast, "toast");
}

// The pads' own texts, which no picture frames.
void expect_no_line_begins_with_a_blank(engine::Node* root, const std::string& what) {
    for (const engine::Label* label : harness::find_all<engine::Label>(root)) {
        if (begins_a_line_with_a_blank(*label))
            report(what, {"\"" + label->text() + "\" has a line that begins with a blank"});
    }
}

struct Shape {
    const char* name;
    engine::Size size;
};

// The wide screen and the squarer one, whose layouts differ.
constexpr std::array SHAPES{Shape{"1386x640", {1386, 640}}, Shape{"1024x768", {1024, 768}}};

// The whole game in one language, once per test.
struct TextsFit : testing::TestWithParam<std::tuple<int, Shape>> {
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        if (g_cur_lang == LANG_CH) {
            ASSERT_NO_FATAL_FAILURE(register_real_name());
        }
        ASSERT_TRUE(harness::start_new_game());
        set_purse(RICH, RICH);
    }

    // The simplified Chinese game asks for a real name before the first start.
    static void register_real_name() {
        g_sc_first->b_fn();
        harness::run_for(0.3f);
        harness::press(BUTTON_BOX_LOGIN_OPENREALNAME);
        harness::run_for(0.3f);
        for (const auto& [box, text] : {std::pair{get_person_name_edit_box(), "张三"},
                                        std::pair{get_person_id_edit_box(), "11010119900101001X"}}) {
            harness::tap(box);
            engine::TextField::attached()->insert(text);
        }
        harness::press(BUTTON_BOX_SUBMIT_PERSON_ID);
        harness::run_for(0.3f);
        ASSERT_EQ(get_top_infobox(), nullptr);
    }

    harness::Game game{{.lang = std::get<0>(GetParam()), .screen = std::get<1>(GetParam()).size, .data_dir = {}}};
};

TEST_P(TextsFit, InEveryBox) {
    go_to(SC_FIRST);
    for (const BoxCase& box : every_box()) {
        const char* title = box.title == NO_TITLE ? nullptr : g_lang_txt[box.title];
        const auto show = [&](const char* text) {
            infobox_show(box.kind, get_cur_sc(), title, text);
            harness::run_for(0.1f);  // the box swells to its size
            expect_fit(get_top_infobox(), "box " + std::to_string(box.kind));
            del_all_infobox();
        };
        if (box.texts.empty()) show(nullptr);
        for (const std::string& text : box.texts) show(text.c_str());
    }
}

// The magic-find bubble begins with the rates, which grow with every hero dismissed.
TEST_P(TextsFit, InEveryBubble) {
    g_mf_rate = 45;
    g_extra_mf_rate = 30;
    for (engine::Node* root :
         std::initializer_list<engine::Node*>{g_sc_first, g_sc_choosehero, g_act_show, g_sc_actselect, g_sc_cardslot,
                                              g_sc_purchase, g_sc_task, g_game, g_card_infopad.get()}) {
        for (GemBanner* banner : all_of<GemBanner>(root)) banner->update(0);
        expect_bubbles_fit(root);
    }
}

// What a screen shows outside its lists, texts and their plates, keeps a margin from the window's edges. What lies
// wholly outside the window is not shown and not judged.
void expect_inside_the_window(engine::Node* root, const std::string& what) {
    const engine::Rect window = visible_rect();
    const auto check = [&](const std::string& thing, const engine::Rect& box, float below) {
        const bool shown = box.right() > window.left() && box.left() < window.right() && box.top() > window.bottom() &&
                           box.bottom() < window.top();
        if (shown && !inside(box, window, MARGIN, below))
            report(what, {thing + " " + describe(box) + " comes within " + margin_text() + " of the window's edge " +
                          describe(window)});
    };
    const std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
        if (!node->is_visible() || dynamic_cast<engine::TableView*>(node)) return;
        if (const auto* label = dynamic_cast<engine::Label*>(node)) {
            if (label->opacity() == 0) return;
            if (const std::optional<engine::Rect> ink = ink_of(*label))
                check("\"" + label->text() + "\"", *ink, margin_below(*label));
            for (const engine::Sprite* plate : plates_of(*label))
                check("the plate of \"" + label->text() + "\"", world_box(*plate), margin_below(*label));
            return;
        }
        for (engine::Node* child : node->children()) visit(child);
    };
    visit(root);
}

// A list makes the cells in view only, so it is scrolled through a stretch at a time; what it shows is judged too.
void expect_fit_in_scene(const std::string& what) {
    constexpr int MAX_STRETCHES = 100;
    engine::Node* scene = engine::director().running_scene();
    expect_fit(scene, what, Frames::WHERE_FOUND);
    expect_inside_the_window(scene, what);
    for (engine::TableView* list : harness::find_all<engine::TableView>()) {
        const engine::Vec2 start = list->content_offset();
        const float stretch = std::min(list->width(), list->height());
        int texts = 0;
        int judged = 0;
        for (int count = 0; count <= MAX_STRETCHES; ++count) {
            // A row takes the first coordinate and a column the second.
            const float scrolled = stretch * static_cast<float>(count);
            list->set_content_offset(start + engine::Vec2{-scrolled, scrolled});
            if (harness::find_all<engine::TableCell>(list).empty()) break;
            const Verdict verdict = judge(list, Frames::WHERE_FOUND);
            report(what, verdict.faults);
            texts += verdict.texts;
            judged += verdict.judged;
        }
        list->set_content_offset(start);
        // A list of pictures alone, such as the region map, has nothing to judge.
        if (texts > 0) {
            EXPECT_GT(judged, 0) << what << ": no text in a list was held against a frame";
        }
    }
}

TEST_P(TextsFit, InEveryScene) {
    for (const SceneId id : {SC_FIRST, SC_CHOOSEHERO, SC_ACT_SHOW, SC_ACTSELECT, SC_THECARDSLOT, SC_TASK}) {
        go_to(id);
        expect_fit_in_scene("scene " + std::to_string(id));
    }
    for (const ShopStyle style : {SHOP_STYLE_ITEM, SHOP_STYLE_EQ, SHOP_STYLE_GEM}) {
        if (style == SHOP_STYLE_EQ) set_focus(get_cur_hero_from_slot());  // whose equipment is for sale
        g_shop_style = style;
        go_to(SC_PURCHASE);
        expect_fit_in_scene("shop " + std::to_string(style));
    }
}

// The equipment's small print stands on a strip of its own, which frames it. The English texts are given with their
// place, size and line step, and their second lines come within the margin of the strip's foot.
void expect_equipment_print_fits(engine::Node* pad, const std::string& what) {
    if (g_cur_lang == LANG_EN) return;
    int judged = 0;
    for (engine::Sprite* strip : harness::find_all<engine::Sprite>(pad)) {
        if (strip->frame() != engine::find_frame("txtbar2.png")) continue;
        const Verdict verdict = judge(strip, Frames::FOR_EVERY_TEXT);
        report(what, verdict.faults);
        judged += verdict.judged;
    }
    EXPECT_GT(judged, 0) << what << ": the equipment's small print was not held against its strip";
}

// The lock on a disabled button keeps clear of the button's words. The cover's shade is translucent, its lock opaque.
void expect_clear_of_the_locks(engine::Node* pad, const std::string& what) {
    constexpr int LOCK_ALPHA = 192;
    int judged = 0;
    for (engine::Sprite* lock : harness::find_all<engine::Sprite>(pad)) {
        if (lock->frame() != engine::find_frame("cannotuse.png")) continue;
        const std::optional<engine::Rect> drawn = ink_of(*lock, LOCK_ALPHA);
        if (!drawn) continue;
        for (engine::Node* node : lock->parent()->children()) {
            const auto* label = dynamic_cast<engine::Label*>(node);
            const std::optional<engine::Rect> ink = label && label->is_visible() ? ink_of(*label) : std::nullopt;
            if (!ink) continue;
            ++judged;
            const engine::Rect lock_box = *drawn;
            if (ink->right() + MARGIN > lock_box.left() && lock_box.right() + MARGIN > ink->left() &&
                ink->top() + MARGIN > lock_box.bottom() && lock_box.top() + MARGIN > ink->bottom())
                report(what, {"\"" + label->text() + "\" " + describe(*ink) + " comes within " + margin_text() +
                              " of its lock " + describe(lock_box)});
        }
    }
    EXPECT_GT(judged, 0) << what << ": no lock was found beside words";
}

// The pad shows each unit type in its own words, and so does the upgrade pad with its two variants. The pads are
// pieced together from strips, which frame no text of their own but the equipment's small print; their buttons and
// bubbles do.
TEST_P(TextsFit, OnEveryUnitPad) {
    go_to(SC_THECARDSLOT);
    // The leader in battle cannot rest, and is short of the levels of both variants.
    open_pad(get_cur_hero_from_slot());
    expect_clear_of_the_locks(g_card_infopad.get(), "pad of the leader");
    harness::press(BUTTON_INFOPAD_UPGRADEHERO);
    harness::run_for(1);
    expect_clear_of_the_locks(g_upgrade_pad.get(), "upgrade pad of the leader");
    upgrade_pad_hide();
    r_infopad_hide();
    for (const ROLE_INFO& type : r_info) {
        if (type.type == R_TYPE_NONE) continue;
        Rock* unit = enlist(type.type, 100);
        ASSERT_NE(unit, nullptr) << type.type;
        open_pad(unit);
        const std::string name = std::to_string(type.type);
        expect_buttons_fit(g_card_infopad.get(), "pad of type " + name);
        expect_equipment_print_fits(g_card_infopad.get(), "pad of type " + name);
        expect_no_line_begins_with_a_blank(g_card_infopad.get(), "pad of type " + name);
        expect_bubbles_fit(g_card_infopad.get());
        if (harness::find_button(BUTTON_INFOPAD_UPGRADEHERO)) {
            harness::press(BUTTON_INFOPAD_UPGRADEHERO);
            harness::run_for(1);  // the title unrolls
            expect_buttons_fit(g_upgrade_pad.get(), "upgrade pad of type " + name);
            expect_no_line_begins_with_a_blank(g_upgrade_pad.get(), "upgrade pad of type " + name);
            expect_bubbles_fit(g_upgrade_pad.get());
            upgrade_pad_hide();
        }
        r_infopad_hide();
        unit->del();
    }
}

// Each item's description on the leader's pad, and the note that stands there without one.
TEST_P(TextsFit, OnTheEquipmentStrip) {
    go_to(SC_THECARDSLOT);
    Rock* leader = get_cur_hero_from_slot();
    const int worn = leader->eq_type;
    for (int eq = EQ_NO; eq < EQ_COUNT; ++eq) {
        leader->eq_type = eq;
        open_pad(leader);
        expect_equipment_print_fits(g_card_infopad.get(), "equipment " + std::to_string(eq));
        r_infopad_hide();
    }
    leader->eq_type = worn;
}

// The boxes of the main menu and the shop that are not InfoBoxes, and the main menu's toasts.
TEST_P(TextsFit, InTheOtherBoxes) {
    go_to(SC_FIRST);
    expect_fit_when_shown(
        g_sc_first, [] { sc_firstbox_show(g_sc_first, SC_FIRST_BOX_REVIEW); }, "review box");
    if (g_cur_lang == LANG_CH) {
        sc_show_toast_double_txt(g_lang_txt[TXT_FCM_REGISTERED_1], g_lang_txt[TXT_FCM_REGISTERED_2]);
        expect_toasts_fit(g_sc_first);
        harness::run_for(3);  // the second line gives way to the first
        expect_toasts_fit(g_sc_first);
        sc_show_toast_single_txt(format_text("%s...", g_lang_txt[TXT_FCM_OPENING]).c_str());
        expect_toasts_fit(g_sc_first);
    }

    go_to(SC_PURCHASE);
    invitecode_inputbox_show(g_sc_purchase);
    for (const InviteCodeStat stat :
         {INVITECODE_STAT_INPUT, INVITECODE_STAT_SHOW_BLOCK, INVITECODE_STAT_GET_RESPONSE}) {
        g_invitecode_inputbox->invitecode_box_set_stat(stat);
        expect_fit(g_invitecode_inputbox.get(), "invitation box");
    }
    invitecode_inputbox_hide();
}

// On a task's tile the words and the amount of a reward line stand either side of its gem, clear of it. An icon is
// held a little nearer than a frame's edge: on the goblin and tower tiles the amount's place leaves it under a point
// from its gem.
TEST_P(TextsFit, BesideTheGemsOfTheTasks) {
    constexpr float ICON_MARGIN = 0.75f;
    go_to(SC_TASK);
    int judged = 0;
    for (engine::Sprite* gem : harness::find_all<engine::Sprite>(g_sc_task)) {
        if (gem->frame() != engine::find_frame("gem.png")) continue;
        const std::optional<engine::Rect> drawn = ink_of(*gem);
        ASSERT_TRUE(drawn);
        for (engine::Node* node : gem->parent()->children()) {
            const auto* label = dynamic_cast<engine::Label*>(node);
            const std::optional<engine::Rect> ink = label ? ink_of(*label) : std::nullopt;
            if (!ink || ink->bottom() >= drawn->top() || drawn->bottom() >= ink->top()) continue;
            ++judged;
            if (ink->right() + ICON_MARGIN > drawn->left() && drawn->right() + ICON_MARGIN > ink->left())
                report("task tile", {"\"" + label->text() + "\" " + describe(*ink) + " comes within " +
                                     std::to_string(ICON_MARGIN) + " of its gem " + describe(*drawn)});
        }
    }
    EXPECT_GT(judged, 0) << "no reward line was found";
}

// Before an act, after a win and after a loss; before an act the lower strip names the leader who must survive.
TEST_P(TextsFit, InEveryActBox) {
    go_to(SC_ACTSELECT);
    for (const int style : {ACTINFOBOX_CONDITION, ACTINFOBOX_RESULT, ACTINFOBOX_GAMEOVER}) {
        ActInfobox* box = get_cur_sc()->add_child(ActInfobox::actinfobox_create(style));
        const std::string what = "act box " + std::to_string(style);
        if (style == ACTINFOBOX_CONDITION) {
            const int region = g_cur_region;
            for (const int leader : {R_TYPE_HERO1, R_TYPE_HERO2, R_TYPE_HERO3, R_TYPE_HERO4, R_TYPE_HERO5}) {
                set_current_hero_type(leader);
                for (const int shown : {region, static_cast<int>(ACT_REGION_TOWER)}) {
                    g_cur_region = shown;
                    box->reset_infobox_condition();
                    expect_fit(box, what);
                }
            }
            g_cur_region = region;
            set_current_hero_type(R_TYPE_HERO1);
        } else if (style == ACTINFOBOX_RESULT) {
            box->reset_infobox_result_param();
            expect_fit(box, what);
        } else {
            for (const int offer : {0, 1}) {
                box->set_infobox_gameover_style(offer);
                expect_fit(box, what);
            }
        }
        box->remove_from_parent();
    }
}

// The battle with its buttons, which carry no text, its menu, its questions and the strip that offers a tip.
TEST_P(TextsFit, InTheBattle) {
    ASSERT_TRUE(harness::enter_act(TUTORIAL_ACT));
    g_game->show_strategy_tips(0);
    expect_fit(g_game, "battle", Frames::WHERE_FOUND);
    g_game->clear_strategy_tips();

    open_bigmenu();
    expect_fit(bigmenu_node.get(), "battle menu", Frames::WHERE_FOUND);  // its lines of advice stand on the screen
    close_bigmenu();
    for (const int question : {MSGBOX_MAINMENU, MSGBOX_RESTART, MSGBOX_REVIVE}) {
        msgbox_show(g_game, question);
        expect_fit(sc_battle_msgbox_node.get(), "battle question " + std::to_string(question));
        sc_battle_msgbox_node->remove_from_parent(false);
    }
    expect_fit_when_shown(
        g_game, [] { show_msgbox_d(MSGBOX_D_REFILL_GEMS, g_game); }, "gem refill question");
    del_all_msgbox_d();
    sc_show_toast_single_txt(g_lang_txt[TXT_USE_AFTER_BATTLE]);
    expect_toasts_fit(g_game);
}

INSTANTIATE_TEST_SUITE_P(, TextsFit,
                         testing::Combine(testing::Values(LANG_EN, LANG_CH, LANG_JP, LANG_CHT, LANG_KO),
                                          testing::ValuesIn(SHAPES)),
                         [](const auto& test) {
                             return std::string(LANG_CODES[std::get<0>(test.param)]) + "_" +
                                    std::get<1>(test.param).name;
                         });

}  // namespace
