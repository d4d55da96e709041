#include "engine/software_composer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include "engine/log.h"
#include "engine/pixel_coverage.h"
#include "engine/turned_picture_resampler.h"

namespace engine {
namespace {

using software::Bounds;
using software::TexelMap;

constexpr std::uint8_t FULL = 255;
// A frame is cut into this many bands for each lane, so that a lane whose bands hold less to compose takes more.
constexpr int BANDS_PER_LANE = 3;
// More lanes than this gain little, and take cores from the rest of the machine.
constexpr int MOST_LANES = 3;

// A paint's colour as the compositor takes it, as an image of one colour everywhere.
PixmanImage solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, bool per_channel = false) {
    constexpr std::uint16_t WIDEN = 257;
    const pixman_color_t color{static_cast<std::uint16_t>(r * WIDEN), static_cast<std::uint16_t>(g * WIDEN),
                               static_cast<std::uint16_t>(b * WIDEN), static_cast<std::uint16_t>(a * WIDEN)};
    PixmanImage image(pixman_image_create_solid_fill(&color));
    if (image && per_channel) pixman_image_set_component_alpha(image.get(), 1);
    return image;
}

bool finite(const Vertex& vertex) {
    return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) && std::isfinite(vertex.uv.x) &&
           std::isfinite(vertex.uv.y);
}

bool painted_alike(std::span<const Vertex* const> corners) {
    return std::ranges::all_of(corners, [&first = corners[0]->paint](const Vertex* corner) {
        const Paint& paint = corner->paint;
        return paint.r == first.r && paint.g == first.g && paint.b == first.b && paint.a == first.a;
    });
}

// Calls `use` with the corners of each polygon of a batch that lie at some place, laid out as in
// SoftwareComposer::draw. A corner at no place, or at no place in the picture, gives no pixels: left out, it cannot
// reach an int.
template <typename Use>
void for_each_polygon(std::span<const Vertex> vertices, std::span<const int> indices, Use use) {
    const auto at = [&](std::size_t index) -> const Vertex* {
        return &vertices[static_cast<std::size_t>(indices[index])];
    };
    const std::size_t triangles = indices.size() / 3;
    std::array<const Vertex*, 64> room{};
    for (std::size_t first = 0, end = 0; first < triangles; first = end) {
        end = first + 1;
        while (end < triangles && indices[3 * end] == indices[3 * first] &&
               indices[3 * end + 1] == indices[3 * end - 1] && end - first + 2 < room.size()) {
            ++end;
        }
        std::size_t count = 0;
        room[count++] = at(3 * first);
        for (std::size_t t = first; t < end; ++t) room[count++] = at(3 * t + 1);
        room[count++] = at(3 * end - 1);
        const std::span<const Vertex* const> corners(room.data(), count);
        if (std::ranges::all_of(corners, [](const Vertex* corner) { return finite(*corner); })) use(corners);
    }
}

bool reaches(const Bounds& bounds, const pixman_box32_t& box) {
    return !(bounds.right < box.x1 || bounds.left > box.x2 || bounds.bottom < box.y1 || bounds.top > box.y2);
}

}  // namespace

std::unique_ptr<SoftwareComposer> SoftwareComposer::make(Size pixels, int lanes, long pixels_per_lane) {
    const int width = static_cast<int>(std::ceil(pixels.width));
    const int height = static_cast<int>(std::ceil(pixels.height));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    std::unique_ptr<SoftwareComposer> composer(new SoftwareComposer(surface, std::max(1, lanes)));
    composer->pixels_per_lane_ = std::max(1L, pixels_per_lane);
    for (Lane& lane : composer->lanes_) {
        lane.target.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height,
                                                   static_cast<std::uint32_t*>(surface->pixels), surface->pitch));
        if (!lane.target) return nullptr;
    }
    return composer;
}

int SoftwareComposer::lanes_by_default() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MOST_LANES);
}

