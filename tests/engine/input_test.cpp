/*
 * Sends touches, drags, wheel turns, back presses and typed text into the engine and checks which
 * node reacts. Probes log when they are asked, menu items count their callbacks, and Tables is
 * fixture and data source in one, so that what a view requests and reports lands in its counters.
 * Positions are points on the 400 by 200 screen with y rising upward, and many expected hits
 * follow from the tile's 20 by 10 points. A probe registers for touches on entering the scene, so
 * its hook, priority and swallowing have to be set before it is added.
 */
#include "engine/fixture.h"
#include "engine/menu.h"
#include "engine/table_view.h"
#include "engine/text_input.h"

using namespace engine;
using harness::drag;
using harness::run_for;
using harness::tap;
using testing::ElementsAre;
using testing::IsEmpty;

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
    // The lower priority is asked first, so a comes before the rest although it was added third.
    // At priority 0 the later b precedes c, and c swallows the touch before d is asked.
    EXPECT_EQ(asked, "abc");
    // Only a probe that claimed the touch hears of its end: a refused, b and c claimed.
    EXPECT_THAT((std::array{refuser->touch_ends, sharer->touch_ends, swallower->touch_ends}), ElementsAre(0, 1, 1));
}

TEST_F(Touches, ChildrenComeBeforeTheirParentTopmostFirstAndMenusRankAtMinus128) {
    std::string asked;
    const auto probe = [&asked](char name, int priority) {
        auto* made = make<Probe>();
        made->priority = priority;
        made->on_touch = [&asked, name] {
            asked += name;
            return false;
        };
        return made;
    };
    int fired = 0;
    auto* item = make<MenuItem>(tile(), nullptr, nullptr, [&](MenuItem*) { ++fired; });
    item->set_position(50, 50);
    // The two probes rank one step after and one step before the menu, and are added in the
    // opposite order, so only priority can explain the result.
    scene->add_child(probe('b', Menu::TOUCH_PRIORITY + 1));
    scene->add_child(Menu::create({item}));
    scene->add_child(probe('a', Menu::TOUCH_PRIORITY - 1));
    // A subtree that enters at once registers its nodes parent first, then the children in drawing order.
    auto* parent = probe('p', 0);
    // Drawing order is 2 then 1, the reverse of adding. Registration therefore runs p, 2, 1 and
    // asking runs 1, 2, p. Had the parent entered before its children were added, 2 would be asked
    // before 1.
    parent->add_child(probe('1', 0), 1);
    parent->add_child(probe('2', 0), 0);
    scene->add_child(parent);
    // This tap misses the item, so the menu lets it pass and all the probes, which refuse, get
    // asked.
    tap(Vec2{150, 150});
    EXPECT_EQ(asked, "ab12p");
    asked.clear();
    tap(item);
    // The menu claims the touch over its item and swallows it, so nothing ranked below it is
    // asked.
    EXPECT_EQ(asked, "a");
    EXPECT_EQ(fired, 1);
}

TEST_F(Touches, AHitTestTurnsAndScalesWithEveryAncestor) {
    int fired = 0;
    auto* holder = scene->add_child(Node::create());
    holder->set_position(100, 100);
    holder->set_rotation(90);
    auto* inner = holder->add_child(Node::create());
    inner->set_scale(2);
    auto* item = make<MenuItem>(tile(), nullptr, nullptr, [&](MenuItem*) { ++fired; });
    item->set_position(10, 0);
    inner->add_child(Menu::create({item}));
    // Turned a quarter clockwise, the item stands upright below the holder: 20 wide and 40 high about (100, 80).
    tap(Vec2{130, 100});
    // The point would lie on the item if the holder's rotation were ignored: 100 to 140 across, 90
    // to 110 up.
    EXPECT_EQ(fired, 0);
    // Without the inner scale the turned item would reach only from 80 to 100 in height and this
    // tap would miss. Scaled, it reaches down to 60.
    tap(Vec2{100, 65});
    EXPECT_EQ(fired, 1);
}

