#include "engine/canvas.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Part {
    const Texture* texture;
    Rect area;
};

// The textures of the batches, and the areas in the order that they are drawn.
std::vector<std::pair<const Texture*, std::vector<float>>> drawn(std::initializer_list<Part> parts) {
    Canvas canvas;
    canvas.begin({{0, 0}, {400, 200}});
    for (const Part& part : parts) canvas.draw_frame(Frame::whole(*part.texture, 1), part.area, {255, 255, 255, 255});
    std::vector<std::pair<const Texture*, std::vector<float>>> batches;
    for (const Canvas::Batch& batch : canvas.batches()) {
        std::vector<float> lefts;
        for (int corner = 0; corner < batch.vertex_count; corner += 4)
            lefts.push_back(canvas.vertices()[batch.first_vertex + corner].position.x);
        batches.emplace_back(batch.texture, lefts);
    }
    return batches;
}

}  // namespace

TEST(Canvas, PartsThatShareNoPixelShareBatchesAndOverlapsKeepTheirOrder) {
    const auto sheet = Texture::blank(8, 8);
    const auto font = Texture::blank(8, 8);
    const Texture* card = sheet.get();
    const Texture* text = font.get();
    const auto card_at = [&](float left) {
        return std::array{Part{card, {{left, 0}, {50, 60}}}, Part{text, {{left + 5, 5}, {30, 10}}},
                          Part{card, {{left + 2, 2}, {40, 20}}}};
    };
    // Three cards in a row, each a picture, a text over it and a mask over both.
    const auto one = card_at(0);
    const auto two = card_at(60);
    const auto three = card_at(120);
    EXPECT_EQ(drawn({one[0], one[1], one[2], two[0], two[1], two[2], three[0], three[1], three[2]}),
              (std::vector<std::pair<const Texture*, std::vector<float>>>{
                  {card, {0, 60, 120}}, {text, {5, 65, 125}}, {card, {2, 62, 122}}}));

    // A part does not go back past one that it touches or lies on.
    for (const auto& [last, batches] :
         {std::pair{Rect{{61, 0}, {10, 10}}, 2U}, {{{60, 0}, {10, 10}}, 3U}, {{{55, 5}, {10, 10}}, 3U}}) {
        EXPECT_EQ(drawn({{card, {{0, 0}, {50, 50}}}, {text, {{50, 0}, {10, 10}}}, {card, last}}).size(), batches)
            << last.left();
    }
}