SoftwareComposer::SoftwareComposer(SDL_Surface* surface, int lanes) : surface_(surface), lanes_(lanes) {
    pixman_region32_init(&changed_);
    for (Lane& lane : lanes_) {
        pixman_region32_init(&lane.changed);
        pixman_region32_init(&lane.clip);
        pixman_region32_init(&lane.cover);
    }
    fallback_.emplace(surface);
}

SoftwareComposer::~SoftwareComposer() {
    if (!threads_.empty()) {
        stopping_ = true;
        start_->arrive_and_wait();
        threads_.clear();
    }
    pixman_region32_fini(&changed_);
    for (Lane& lane : lanes_) {
        pixman_region32_fini(&lane.changed);
        pixman_region32_fini(&lane.clip);
        pixman_region32_fini(&lane.cover);
    }
    fallback_.reset();
    lanes_.clear();
    SDL_FreeSurface(surface_);
}

void SoftwareComposer::begin(std::span<const PixelRect> changed) {
    changed_rects_.assign(changed.begin(), changed.end());
    changed_boxes_.clear();
    for (const PixelRect& rect : changed) {
        changed_boxes_.push_back({rect.x, rect.y, rect.x + rect.width, rect.y + rect.height});
    }
    pixman_region32_fini(&changed_);
    pixman_region32_init_rects(&changed_, changed_boxes_.data(), static_cast<int>(changed_boxes_.size()));
    batches_.clear();
}

void SoftwareComposer::draw(SoftwarePicture& picture, std::span<const Vertex> vertices, std::span<const int> indices) {
    batches_.push_back({&picture, vertices, indices});
}

// Lanes in proportion to the changed pixels: together they take more of the processor than one lane alone. The
// lanes compose the polygons between two that the fallback renderer draws, then this lane draws those, so that what
// comes later lies over them.
void SoftwareComposer::finish() {
    find_polygons();
    long changed = 0;
    for (const PixelRect& rect : changed_rects_) changed += static_cast<long>(rect.width) * rect.height;
    busy_lanes_ = static_cast<int>(
        std::clamp((changed + pixels_per_lane_ - 1) / pixels_per_lane_, 1L, static_cast<long>(lanes_.size())));
    if (busy_lanes_ == 1) {
        bands_.assign(1, {0, 0, surface_->w, surface_->h});
    } else {
        for (const Batch& batch : batches_) batch.picture->make_lanes(busy_lanes_);
        cut_bands(busy_lanes_ * BANDS_PER_LANE);
    }
    first_run_ = true;
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&changed_, &count);
    const std::span changed_boxes(boxes, static_cast<std::size_t>(count));
    std::size_t first = 0;
    for (std::size_t at = 0; at < polygons_.size(); ++at) {
        const Polygon& polygon = polygons_[at];
        if (polygon.map) continue;
        if (at > first || first_run_) compose_run(first, at);
        fallback_->draw(*polygon.picture, corners_of(polygon), polygon.bounds, changed_boxes);
        first = at + 1;
    }
    if (polygons_.size() > first || first_run_) compose_run(first, polygons_.size());
    batches_.clear();
}

// Every polygon of the frame's batches that reaches its changed part, with what the lanes need of it found once.
void SoftwareComposer::find_polygons() {
    corners_.clear();
    polygons_.clear();
    const pixman_box32_t& reach = *pixman_region32_extents(&changed_);
    const pixman_box32_t frame{0, 0, surface_->w, surface_->h};
    for (const Batch& batch : batches_) {
        for_each_polygon(batch.vertices, batch.indices, [&](std::span<const Vertex* const> corners) {
            const Bounds bounds = software::bounds_of(corners);
            if (!reaches(bounds, reach)) return;
            Polygon& polygon = polygons_.emplace_back(Polygon{
                .picture = batch.picture,
                .first_corner = corners_.size(),
                .corner_count = corners.size(),
                .bounds = bounds,
                .map = painted_alike(corners) ? software::texel_map(corners, *batch.picture) : std::nullopt,
                .from = software::placement_box(bounds, frame),
            });
            corners_.insert(corners_.end(), corners.begin(), corners.end());
            if (!polygon.map) ++fallback_polygons_;
        });
    }
}

