/*
 * Turns a drawing file into finished SVG frames. read_frames composes the frames of the file
 * first, then lets admit_guests fill in the guests of each. Composing binds attributes to
 * variables, gathers the stylesheets and hands both to a Composer, which copies the drawing while
 * it works out the formulas and notes the ids referred to. Only after that copying does it fetch
 * the noted parts from the kit. Kits are chained from folder to album to drawing, and the outer
 * ones must stay alive while an inner one is in use.
 */
#include "drawing.h"

#include <cmath>
#include <set>
#include <sstream>
#include <string_view>

#include "error.h"
#include "formula.h"
#include "guest.h"

namespace baker {
namespace {

using pugi::xml_attribute;
using pugi::xml_node;

// Depth is counted rather than names remembered, so a template may stamp itself as long as an `if`
// ends the recursion within this many levels.
constexpr int MAX_TEMPLATE_DEPTH = 32;

// A null node has an empty name, so it matches no element name and needs no check of its own.
bool is(xml_node node, std::string_view name) { return node.name() == name; }

// Appending alone would leave two attributes of the same name, so the old one goes first.
void set_attribute(xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

// Each attribute becomes a variable; its formulas see only the variables of `scope`.
void bind_attributes(Variables& variables, xml_node node, const Variables& scope) {
    for (const xml_attribute attribute : node.attributes()) {
        variables[attribute.name()] = substitute(attribute.value(), scope);
    }
}

// Builds the SVG of one frame. It takes in only the parts that the frame uses, so that a change to a kit rebakes
// no more than it must.
class Composer {
public:
    Composer(const Kit& kit, const Variables& variables) : kit_(kit), variables_(variables) {}

    std::string compose(xml_node drawing, const std::string& style) {
        pugi::xml_document document;
        xml_node svg = document.append_child("svg");
        set_attribute(svg, "xmlns", "http://www.w3.org/2000/svg");
        const auto view_box = variables_.find("viewBox");
        // A viewBox on the drawing or its frame wins; otherwise one unit is one pixel.
        set_attribute(svg, "viewBox",
                      view_box != variables_.end() ? view_box->second : substitute("0 0 {w} {h}", variables_));
        svg.append_child("style").text() = style.c_str();
        note_references(style);
        // Placed ahead of the drawing but filled last, when it is known which parts the copied
        // elements refer to.
        const xml_node defs = svg.append_child("defs");
        for (const xml_node child : drawing.children()) {
            // Definitions are not copied from here: a part gets in only through splice_parts, when
            // something refers to it.
            if (!is(child, "frame") && !is(child, "defs") && !is(child, "style")) copy(child, svg, variables_);
        }
        splice_parts(defs);

        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return std::move(text).str();
    }

private:
    void splice_parts(xml_node defs) {
        while (!wanted_.empty()) {
            // The id leaves the set before its part is copied, since that copy may add further ids
            // to the same set. The loop ends when no part asks for another.
            const std::string id = wanted_.extract(wanted_.begin()).value();
            // Covers ids within the drawing itself as well as parts already spliced in, and so
            // ends a cycle of parts that refer to each other.
            if (present_.contains(id)) continue;
            const xml_node part = kit_.part(id);
            // The renderer would draw nothing and say nothing.
            if (!part) throw Error("#" + id + " is not defined");
            copy(part, defs, variables_);
        }
    }

    void note_references(std::string_view text) {
        constexpr std::string_view OPENING = "url(";
        for (std::size_t at = text.find(OPENING); at != text.npos; at = text.find(OPENING)) {
            text.remove_prefix(at + OPENING.size());
            // "fill:url(#fade)" passes on "#fade". Quotes inside the brackets are not stripped, so
            // a quoted reference is refused by note_reference.
            note_reference(text.substr(0, text.find(')')));
        }
    }

    void note_reference(std::string_view target) {
        if (!target.starts_with('#')) throw Error("\"" + std::string(target) + "\" is not of the form #id");
        wanted_.emplace(target.substr(1));
    }

    void copy(xml_node node, xml_node parent, const Variables& variables) {
        if (node.type() != pugi::node_element) {
            parent.append_child(pugi::node_pcdata).set_value(substitute(node.value(), variables).c_str());
        } else if (const xml_attribute repeat = node.attribute("repeat")) {
            Variables inner = variables;
            // The count is worked out with the outer variables, so it can't depend on the new `i`,
            // though it may use the `i` of an enclosing repeat. A count of 2.5 gives copies 0, 1
            // and 2; zero or less gives none.
            for (int i = 0; i < evaluate(repeat.value(), variables); ++i) {
                inner["i"] = std::to_string(i);
                copy_element(node, parent, inner);
            }
        } else {
            copy_element(node, parent, variables);
        }
    }

    void copy_element(xml_node node, xml_node parent, const Variables& variables) {
        const xml_attribute condition = node.attribute("if");
        // Tested for each copy of a repeat, with its own `i`, so a condition can leave out single
        // copies.
        if (condition && evaluate(condition.value(), variables) == 0) return;

        xml_node element = parent.append_child(node.name());
        for (const xml_attribute attribute : node.attributes()) {
            const std::string value = substitute(attribute.value(), variables);
            element.append_attribute(attribute.name()) = value.c_str();
            note_references(value);
        }
        if (const xml_attribute id = element.attribute("id")) present_.insert(id.value());
        if (const xml_attribute href = element.attribute("href")) {
            // Copied as text, and looked up in the kit before it is noted: a template is drawn in
            // place and must not end up in defs as well.
            const std::string target = href.value();
            const xml_node part = target.starts_with('#') ? kit_.part(target.substr(1)) : xml_node();
            if (is(part, "template")) return stamp(part, element, variables);
            note_reference(target);
        }
        // Not reached for a template: what stands inside its <use> is dropped.
        for (const xml_node child : node.children()) copy(child, element, variables);
    }

    // Turns a <use> into a group that holds the template, drawn with the use's attributes as variables.
    void stamp(xml_node pattern, xml_node use, const Variables& variables) {
        if (++depth_ > MAX_TEMPLATE_DEPTH) throw Error(required_attribute(use, "href") + " contains itself");
        Variables inner = variables;
        // The use's attributes go in before the defaults, so that a default may build on them, or
        // on a default listed before it.
        bind_attributes(inner, use, variables);
        for (const xml_attribute fallback : pattern.attributes()) {
            // A default also hides a variable of the same name from outside: with size="10" on the
            // template and size 20 around it, a use without a size draws with 10.
            if (!use.attribute(fallback.name())) inner[fallback.name()] = substitute(fallback.value(), inner);
        }
        use.set_name("g");
        use.remove_attribute("href");
        // The shift is written last and so acts first on the content: rotate(45) with x="3"
        // becomes "rotate(45) translate(3 0)".
        set_attribute(use, "transform",
                      std::string(use.attribute("transform").value()) + " translate(" +
                          use.attribute("x").as_string("0") + " " + use.attribute("y").as_string("0") + ")");
        for (const xml_node child : pattern.children()) copy(child, use, inner);
        --depth_;
    }

    const Kit& kit_;
    const Variables& variables_;
    // Ids referred to whose parts have not been dealt with yet. Being sorted, they give the same
    // output order on each run.
    std::set<std::string> wanted_;
    // Ids that the output already contains.
    std::set<std::string> present_;
    int depth_ = 0;
};

int pixel_count(const char* dimension, const Variables& variables) {
    // The name of the dimension is itself the formula, so a missing width fails as an unknown
    // variable. Zero and 64.5 are refused too.
    const double value = evaluate(dimension, variables);
    if (value < 1 || value != std::floor(value)) throw Error(std::string(dimension) + " is not a whole number");
    return static_cast<int>(value);
}

// `variant` is one of the drawing's <frame> elements, or empty.
Frame compose_frame(const std::string& name, xml_node drawing, xml_node variant, const Kit& kit) {
    Variables variables;
    // With an empty scope, the drawing's own attributes can't refer to one another.
    bind_attributes(variables, drawing, {});
    // The copy keeps the scope still while `variables` changes. With width="64" on the drawing, a
    // frame with width="{width*2}" and height="{width}" comes out 128 by 64, whatever the order of
    // its attributes.
    bind_attributes(variables, variant, Variables(variables));

    Frame frame;
    frame.name = name + ".png";
    frame.width = pixel_count("width", variables);
    frame.height = pixel_count("height", variables);
    // Set after the attributes, so `w` and `h` are the checked pixel size even if an attribute has
    // one of those names.
    variables["w"] = std::to_string(frame.width);
    variables["h"] = std::to_string(frame.height);

    // From general to particular, because in CSS the later of two equally specific rules wins:
    // base, the drawing's sheets, the frame's sheets, the frame's own text.
    std::string style = kit.base_style();
    for (const xml_node styled : {drawing, variant}) {
        for (const std::string& sheet : split_words(styled.attribute("styles").value())) style += kit.stylesheet(sheet);
    }
    style += variant.text().get();
    frame.svg = Composer(kit, variables).compose(drawing, style);
    return frame;
}

void add_frames(std::vector<Frame>& frames, xml_node drawing, const std::string& own_name, const Kit& outer) {
    // A kit for this drawing alone, so its definitions stay unseen by the other drawings of an
    // album.
    Kit kit(&outer);
    kit.add_definitions(drawing);
    const auto add = [&](const std::string& name, xml_node variant) {
        if (name.empty()) throw Error("a drawing has neither an id nor frames");
        frames.push_back(blaming(name, [&] { return compose_frame(name, drawing, variant, kit); }));
    };
    if (!drawing.child("frame")) add(own_name, {});
    for (const xml_node variant : drawing.children("frame")) add(required_attribute(variant, "name"), variant);
}

std::vector<Frame> compose_frames(const fs::path& source, Kits& kits) {
    // The nodes below are mere handles into this document, which therefore has to live until the
    // frames are composed.
    const auto document = read_xml(source);
    const xml_node root = document->document_element();
    const Kit& folder_kit = kits.of_folder(fs::absolute(source).parent_path());

    std::vector<Frame> frames;
    blaming(source, [&] {
        // A lone drawing is named after its file, whereas those in an album go by their ids.
        if (!is(root, "album")) return add_frames(frames, root, source.stem(), folder_kit);
        Kit album_kit(&folder_kit);
        album_kit.add_definitions(root);
        for (const xml_node drawing : root.children("svg")) {
            add_frames(frames, drawing, drawing.attribute("id").value(), album_kit);
        }
    });
    // admit_guests resolves a guest's path against this, so it must be set before that call.
    for (Frame& frame : frames) frame.source = source;
    return frames;
}

}  // namespace

std::vector<Frame> read_frames(const fs::path& source, Kits& kits) {
    std::vector<Frame> frames = compose_frames(source, kits);
    // Guests are composed but their own guests are not filled in. That lets admit_guests refuse
    // nested ones, and keeps two files that name each other from recursing without end.
    const FrameReader read_guests = [&kits](const fs::path& other) { return compose_frames(other, kits); };
    for (Frame& frame : frames) blaming(source, [&] { admit_guests(frame, read_guests); });
    return frames;
}

}  // namespace baker
