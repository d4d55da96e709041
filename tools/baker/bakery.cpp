/*
 * Turns the entries of bake.xml into the game's pictures, sheets, fonts, sounds and copied files.
 * bake_assets plans every entry first and runs the jobs afterwards. A job asks the cache for its
 * result, under a key made from everything the planner counts as input, and passes the bytes to
 * deliver. That writes changed files and remembers each name, from which the last step works out
 * which old outputs to remove.
 */
#include "bakery.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "cache.h"
#include "error.h"
#include "font.h"
#include "jobs.h"
#include "render.h"
#include "sheet.h"
#include "sound.h"

namespace baker {
namespace {

using pugi::xml_node;

// Lists the files of the last bake, so that the next can remove those whose sources are gone, and no others.
constexpr const char* RECEIPT = ".baked";

// Line height and base have no default, and neither do the pattern and size of a face. The rest
// falls back to a neutral value: a face without narrowing or cell gets 1, one without tracking
// gets 0.
FontDesign read_font_design(xml_node font) {
    FontDesign design{.faces = {},
                      .density = font.attribute("density").as_int(2),
                      .line_height = std::stoi(required_attribute(font, "line")),
                      .base = std::stoi(required_attribute(font, "base")),
                      .outline = font.attribute("outline").as_double(),
                      .shadow = font.attribute("shadow").as_double(),
                      .ink = font.attribute("ink").as_double(1),
                      .margins = {}};
    for (const xml_node face : font.children("face")) {
        design.faces.push_back({.pattern = required_attribute(face, "pattern"),
                                .size = std::stod(required_attribute(face, "size")),
                                .weight = face.attribute("weight").as_double(),
                                .narrowing = face.attribute("narrowing").as_double(1),
                                .tracking = face.attribute("tracking").as_double(),
                                .cell = face.attribute("cell").as_double(1)});
    }
    for (const xml_node margin : font.children("margin")) {
        std::set<char32_t> letters;
        collect_characters(required_attribute(margin, "of"), letters);
        for (const char32_t letter : letters) {
            // Assigned by letter, so if two margin elements name the same letter, the later one
            // wins.
            design.margins[letter] = {margin.attribute("left").as_int(), margin.attribute("right").as_int()};
        }
    }
    return design;
}

// Reads the manifest into jobs, then runs them: first everything that stands alone, then the sheets, which find
// their frames in the cache.
class Bakery {
public:
    Bakery(const fs::path& sources, const fs::path& cache, const fs::path& output)
        : sources_(sources), output_(output), cache_(cache), kits_(sources) {}

    // Picks the planner by element name. An unknown name throws while planning, before any job has
    // run, so a misspelt entry leaves the output untouched.
    void plan(xml_node entry) {
        static const std::map<std::string, void (Bakery::*)(xml_node)> PLANNERS{{"sheet", &Bakery::plan_sheet},
                                                                                {"pictures", &Bakery::plan_pictures},
                                                                                {"font", &Bakery::plan_font},
                                                                                {"sounds", &Bakery::plan_sounds},
                                                                                {"copies", &Bakery::plan_copies}};
        const auto planner = PLANNERS.find(entry.name());
        if (planner == PLANNERS.end()) throw Error(std::string("bake.xml: unknown entry <") + entry.name() + ">");
        (this->*planner->second)(entry);
    }