TEST_F(Touches, AClaimedTouchStaysWithItsClaimerAndALostEndIsMadeUp) {
    auto* probe = make<Probe>();
    probe->on_touch = [] { return true; };
    scene->add_child(probe);
    director().touch_began({10, 10});
    director().touch_moved({390, 190});
    EXPECT_EQ(probe->touch_moves, 1);
    // A second touch begins although the first never ended. The claimer gets the missing end
    // first, then claims the new touch, whose own end makes two.
    director().touch_began({20, 20});
    EXPECT_EQ(probe->touch_ends, 1);
    director().touch_ended({20, 20});
    EXPECT_EQ(probe->touch_ends, 2);
}

TEST_F(Touches, AMenuFiresOnReleaseOverAVisibleEnabledItem) {
    int fired = 0;
    auto* item = make<MenuItem>(tile(), nullptr, nullptr, [&](MenuItem*) { ++fired; });
    // Zero opacity does not hide a node in the sense of set_visible, so the item still takes taps.
    item->set_opacity(0);
    item->set_position(50, 50);
    auto* holder = scene->add_child(Node::create());
    holder->set_scale(2);
    holder->add_child(Menu::create({item}));
    // Doubled by the holder, the item is centred at (100, 100) and spans 80 to 120 across.
    // Unscaled it would end at 110 and miss this tap.
    tap(Vec2{118, 100});
    // Pressed on the item but released away from it, which does not fire.
    drag({100, 100}, {10, 10});
    EXPECT_EQ(fired, 1);
    item->set_enabled(false);
    tap(item);
    item->set_enabled(true);
    // The item itself is enabled and visible again, so only its hidden ancestor can keep the tap
    // from it.
    holder->set_visible(false);
    tap(item);
    EXPECT_EQ(fired, 1);
}

TEST_F(Touches, AnItemShowsItsSelectedFrameWhileHeldAndItsDisabledFrameWhileOff) {
    // The item hands back the very pointers it was given, so the frames are told apart by address.
    // Being static, they also outlast the item, which lives in the scene beyond the end of the
    // test body.
    static const Frame held{&white_texture(), {20, 10}, {0, 0}, {0.5f, 1}};
    static const Frame off{&white_texture(), {20, 10}, {0.5f, 0}, {1, 1}};
    auto* item = make<MenuItem>(tile(), &held, &off, nullptr);
    item->set_position(50, 50);
    scene->add_child(Menu::create({item}));
    director().touch_began({50, 50});
    EXPECT_EQ(item->frame(), &held);
    // Sliding off the item drops the selected frame while the touch is still held.
    director().touch_moved({150, 150});
    EXPECT_EQ(item->frame(), tile());
    director().touch_moved({50, 50});
    // Released over an item that was made without a callback, so there is nothing to call.
    director().touch_ended({50, 50});
    EXPECT_EQ(item->frame(), tile());
    item->set_enabled(false);
    EXPECT_EQ(item->frame(), &off);
    item->set_enabled(true);
    EXPECT_EQ(item->frame(), tile());
}

TEST_F(Touches, TheBackKeyReachesOnlyTheRunningScenesLayer) {
    struct Counting : Layer {
        void keyBackClicked() override { ++presses; }
        int presses = 0;
    };
    // The Ref keeps this scene alive, as the director never runs it.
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
    // Cells are square, so the same source serves rows and columns. With a growth of 10, cell 2
    // measures 50 + 2 * 10 = 70.
    Size tableCellSizeForIndex(TableView*, int index) override {
        const float length = 50 + growth * static_cast<float>(index);
        return {length, length};
    }
    TableCell* tableCellAtIndex(TableView* view, int index) override {
        // A null cell leaves a gap: its length still counts towards the places of the cells after
        // it.
        if (index == 3) return nullptr;
        TableCell* cell = view->free_cell();
        // Only a new cell lacks children, so cells_made counts cells created and not cells shown.
        if (cell->child_count() == 0) {
            ++cells_made;
            auto* item = make<MenuItem>(tile(), nullptr, nullptr, [this](MenuItem*) { ++button_presses; });
            // The button fills 20 by 10 points from the cell's lower left corner. A tap further in
            // reaches the cell itself.
            item->set_anchor(0, 0);
            cell->add_child(Menu::create({item}));
        }
        return cell;
    }
    void tableCellHighlight(TableView*, TableCell* cell) override { highlighted.push_back(cell->index()); }
    void tableCellTouched(TableView*, TableCell* cell) override { touched.push_back(cell->index()); }

    int count = 20;
    float growth = 0;  // how much longer each cell is than the one before
    int cells_made = 0;
    int button_presses = 0;
    std::vector<int> highlighted;
    std::vector<int> touched;
};

