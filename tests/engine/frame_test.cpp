/*
 * Draws one crowded frame of sprites, text, particles and a scrolled list, checks that clipping
 * keeps the list's vertices inside its view, and takes a screenshot. The list asks a TableSource
 * for its cards, which fills cells handed out by the view and keeps the children of those it gets
 * back.
 */
#include <string>

#include "engine/fixture.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/table_view.h"

using namespace engine;

namespace {

constexpr Rect LIST{{100, 20}, {230, 60}};

// A row of twelve named cards, each a unit's picture over its name.
class Cards : public TableSource {
public:
    int numberOfCellsInTableView(TableView*) override { return 12; }
    Size tableCellSizeForIndex(TableView*, int) override { return {60, 60}; }
    TableCell* tableCellAtIndex(TableView* view, int index) override {
        // A cell without children is new and gets its picture and label once. A reused one brings
        // them along with its former card's name, hence the new text on every call.
        TableCell* cell = view->free_cell();
        if (cell->child_count() == 0) {
            cell->add_child(Sprite::create("archer.png"), 0)->set_position(30, 36);
            cell->add_child(Label::create("", "fonts/sans.fnt"), 1, LABEL_TAG)->set_position(30, 8);
        }
        static_cast<Label*>(cell->child_by_tag(LABEL_TAG))->set_text("Card " + std::to_string(index));
        return cell;
    }

private:
    static constexpr int LABEL_TAG = 2;
};

}  // namespace

using Drawing = EngineTest;

TEST_F(Drawing, AFrameOfSpritesTextParticlesAndAClippedList) {
    ASSERT_TRUE(load_sheet("global/rgba8888/rgba8888.plist"));
    // Scaled by 20, the 20 by 10 tile covers the 400 by 200 points, and z -1 puts its four
    // vertices first.
    auto* ground = scene->add_child(make<Sprite>(tile()), -1);
    ground->set_anchor(0, 0);
    ground->set_scale(20, 20);
    ground->set_color({40, 52, 74});

    for (int i = 0; i < 5; ++i) {
        auto* unit = scene->add_child(Sprite::create(i % 2 == 0 ? "achilles.png" : "skeleton.png"));
        unit->set_position(60 + i * 70, 150);
        unit->set_rotation(static_cast<float>(i * 15));
        unit->set_flip_x(i >= 3);
    }
    scene->add_child(Label::create("Sprites, text, particles and a list", "fonts/sans.fnt"))->set_position(200, 185);

    auto* fire = scene->add_child(ParticleSystem::create("p/towerfire.plist"));
    ASSERT_NE(fire, nullptr);
    fire->set_position(340, 110);

    Cards cards;
    auto* list = scene->add_child(TableView::create(&cards, LIST.size, TableView::Direction::Horizontal));
    list->set_position(LIST.origin);
    list->reload();
    // Card 0 now spans 70 to 130 on the screen, so the view's left edge at 100 runs through the
    // middle of its picture.
    list->set_content_offset({-30, 0});
    harness::run_for(0.5f);

    // Past the ground, which is drawn first, only the list lies below the units; its cards are cut at its edges.
    int cut_vertices = 0;
    for (const Vertex& vertex : drawn().vertices().subspan(4)) {
        if (vertex.position.y > LIST.top() + 1) continue;
        EXPECT_GE(vertex.position.x, LIST.left() - 0.01f);
        EXPECT_LE(vertex.position.x, LIST.right() + 0.01f);
        cut_vertices += vertex.position.x == LIST.left() || vertex.position.x == LIST.right();
    }
    // Fails if no card was cut, which the loop alone would let pass.
    EXPECT_GT(cut_vertices, 0);
    EXPECT_TRUE(harness::screenshot("engine/busy_frame"));
}