    // The leftovers come last because they are judged by delivered_, which is complete only when
    // both lists are done. An exception from a job skips that step, so a failed bake removes
    // nothing.
    void run() {
        run_jobs(jobs_);
        run_jobs(sheet_jobs_);
        remove_leftovers();
    }

private:
    // Collects the frames of all folders in "from". Names must be unique within the entry, since
    // they become file names or sheet entries: if two drawings both yield coin.png, the error
    // names both sources.
    std::vector<Frame> frames_of(xml_node entry) {
        std::vector<Frame> frames;
        std::map<std::string, fs::path> origins;
        for (const std::string& folder : split_words(required_attribute(entry, "from"))) {
            for (const fs::path& source : files_under(sources_ / folder, ".svg")) {
                // Kit files give no frames of their own; read_frames gets them through kits_.
                if (Kits::holds(source)) continue;
                for (Frame& frame : read_frames(source, kits_)) {
                    if (const auto [first, fresh] = origins.emplace(frame.name, source); !fresh) {
                        throw Error(source.string() + ": " + frame.name + " is also in " + first->second.string());
                    }
                    frames.push_back(std::move(frame));
                }
            }
        }
        return frames;
    }

    // Only the drawing and its size count, not the name or the source. A renamed picture therefore
    // keeps its key, and equal drawings share one.
    static Key key_of(const Frame& frame) {
        return Key().add(frame.svg).add(std::to_string(frame.width)).add(std::to_string(frame.height));
    }

    fs::path fetch_frame(const Frame& frame) const {
        return cache_.fetch(key_of(frame), [&] { return encode_png(render_frame(frame)); });
    }

    void plan_pictures(xml_node entry) {
        const fs::path folder = entry.attribute("to").value();
        for (const Frame& frame : frames_of(entry)) {
            // The frame is captured by copy, because the job runs long after this loop and its
            // vector are gone. Without a "to" attribute the folder is empty and the picture lands
            // directly in the output directory.
            jobs_.push_back({frame.source, [=, this] { deliver(folder / frame.name, read_file(fetch_frame(frame))); }});
        }
    }

    void plan_sheet(xml_node entry) {
        const fs::path plist = required_attribute(entry, "to");
        const std::vector<Frame> frames = frames_of(entry);
        Key key;
        for (const Frame& frame : frames) {
            // The name goes in beside the frame's own key, because a renamed frame changes the
            // sheet although its picture stays the same.
            key.add(frame.name).add(key_of(frame).name());
            // Renders the frame in the first round and drops the path; the sheet job fetches it
            // again by the same key.
            jobs_.push_back({frame.source, [=, this] { fetch_frame(frame); }});
        }
        const auto bake = [=, this](const std::string& texture_name) {
            std::map<std::string, Image> images;
            for (const Frame& frame : frames) images[frame.name] = decode_png(read_file(fetch_frame(frame)));
            return bake_sheet(texture_name, std::move(images));
        };
        sheet_jobs_.push_back({plist, [=, this] { deliver_indexed(plist, key, bake); }});
    }

    void plan_font(xml_node entry) {
        const fs::path fnt = required_attribute(entry, "to");
        std::set<char32_t> characters;
        // The printable ASCII characters are in every font, even if no text uses them. The listed
        // texts add theirs, and a text file that does not exist is passed over.
        for (char32_t ascii = ' '; ascii <= '~'; ++ascii) characters.insert(ascii);
        for (const std::string& name : split_words(entry.attribute("texts").value())) {
            const fs::path texts = sources_ / name;
            if (fs::exists(texts)) blaming(texts, [&] { collect_characters(read_file(texts), characters); });
        }

        // The key covers the whole entry as XML and the code point of each character. The set is
        // sorted, so moving a text within its file does not change the key, while a character not
        // used before does. The space keeps 65 and 66 apart from 6566.
        std::ostringstream inputs;
        entry.print(inputs);
        for (const char32_t character : characters) inputs << static_cast<unsigned>(character) << ' ';
        const Key key = Key().add(inputs.str());
        const auto bake = [=](const std::string& page) { return bake_font(read_font_design(entry), characters, page); };
        jobs_.push_back({fnt, [=, this] { deliver_indexed(fnt, key, bake); }});
    }

