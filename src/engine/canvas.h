#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

// A colour already multiplied by its opacity. Alpha 0 with some colour adds light, so normal and additive drawing
// share one blend mode and one batch.
struct Paint {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Paint of(Color color, int opacity, bool additive = false);
    bool is_invisible() const { return (r | g | b | a) == 0; }
    bool adds_light() const { return a == 0; }
};

struct Vertex {
    Vec2 position;  // in world coordinates
    Paint paint;
    Vec2 uv;
};

// A frame's draw list: triangles, clipped on the way in, so that only a change of texture starts a new batch. A
// polygon joins an earlier batch of its texture when nothing drawn since reaches into its bounds, since the order of
// things that share no pixel does not show: a row of cards, each of a picture, an icon and a text, takes one batch
// for each kind of part, not one for each part.
class Canvas {
public:
    struct Batch {
        const Texture* texture;
        int first_vertex;
        int first_index;
        int vertex_count = 0;
        int index_count = 0;  // its indices count from its first vertex
    };
    // Corners in order around the edge.
    using Quad = std::array<Vertex, 4>;

    // Empties the list. Nothing outside `view` is kept.
    void begin(const Rect& view);

    // From the coordinates of the node being drawn to the world's.
    const Transform& transform() const { return transform_; }
    void set_transform(const Transform& transform) { transform_ = transform; }

    // `area` is in the coordinates of the node being drawn.
    void draw_frame(const Frame& frame, const Rect& area, Paint paint);
    void fill(const Rect& area, Paint paint);
    void draw_quad(const Texture& texture, const Quad& quad);

    // While it lives, drawing is cut to the bounds that `area` has on the screen.
    class Clip {
    public:
        Clip(Canvas& canvas, const Rect& area);
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;
        ~Clip() { canvas_.clip_ = outer_; }

    private:
        Canvas& canvas_;
        Rect outer_;
    };

    const Rect& view() const { return view_; }
    std::span<const Vertex> vertices() const { return gathered().vertices; }
    std::span<const int> indices() const { return gathered().indices; }
    std::span<const Batch> batches() const { return gathered().batches; }

private:
    // A batch while it is filled: its bounds cover all of its corners.
    struct Pile {
        const Texture* texture;
        Vec2 low;
        Vec2 high;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    struct Gathered {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Batch> batches;
        bool fresh = false;
    };

    void add_polygon(const Texture& texture, std::span<const Vertex> corners);
    const Gathered& gathered() const;

    Transform transform_;
    Rect view_;
    Rect clip_;
    std::vector<Pile> piles_;
    std::size_t piles_in_use_ = 0;  // the rest keep their room for the next frame
    mutable Gathered gathered_;
};

}  // namespace engine