TEST_F(Tables, ARowCoastsSpringsBackAndReusesItsCells) {
    TableView* view = show({200, 50}, TableView::Direction::Horizontal);
    tap(Vec2{75, 30});
    drag({125, 30}, {25, 30});
    // Pressing highlights a cell at once, but only a release without a drag touches it: cell 2,
    // where the drag began, is highlighted and never touched.
    EXPECT_THAT(highlighted, ElementsAre(1, 2));
    EXPECT_THAT(touched, ElementsAre(1));
    run_for(3);
    // The drag alone accounts for 100, the rest is coasting after the release.
    EXPECT_LT(view->content_offset().x, -150);

    // The far end: 20 cells of 50 are 1000 long and the view shows 200, so the lowest resting
    // offset is 200 - 1000 = -800.
    view->set_content_offset({-800, 0});
    EXPECT_NE(view->cell_at(19), nullptr);
    drag({125, 30}, {25, 30});
    // Dragging may pull the content past its end. It then springs back to exactly -800.
    EXPECT_LT(view->content_offset().x, -810);
    run_for(2);
    EXPECT_EQ(view->content_offset().x, -800);
    // A view of 200 overlaps at most five cells of 50, so travelling through all twenty must not
    // create more than that.
    EXPECT_LE(cells_made, 5);

    // Two cells are shorter than the view, so the old offset lies beyond the new content and has
    // to return to 0.
    count = 2;
    view->reload();
    run_for(2);
    EXPECT_EQ(view->content_offset().x, 0);
    EXPECT_EQ(view->cell_at(2), nullptr);
}

TEST_F(Tables, AColumnStartsAtItsTopAndWhatIsClippedOrHiddenTakesNoTouch) {
    TableView* view = show({50, 80}, TableView::Direction::Vertical);
    // The view now covers 100 to 180 in height, with cell 0 from 130 to 180 and cell 1 from 80 to
    // 130, cut at 100.
    view->set_y(100);
    tap(Vec2{30, 170});
    // Hits the first cell's button, which spans 130 to 140. The button takes the tap, so the cell
    // is not reported as touched again.
    tap(Vec2{5, 135});
    tap(Vec2{5, 85});  // the second cell's button, below the view
    for (const Vertex& vertex : drawn().vertices()) EXPECT_GE(vertex.position.y, 100);
    view->set_visible(false);
    tap(Vec2{30, 170});
    tap(Vec2{5, 135});
    EXPECT_THAT(touched, ElementsAre(0));
    EXPECT_EQ(button_presses, 1);
}

TEST_F(Tables, CellsOfTheirOwnSizesLieEndToEndEitherWay) {
    growth = 10;
    count = 6;
    // Collects the positions of the cells that exist, along the axis named by the member pointer.
    // Missing cells are skipped, so the result can be shorter than six.
    const auto places = [](TableView* view, float Vec2::*along) {
        std::vector<float> found;
        for (int i = 0; i < 6; ++i) {
            if (const TableCell* cell = view->cell_at(i)) found.push_back(cell->position().*along);
        }
        return found;
    };
    // Lengths 50, 60, 70, 80, 90 and 100, so starts 0, 50, 110, 180, 260 and 350; cell 3 is empty.
    TableView* row = show({400, 100}, TableView::Direction::Horizontal);
    EXPECT_THAT(places(row, &Vec2::x), ElementsAre(0, 50, 110, 260, 350));
    // The row covers the lower 100 points, where the second tap on the column falls.
    row->remove_from_parent();

    TableView* column = show({100, 200}, TableView::Direction::Vertical);
    // Cells are placed from the bottom of the 450 long content, so cell 0 starts at 450 - 50 =
    // 400, cell 1 at 340 and cell 2 at 270. The view shows the upper 200, where cell 3 is the gap.
    EXPECT_THAT(places(column, &Vec2::y), ElementsAre(400, 340, 270));
    // The taps fall into cell 0, from 150 to 200 on the screen, and cell 2, from 20 to 90.
    tap(Vec2{30, 190});
    tap(Vec2{30, 80});
    EXPECT_THAT(touched, ElementsAre(0, 2));
}