    void plan_sounds(xml_node entry) {
        const fs::path folder = entry.attribute("to").value();
        const std::string soundfont = required_attribute(entry, "soundfont");
        for (const fs::path& source : files_under(sources_ / required_attribute(entry, "from"), ".sox")) {
            for (const Recipe& recipe : read_recipes(source)) {
                const auto work = [=, this] {
                    const auto bake = [&] { return bake_sound(recipe, soundfont); };
                    const std::string ogg = read_file(cache_.fetch(recipe.key().add(soundfont), bake));
                    // A recipe can have several names. The sound is baked once and delivered under
                    // each of them.
                    for (const std::string& name : recipe.names) deliver(folder / (name + ".ogg"), ogg);
                };
                jobs_.push_back({source.string() + ": " + recipe.names.front(), work});
            }
        }
    }

    void plan_copies(xml_node entry) {
        const fs::path folder = entry.attribute("to").value();
        const fs::path from = sources_ / required_attribute(entry, "from");
        for (const fs::path& source : files_under(from, required_attribute(entry, "type"))) {
            // Only the file name is kept, so two files of the same name from different folders
            // collide, and the second delivery throws.
            jobs_.push_back({source, [=, this] { deliver(folder / source.filename(), read_file(source)); }});
        }
    }

    // Delivers `index` and, beside it, the PNG of the same name.
    void deliver_indexed(const fs::path& index, Key key, const std::function<IndexedTexture(std::string)>& bake) {
        const fs::path png = fs::path(index).replace_extension(".png");
        // Filled by the first file the cache does not have and reused for the other, so one bake
        // serves both. If the cache has both, nothing is baked.
        std::optional<IndexedTexture> baked;
        for (const auto& [name, half] : {std::pair(png, &IndexedTexture::png), {index, &IndexedTexture::index}}) {
            const auto bake_once = [&, member = half] {
                if (!baked) baked = bake(png.filename());
                return (*baked).*member;
            };
            // add changes the key in place, so PNG and index get separate cache entries: for
            // ui.plist the first key ends in ui.png, the second in ui.png and ui.plist. Swapping
            // the order of the loop would change both keys.
            deliver(name, read_file(cache_.fetch(key.add(name.string()), bake_once)));
        }
    }

    void deliver(const fs::path& name, const std::string& bytes) {
        // The lock lasts only for this if statement, so files are read and written outside it.
        // That works because a name gets past this point only once, so no two jobs write the same
        // path.
        if (const std::scoped_lock lock(mutex_); !delivered_.insert(name).second) {
            throw Error(name.string() + " is baked twice");
        }
        const fs::path path = output_ / name;
        // A file with the same content is left alone and keeps its modification time.
        if (!fs::exists(path) || read_file(path) != bytes) write_file(path, bytes);
    }

    void remove_leftovers() const {
        const fs::path receipt = output_ / RECEIPT;
        // Without a receipt, as on the first bake, the stream is empty and nothing is removed.
        std::istringstream before(fs::exists(receipt) ? read_file(receipt) : "");
        for (std::string name; std::getline(before, name);) {
            // A file that is already gone does no harm, since remove then just returns false.
            if (!delivered_.contains(name)) fs::remove(output_ / name);
        }
        std::string now;
        for (const std::string& name : delivered_) now += name + "\n";
        write_file(receipt, now);
    }

    fs::path sources_;
    fs::path output_;
    Cache cache_;
    Kits kits_;
    std::vector<Job> jobs_;
    std::vector<Job> sheet_jobs_;
    // Guards delivered_ while jobs run. remove_leftovers reads the set without it, after the last
    // job.
    std::mutex mutex_;
    std::set<std::string> delivered_;
};

}  // namespace

void bake_assets(const fs::path& sources, const fs::path& cache, const fs::path& output) {
    // The font jobs hold nodes of this document, which are mere handles, so it has to live until
    // run has returned.
    const auto manifest = read_xml(sources / "bake.xml");
    Bakery bakery(sources, cache, output);
    for (const xml_node entry : manifest->document_element().children()) bakery.plan(entry);
    bakery.run();
}

}  // namespace baker
