#pragma once

#include <map>
#include <vector>

#include "engine/node.h"

namespace engine {

class TableView;

// A reused cell keeps its children.
class TableCell : public Node {
public:
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

// Supplies a view's cells and hears of touches on them.
class TableSource {
public:
    virtual int numberOfCellsInTableView(TableView* view) = 0;
    virtual Size tableCellSizeForIndex(TableView* view, int index) = 0;
    // Usually fills `view->free_cell()`. May return null.
    virtual TableCell* tableCellAtIndex(TableView* view, int index) = 0;
    // On touch-down.
    virtual void tableCellHighlight(TableView*, TableCell*) {}
    // On a release without a drag.
    virtual void tableCellTouched(TableView*, TableCell*) {}
    // Whenever the content has been placed, by a drag, by its inertia or by a call.
    virtual void scrollViewDidScroll(TableView*) {}
    // Before a turn of the wheel moves the content. No cell is highlighted or touched.
    virtual void scrollViewWillWheel(TableView*) {}

protected:
    ~TableSource() = default;
};

// A clipped, scrolling row (left to right) or column (top down) of cells, placed by its lower-left corner.
// It claims touches at priority 0 without swallowing them; its cells get none while it is hidden, or outside it.
class TableView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    // It asks the source for nothing before the first reload.
    static TableView* create(TableSource* source, Size size, Direction direction) {
        return make<TableView>(source, size, direction);
    }
    TableView(TableSource* source, Size size, Direction direction);

    // Asks for the count, the sizes and the visible cells again. The first reload shows the first cell; later ones
    // keep the distance scrolled.
    void reload();
    // A cell that has scrolled out of view, or else a new one.
    TableCell* free_cell();
    // Null while the cell is out of view.
    TableCell* cell_at(int index) const;

    // Where the content's lower-left corner lies in the view: x falls from 0 as a row scrolls on, and y rises to 0
    // as a column does. Setting another offset ends the coasting and makes the newly visible cells at once.
    Vec2 content_offset() const;
    void set_content_offset(Vec2 offset);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    // Scrolls as the drag would, but never beyond an end; a row takes an upward drag as one to the left.
    bool onScrollWheel(Vec2 world, Vec2 drag) override;
    bool shields_descendants_from(Vec2 world) const override;

protected:
    void draw_subtree(Canvas& canvas) override;

private:
    bool is_row() const { return direction_ == Direction::Horizontal; }
    float view_length() const { return is_row() ? width() : height(); }
    float far_end() const;  // the distance scrolled when the last cell ends the view
    float overshoot() const;
    float distance_along(Vec2 world) const;
    TableCell* cell_under(Vec2 world) const;
    void scroll_to(float scrolled);
    void recycle(TableCell* cell);

    TableSource* source_;
    Direction direction_;
    Node* content_;
    std::vector<float> edges_{0};  // distances from the first cell's start; one more than there are cells
    std::map<int, Ref<TableCell>> shown_;
    std::vector<Ref<TableCell>> free_cells_;
    float scrolled_ = 0;
    float speed_ = 0;
    float dragged_this_frame_ = 0;
    bool held_ = false;
    bool dragged_ = false;
};

}  // namespace engine