void SoftwareComposer::compose_run(std::size_t first, std::size_t end) {
    run_first_ = first;
    run_end_ = end;
    if (busy_lanes_ == 1) {
        compose_band(0, bands_[0]);
    } else {
        next_band_ = 0;
        if (threads_.empty()) start_threads();
        if (!threads_.empty()) start_->arrive_and_wait();
        run_lane(0);
        if (!threads_.empty()) done_->arrive_and_wait();
    }
    first_run_ = false;
}

// Bands of whole rows that hold about as many changed pixels each.
void SoftwareComposer::cut_bands(int count) {
    std::vector<long> changed_in_row(static_cast<std::size_t>(surface_->h) + 1, 0);
    long total = 0;
    for (const PixelRect& rect : changed_rects_) {
        for (int y = rect.y; y < rect.y + rect.height; ++y) changed_in_row[static_cast<std::size_t>(y)] += rect.width;
        total += static_cast<long>(rect.width) * rect.height;
    }
    bands_.clear();
    long so_far = 0;
    int top = 0;
    for (int y = 0; y < surface_->h; ++y) {
        so_far += changed_in_row[static_cast<std::size_t>(y)];
        const long share = total * (static_cast<long>(bands_.size()) + 1) / count;
        if (so_far >= share && so_far > 0 && static_cast<int>(bands_.size()) + 1 < count) {
            bands_.push_back({0, top, surface_->w, y + 1});
            top = y + 1;
        }
    }
    if (top < surface_->h) bands_.push_back({0, top, surface_->w, surface_->h});
}

void SoftwareComposer::start_threads() {
    const auto lanes = static_cast<std::ptrdiff_t>(lanes_.size());
    start_.emplace(lanes);
    done_.emplace(lanes);
    for (int lane = 1; lane < lanes; ++lane) {
        try {
            threads_.emplace_back([this, lane] {
                for (start_->arrive_and_wait(); !stopping_; start_->arrive_and_wait()) {
                    run_lane(lane);
                    done_->arrive_and_wait();
                }
            });
        } catch (const std::system_error& error) {
            // The lanes that have a thread take the bands of those that have none.
            log("Warning, composing the picture with fewer threads: %s", error.what());
            for (std::ptrdiff_t left = lane; left < lanes; ++left) {
                start_->arrive_and_drop();
                done_->arrive_and_drop();
            }
            return;
        }
    }
}

void SoftwareComposer::run_lane(int lane) {
    if (lane >= busy_lanes_) return;
    for (std::size_t band = next_band_++; band < bands_.size(); band = next_band_++) compose_band(lane, bands_[band]);
}

void SoftwareComposer::compose_band(int index, const pixman_box32_t& band) {
    Lane& lane = lanes_[static_cast<std::size_t>(index)];
    pixman_region32_intersect_rect(&lane.changed, &changed_, band.x1, band.y1, static_cast<unsigned>(band.x2 - band.x1),
                                   static_cast<unsigned>(band.y2 - band.y1));
    if (!pixman_region32_not_empty(&lane.changed)) return;
    pixman_image_set_clip_region32(lane.target.get(), nullptr);
    if (first_run_) {
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&lane.changed, &count);
        const pixman_color_t black{0, 0, 0, 0xffff};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, lane.target.get(), &black, count, boxes);
    }
    const pixman_box32_t& reach = *pixman_region32_extents(&lane.changed);
    for (std::size_t at = run_first_; at < run_end_; ++at) {
        if (reaches(polygons_[at].bounds, reach)) draw_polygon(index, polygons_[at]);
    }
    pixman_image_set_clip_region32(lane.target.get(), nullptr);
}

