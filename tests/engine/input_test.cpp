#include "engine/fixture.h"
#include "engine/menu.h"
#include "engine/table_view.h"
#include "engine/text_input.h"

using namespace engine;
using harness::drag;
using harness::run_for;
using harness::tap;
using testing::ElementsAre;

using Touches = EngineTest;
using TextInput = EngineTest;

TEST_F(Touches, GoByPriorityThenToTheLastRegisteredUntilOneSwallows) {
    std::string asked;
    const auto add = [&](char name, int priority, bool claims, bool swallows) {
        auto* probe = make<Probe>();
        probe->priority = priority;
        probe->swallows = swallows;
        probe->on_touch = [&asked, name, claims] {
            asked += name;
            return claims;
        };
        return scene->add_child(probe);
    };
    add('d', 0, true, true);
    Probe* swallower = add('c', 0, true, true);
    Probe* refuser = add('a', -5, false, true);
    Probe* sharer = add('b', 0, true, false);
    tap(Vec2{1, 1});
    EXPECT_EQ(asked, "abc");
    EXPECT_THAT((std::array{refuser->touch_ends, sharer->touch_ends, swallower->touch_ends}), ElementsAre(0, 1, 1));
}

TEST_F(Touches, AMenuFiresOnReleaseOverAVisibleEnabledItem) {
    int fired = 0;
    auto* item = make<MenuItem>(tile(), nullptr, nullptr, [&](MenuItem*) { ++fired; });
    item->set_opacity(0);
    item->set_position(50, 50);
    auto* holder = scene->add_child(Node::create());
    holder->set_scale(2);
    holder->add_child(Menu::create({item}));
    tap(Vec2{118, 100});
    drag({100, 100}, {10, 10});
    EXPECT_EQ(fired, 1);
    item->set_enabled(false);
    tap(item);
    item->set_enabled(true);
    holder->set_visible(false);
    tap(item);
    EXPECT_EQ(fired, 1);
}

TEST_F(Touches, TheBackKeyReachesOnlyTheRunningScenesLayer) {
    struct Counting : Layer {
        void keyBackClicked() override { ++presses; }
        int presses = 0;
    };
    const Ref<Scene> other = Scene::create();
    const std::array layers{scene->add_child(make<Counting>()), other->add_child(make<Counting>())};
    for (Counting* layer : layers) layer->set_back_key_enabled(true);
    harness::press_back();
    EXPECT_EQ(layers[0]->presses, 1);
    EXPECT_EQ(layers[1]->presses, 0);
}

// Cells 50 long, each with a button in its corner; cell 3 is left out.
class Tables : public EngineTest, public TableSource {
protected:
    TableView* show(Size size, TableView::Direction direction) {
        auto* view = scene->add_child(TableView::create(this, size, direction));
        view->reload();
        return view;
    }

    int numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, int) override { return {50, 50}; }
    TableCell* tableCellAtIndex(TableView* view, int index) override {
        if (index == 3) return nullptr;
        TableCell* cell = view->free_cell();
        if (cell->child_count() == 0) {
            ++cells_made;
            auto* item = make<MenuItem>(tile(), nullptr, nullptr, [this](MenuItem*) { ++button_presses; });
            item->set_anchor(0, 0);
            cell->add_child(Menu::create({item}));
        }
        return cell;
    }
    void tableCellHighlight(TableView*, TableCell* cell) override { highlighted.push_back(cell->index()); }
    void tableCellTouched(TableView*, TableCell* cell) override { touched.push_back(cell->index()); }

    int count = 20;
    int cells_made = 0;
    int button_presses = 0;
    std::vector<int> highlighted;
    std::vector<int> touched;
};

TEST_F(Tables, ARowCoastsSpringsBackAndReusesItsCells) {
    TableView* view = show({200, 50}, TableView::Direction::Horizontal);
    tap(Vec2{75, 30});
    drag({125, 30}, {25, 30});
    EXPECT_THAT(highlighted, ElementsAre(1, 2));
    EXPECT_THAT(touched, ElementsAre(1));
    run_for(3);
    EXPECT_LT(view->content_offset().x, -150);

    view->set_content_offset({-800, 0});
    EXPECT_NE(view->cell_at(19), nullptr);
    drag({125, 30}, {25, 30});
    EXPECT_LT(view->content_offset().x, -810);
    run_for(2);
    EXPECT_EQ(view->content_offset().x, -800);
    EXPECT_LE(cells_made, 5);

    count = 2;
    view->reload();
    run_for(2);
    EXPECT_EQ(view->content_offset().x, 0);
    EXPECT_EQ(view->cell_at(2), nullptr);
}

TEST_F(Tables, AColumnStartsAtItsTopAndWhatIsClippedOrHiddenTakesNoTouch) {
    TableView* view = show({50, 80}, TableView::Direction::Vertical);
    view->set_y(100);
    tap(Vec2{30, 170});
    tap(Vec2{5, 135});
    tap(Vec2{5, 85});  // the second cell's button, below the view
    for (const Vertex& vertex : drawn().vertices()) EXPECT_GE(vertex.position.y, 100);
    view->set_visible(false);
    tap(Vec2{30, 170});
    tap(Vec2{5, 135});
    EXPECT_THAT(touched, ElementsAre(0));
    EXPECT_EQ(button_presses, 1);
}

TEST_F(TextInput, AnEditBoxTakesCharactersUpToItsLimitUntilANewline) {
    auto* box = scene->add_child(make<EditBox>(Size{100, 20}, *tile(), "name", 0));
    box->set_position(100, 100);
    box->set_max_length(3);
    tap(box);
    ASSERT_NE(TextField::attached(), nullptr);
    TextField::attached()->insert("张\t三abc");
    EXPECT_EQ(box->text(), "张三a");
    TextField::attached()->delete_backward();
    TextField::attached()->delete_backward();
    TextField::attached()->insert("\nx");
    EXPECT_EQ(box->text(), "张");
    EXPECT_EQ(TextField::attached(), nullptr);

    tap(box);
    box->remove_from_parent();
    EXPECT_EQ(TextField::attached(), nullptr);
}
