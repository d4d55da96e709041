#include "engine/table_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"

namespace engine {
namespace {

constexpr float DRAG_THRESHOLD = 6;           // points that a tap may wander
constexpr float OVERSHOOT_RESISTANCE = 0.4f;  // share of a drag that moves the content beyond its end
constexpr float SPEED_SMOOTHING = 0.5f;
constexpr float COAST_DAMPING = 3.5f;  // this and the next two: e-foldings a second
constexpr float OVERSHOOT_DAMPING = 30;
constexpr float SPRING_RATE = 14;
constexpr float REST_SPEED = 5;
constexpr float REST_DISTANCE = 0.1f;

}  // namespace

TableView::TableView(TableSource* source, Size size, Direction direction)
    : source_(source), direction_(direction), content_(add_child(Node::create())) {
    set_content_size(size);
}

void TableView::reload() {
    for (const auto& [index, cell] : std::exchange(shown_, {})) recycle(cell);
    edges_ = {0};
    for (int i = 0, count = source_->numberOfCellsInTableView(this); i < count; ++i) {
        const Size size = source_->tableCellSizeForIndex(this, i);
        edges_.push_back(edges_.back() + (is_row() ? size.width : size.height));
    }
    scroll_to(scrolled_);
}

TableCell* TableView::free_cell() {
    if (free_cells_.empty()) return make<TableCell>();
    TableCell* cell = free_cells_.back();
    cell->retain();
    cell->autorelease();
    free_cells_.pop_back();
    return cell;
}

TableCell* TableView::cell_at(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

void TableView::recycle(TableCell* cell) {
    if (!cell) return;
    free_cells_.emplace_back(cell);
    cell->remove_from_parent();
}

Vec2 TableView::content_offset() const {
    return is_row() ? Vec2{-scrolled_, 0} : Vec2{0, height() - edges_.back() + scrolled_};
}

void TableView::set_content_offset(Vec2 offset) {
    if (offset == content_offset()) return;
    speed_ = 0;
    scroll_to(is_row() ? -offset.x : offset.y - height() + edges_.back());
}

void TableView::scroll_to(float scrolled) {
    scrolled_ = scrolled;
    content_->set_position(content_offset());

    // Cells first to last - 1 reach into the view.
    const auto first =
        static_cast<int>(std::upper_bound(edges_.begin() + 1, edges_.end(), scrolled_) - edges_.begin() - 1);
    const auto last = static_cast<int>(std::lower_bound(edges_.begin(), edges_.end() - 1, scrolled_ + view_length()) -
                                       edges_.begin());
    for (auto entry = shown_.begin(); entry != shown_.end();) {
        if (entry->first >= first && entry->first < last) {
            ++entry;
        } else {
            recycle(shown_.extract(entry++).mapped());
        }
    }
    for (int i = first; i < last; ++i) {
        if (shown_.contains(i)) continue;
        TableCell* cell = source_->tableCellAtIndex(this, i);
        shown_[i] = cell;
        if (!cell) continue;
        cell->index_ = i;
        cell->set_position(is_row() ? Vec2{edges_[i], 0} : Vec2{0, edges_.back() - edges_[i + 1]});
        content_->add_child(cell);
    }
    source_->scrollViewDidScroll(this);
}

float TableView::far_end() const { return std::max(edges_.back() - view_length(), 0.0f); }

float TableView::overshoot() const { return scrolled_ - std::clamp(scrolled_, 0.0f, far_end()); }

void TableView::update(float dt) {
    if (held_) {
        if (dt > 0) speed_ = std::lerp(speed_, std::exchange(dragged_this_frame_, 0.0f) / dt, SPEED_SMOOTHING);
        return;
    }
    const float beyond = overshoot();
    if (beyond == 0 && speed_ == 0) return;

    speed_ *= std::exp(-dt * (beyond == 0 ? COAST_DAMPING : OVERSHOOT_DAMPING));
    if (std::abs(speed_) < REST_SPEED) speed_ = 0;
    const float pulled_back = std::abs(beyond) < REST_DISTANCE ? beyond : beyond * (1 - std::exp(-dt * SPRING_RATE));
    scroll_to(scrolled_ + speed_ * dt - pulled_back);
}

void TableView::onEnter() {
    register_touch(0, false);
    schedule_update();
    Node::onEnter();
}

void TableView::onExit() {
    held_ = false;
    speed_ = 0;
    Node::onExit();
}

// From the view's left edge, or down from its top.
float TableView::distance_along(Vec2 world) const {
    const Vec2 local = to_local(world);
    return is_row() ? local.x : height() - local.y;
}

TableCell* TableView::cell_under(Vec2 world) const {
    return cell_at(
        static_cast<int>(std::ranges::upper_bound(edges_, scrolled_ + distance_along(world)) - edges_.begin()) - 1);
}

bool TableView::shields_descendants_from(Vec2 world) const {
    return !is_visible_with_ancestors() || !contains_world_point(world);
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (shields_descendants_from(touch.location)) return false;
    held_ = true;
    dragged_ = false;
    speed_ = 0;
    dragged_this_frame_ = 0;
    if (TableCell* cell = cell_under(touch.location)) source_->tableCellHighlight(this, cell);
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    if (!dragged_ && std::abs(distance_along(touch.location) - distance_along(touch.start)) < DRAG_THRESHOLD) return;
    const Vec2 from = std::exchange(dragged_, true) ? touch.previous : touch.start;
    const float step = distance_along(from) - distance_along(touch.location);
    const float moved = overshoot() == 0 ? step : step * OVERSHOOT_RESISTANCE;
    dragged_this_frame_ += moved;
    scroll_to(scrolled_ + moved);
}

void TableView::onTouchEnded(const Touch& touch) {
    if (!std::exchange(held_, false) || dragged_ || shields_descendants_from(touch.location)) return;
    if (TableCell* cell = cell_under(touch.start)) source_->tableCellTouched(this, cell);
}

bool TableView::onScrollWheel(Vec2 world, Vec2 drag) {
    if (shields_descendants_from(world)) return false;
    if (held_) return true;  // the finger has it
    const float step = is_row() ? drag.y - drag.x : drag.y;
    // A view that is springing back from beyond an end may stay there, but goes no further.
    const float scrolled = std::clamp(scrolled_ + step, std::min(scrolled_, 0.0f), std::max(scrolled_, far_end()));
    speed_ = 0;
    if (scrolled == scrolled_) return true;
    source_->scrollViewWillWheel(this);
    scroll_to(scrolled);
    return true;
}

void TableView::draw_subtree(Canvas& canvas) {
    const Canvas::Clip clip(canvas, {{}, content_size()});
    Node::draw_subtree(canvas);
}

}  // namespace engine