TEST_F(Tables, TheWheelMovesOnlyTheViewUnderThePointerAsADragWouldAndNoFurtherThanItsEnds) {
    // A node that takes every touch, and is asked before the views.
    auto* everywhere = make<Probe>();
    int touches = 0;
    everywhere->on_touch = [&] { return ++touches > 0; };
    everywhere->priority = -10;
    scene->add_child(everywhere);
    TableView* row = show({200, 50}, TableView::Direction::Horizontal);  // 20 cells: it ends 800 on
    TableView* column = show({50, 80}, TableView::Direction::Vertical);
    column->set_y(100);
    // A column opens at its top, which is not offset 0, so its movement is measured from here.
    const float column_start = column->content_offset().y;

    struct Turn {
        Vec2 at;
        Vec2 drag;
        float row_x;
        float column_y;  // how far the column has scrolled on
    };
    // The turns build on each other: the row goes to -30, and 40 more make -70. The row's expected
    // offset is absolute, the column's is relative to its start.
    for (const Turn& turn : std::initializer_list<Turn>{
             Turn{{75, 30}, {0, 30}, -30, 0},     // upward: a row takes it as leftward
             Turn{{75, 30}, {-40, 0}, -70, 0},    // leftward
             Turn{{75, 30}, {0, -500}, 0, 0},     // not beyond the first cell
             Turn{{75, 30}, {0, 5000}, -800, 0},  // nor beyond the last
             Turn{{75, 60}, {0, -30}, -800, 0},   // above the row, beside the column: nothing
             Turn{{30, 150}, {0, 30}, -800, 30},  // upward in the column
             Turn{{30, 150}, {40, 0}, -800, 30},  // a column takes no sideways drag
             Turn{{30, 150}, {0, -90}, -800, 0},  // nor beyond its top
         }) {
        SCOPED_TRACE(testing::Message() << "at " << turn.at.x << ", " << turn.at.y << " by " << turn.drag.x << ", "
                                        << turn.drag.y);
        director().scroll_wheel(turn.at, turn.drag);
        run_for(1);  // nothing coasts or springs back
        EXPECT_EQ(row->content_offset().x, turn.row_x);
        EXPECT_EQ(column->content_offset().y - column_start, turn.column_y);
    }
    EXPECT_NE(row->cell_at(19), nullptr);
    row->set_visible(false);
    // On a visible row this turn would lead back to -770.
    director().scroll_wheel({75, 30}, {0, -30});
    EXPECT_EQ(row->content_offset().x, -800);
    EXPECT_THAT(highlighted, IsEmpty());
    EXPECT_THAT(touched, IsEmpty());
    EXPECT_EQ(button_presses, 0);
    // The wheel is not turned into touches, or the probe that claims everything would have counted
    // them.
    EXPECT_EQ(touches, 0);
}

TEST_F(TextInput, AFieldOffersEachCharacterAndDeletionToItsDelegate) {
    struct Picky : TextFieldDelegate {
        // Returning true refuses the character: x is offered but never reaches the text.
        bool onTextFieldInsertText(TextField*, std::string_view character) override {
            offered.emplace_back(character);
            return character == "x";
        }
        // Returning true keeps the character, so the last deletion leaves a in place.
        bool onTextFieldDeleteBackward(TextField*, std::string_view character) override {
            offered.push_back("-" + std::string(character));
            return character == "a";
        }
        std::vector<std::string> offered;
    } picky;
    auto* field = scene->add_child(TextField::create("name", 10));
    const float placeholder_width = field->width();
    EXPECT_GT(placeholder_width, 0);
    field->set_delegate(&picky);
    field->attach_keyboard();
    // Characters are offered whole, so the multi-byte one arrives as a single string and counts as
    // one.
    field->insert("a张xb");
    EXPECT_EQ(field->text(), "a张b");
    EXPECT_EQ(field->character_count(), 3);
    for (int i = 0; i < 3; ++i) field->delete_backward();
    EXPECT_EQ(field->text(), "a");
    EXPECT_THAT(picky.offered, ElementsAre("a", "张", "x", "b", "-b", "-张", "-a"));
    field->insert("\n");
    EXPECT_EQ(TextField::attached(), nullptr);
    // The delegate is a local of this test and ends before the scene that holds the field.
    field->set_delegate(nullptr);
    field->set_text("");
    EXPECT_EQ(field->width(), placeholder_width);
}