void SoftwareComposer::draw_polygon(int index, const Polygon& polygon) {
    Lane& lane = lanes_[static_cast<std::size_t>(index)];
    SoftwarePicture& picture = *polygon.picture;
    const TexelMap& map = *polygon.map;
    const std::span corners = corners_of(polygon);
    software::cover_rows(corners, *pixman_region32_extents(&lane.changed), lane.rows);
    if (lane.rows.empty()) return;
    pixman_region32_fini(&lane.cover);
    pixman_region32_init_rects(&lane.cover, lane.rows.data(), static_cast<int>(lane.rows.size()));
    pixman_region32_intersect(&lane.clip, &lane.cover, &lane.changed);
    if (!pixman_region32_not_empty(&lane.clip)) return;
    const pixman_box32_t box = *pixman_region32_extents(&lane.clip);
    pixman_image_t* image = picture.lane_image(index);
    if (!image) return;
    // Where the compositor cannot filter the picture fast, it is resampled into the lane's own room first.
    const pixman_box32_t& from = polygon.from;
    const std::optional<software::Placed> placed = software::place(picture, image, map, from);
    PixmanImage resampled;
    if (!placed && !picture.opaque_white()) {
        if (std::max({std::abs(map.xx), std::abs(map.xy), std::abs(map.yx), std::abs(map.yy)}) > software::MOST_SCALE ||
            std::max(std::abs(map.x0), std::abs(map.y0)) > software::MOST_OFFSET) {
            return;
        }
        const int width = box.x2 - box.x1;
        const int height = box.y2 - box.y1;
        if (lane.resampled.size() < static_cast<std::size_t>(width) * height)
            lane.resampled.resize(static_cast<std::size_t>(width) * height);
        resampled.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, lane.resampled.data(),
                                                 width * SoftwarePicture::BYTES_PER_PIXEL));
        if (!resampled) return;
        // Clear outside the polygon's pixels, so that the whole box is composed at once: clear pixels change nothing.
        std::fill_n(lane.resampled.begin(), static_cast<std::size_t>(width) * height, 0);
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&lane.clip, &count);
        software::resample(picture, map, std::span(boxes, static_cast<std::size_t>(count)), box, lane.resampled.data());
        image = resampled.get();
    }
    pixman_image_set_clip_region32(lane.target.get(), resampled ? nullptr : &lane.clip);

    const Paint& paint = corners[0]->paint;
    const bool additive = paint.adds_light();
    const int source_x = placed ? placed->x + box.x1 - from.x1 : 0;
    const int source_y = placed ? placed->y + box.y1 - from.y1 : 0;
    const auto compose = [&](pixman_op_t op, pixman_image_t* source, pixman_image_t* mask) {
        // An image of one colour takes no notice of where it starts.
        pixman_image_composite32(op, source, mask, lane.target.get(), source_x, source_y, source_x, source_y, box.x1,
                                 box.y1, box.x2 - box.x1, box.y2 - box.y1);
    };
    // The picture times the paint, over what lies below by the picture's alpha times the paint's, as GL blends
    // premultiplied colours; light adds the picture times its colour.
    const pixman_op_t op = additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
    if (picture.white()) {
        // The paint through the picture's opacity.
        const PixmanImage colour = solid(paint.r, paint.g, paint.b, paint.a);
        compose(op, colour.get(), picture.opaque_white() ? nullptr : image);
    } else if (paint.r == paint.g && paint.g == paint.b && (additive || paint.r == paint.a)) {
        // One share for every channel: the picture through it, or as it is.
        const std::uint8_t share = additive ? paint.r : paint.a;
        const PixmanImage mask = share == FULL ? nullptr : solid(0, 0, 0, share);
        compose(op, image, mask.get());
    } else if (additive) {
        const PixmanImage tint = solid(paint.r, paint.g, paint.b, 0, true);
        compose(PIXMAN_OP_ADD, image, tint.get());
    } else {
        // A tint: what lies below keeps the share that the picture's alpha times the paint's leaves, then the picture
        // times the paint, channel by channel, is added.
        const PixmanImage cover = solid(0, 0, 0, paint.a);
        compose(PIXMAN_OP_OUT_REVERSE, image, cover.get());
        const PixmanImage tint = solid(paint.r, paint.g, paint.b, paint.a, true);
        compose(PIXMAN_OP_ADD, image, tint.get());
    }
}

}  // namespace engine