TEST_F(TextInput, AnEditBoxStretchesOnlyTheMiddleOfItsBackgroundAndDimsItsPlaceholderButNotTypedText) {
    auto* box = scene->add_child(make<EditBox>(Size{100, 30}, *tile(), "name", 0));
    box->set_position(200, 100);
    box->set_text_color({153, 153, 153});
    const Canvas& canvas = drawn();
    // The background takes nine quads of four vertices. Anything beyond these 36 is the text.
    ASSERT_GT(canvas.vertices().size(), 36u);
    std::vector<float> widths;
    std::vector<float> heights;
    // Corners 0 and 1 span a quad's width, corners 1 and 2 its height. The quads come row by row,
    // three to a row.
    for (std::size_t quad = 0; quad < 9; ++quad) {
        const std::span<const Vertex> corners = canvas.vertices().subspan(quad * 4, 4);
        widths.push_back(corners[1].position.x - corners[0].position.x);
        heights.push_back(corners[2].position.y - corners[1].position.y);
    }
    // The tile is 20 by 10, so its corners are a third of that.
    const float side = 20.0f / 3;
    const float foot = 10.0f / 3;
    EXPECT_THAT(widths, testing::Pointwise(testing::FloatNear(0.01f), {side, 100 - 2 * side, side, side, 100 - 2 * side,
                                                                       side, side, 100 - 2 * side, side}));
    EXPECT_THAT(heights, testing::Pointwise(testing::FloatNear(0.01f), {foot, foot, foot, 30 - 2 * foot, 30 - 2 * foot,
                                                                        30 - 2 * foot, foot, foot, foot}));
    // Premultiplied: the placeholder is the text colour at 45 % of its opacity.
    const Paint placeholder = canvas.vertices().back().paint;
    // 45 % of 255 rounds to 115, and 153 * 115 / 255 = 69. The paint was copied because the next
    // call of drawn() redraws the same canvas.
    EXPECT_THAT((std::array{placeholder.r, placeholder.g, placeholder.b, placeholder.a}), ElementsAre(69, 69, 69, 115));
    box->set_text("张三");
    const Paint typed = drawn().vertices().back().paint;
    EXPECT_THAT((std::array{typed.r, typed.g, typed.b, typed.a}), ElementsAre(153, 153, 153, 255));
}

TEST_F(TextInput, AnEditBoxTakesCharactersUpToItsLimitUntilANewline) {
    auto* box = scene->add_child(make<EditBox>(Size{100, 20}, *tile(), "name", 0));
    box->set_position(100, 100);
    box->set_max_length(3);
    tap(box);
    ASSERT_NE(TextField::attached(), nullptr);
    TextField::attached()->insert("张\t三abc");
    // The tab is dropped without using up the limit, which counts characters and not bytes, so b
    // and c no longer fit.
    EXPECT_EQ(box->text(), "张三a");
    TextField::attached()->delete_backward();
    TextField::attached()->delete_backward();
    // The newline ends the input, and the x behind it is lost as well.
    TextField::attached()->insert("\nx");
    EXPECT_EQ(box->text(), "张");
    EXPECT_EQ(TextField::attached(), nullptr);

    tap(box);
    // Removing the box in the middle of typing must also detach its field, or attached() would
    // still point to it.
    box->remove_from_parent();
    EXPECT_EQ(TextField::attached(), nullptr);
}
