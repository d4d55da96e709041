/*
 * Keeps a tree of nodes with their placement, timed work, touches and drawing. onEnter and onExit
 * pass down the tree and set running_; refresh_schedule turns that flag and the pending work into
 * entries with the scheduler, and tick runs the work of one phase. Children stay sorted by z,
 * which the drawing relies on. Hooks may change the tree, so the walks that call them go over a
 * copy of the child list.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <numbers>

#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/scheduler.h"
#include "engine/touch_dispatcher.h"

namespace engine {

// `wait` is what `elapsed` must reach for the next call, first the delay and then the interval.
// Unless it is FOREVER, `repeats` counts the calls still due after the next one.
struct Node::Timer {
    int key;
    TimerCallback callback;
    float interval;
    int repeats;
    float wait;
    float elapsed = 0;
    bool over = false;
};

// A callback may start or stop any action or timer, its own included. So they are kept in lists, whose elements stay
// where they are, and while one is being called the stopped ones are only marked.
struct Node::Work {
    std::list<ActionRun> actions;
    std::list<Timer> timers;
    std::optional<Phase> update_phase;
    std::array<int, PHASE_COUNT> slots{Scheduler::NO_SLOT, Scheduler::NO_SLOT, Scheduler::NO_SLOT, Scheduler::NO_SLOT};
    bool ticking = false;
};

Node::Node() = default;

Node::~Node() {
    // With running_ false, refresh_schedule takes the node off every phase's list, so that the
    // scheduler keeps no node that is gone.
    running_ = false;
    refresh_schedule();
    if (touch_known_) touch_dispatcher().forget(*this);
    for (Node* child : children_) child->parent_ = nullptr;
}

// ---- Placement and look

Transform Node::transform_to_parent() const {
    const float along_x = mirrored_x_ ? -scale_.x : scale_.x;
    const float along_y = mirrored_y_ ? -scale_.y : scale_.y;
    Transform transform{{along_x, 0}, {0, along_y}, {}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // A positive rotation turns clockwise where y points up: at 90 degrees the x axis goes to
        // (0, -1).
        transform.x_axis = Vec2{cosine, -sine} * along_x;
        transform.y_axis = Vec2{sine, cosine} * along_y;
    }
    // Makes the anchor land on position_: for a size of 100 by 40, anchor (0.5, 0.5) and position
    // (200, 100), unscaled and unrotated, the offset is (150, 80).
    transform.offset = position_ - transform.turn({anchor_.x * size_.width, anchor_.y * size_.height});
    return transform;
}

Transform Node::transform_to_world() const {
    return parent_ ? parent_->transform_to_world() * transform_to_parent() : transform_to_parent();
}

Rect Node::bounding_box() const { return transform_to_parent().bounds_of({{}, size_}); }

Vec2 Node::to_local_from_anchor(Vec2 world) const {
    return to_local(world) - Vec2{anchor_.x * size_.width, anchor_.y * size_.height};
}

bool Node::contains_world_point(Vec2 world) const { return Rect{{}, size_}.contains(to_local(world)); }

bool Node::is_visible_with_ancestors() const { return visible_ && (!parent_ || parent_->is_visible_with_ancestors()); }

// Clamped before the cast, which would turn 300 into 44.
void Node::set_opacity(int opacity) { opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

// ---- Tree

void Node::attach(Node* child) {
    if (!child || child->parent_) {
        log("Error, add_child, the child %s", child ? "already has a parent" : "is null");
        return;
    }
    child->parent_ = this;
    insert_by_z(child);
    if (running_) child->onEnter();
}

void Node::insert_by_z(Ref<Node> child) {
    // upper_bound finds the place after all equals, so children added with the same z keep their
    // order.
    const auto place =
        std::ranges::upper_bound(children_, child->z_, {}, [](const Ref<Node>& node) { return node->z_; });
    children_.insert(place, std::move(child));
}

void Node::set_z(int z) {
    z_ = z;
    if (!parent_) return;
    // The parent's list may hold the only reference, and the erase would then destroy the node.
    // Setting the same z again still moves the node after its equals.
    const Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insert_by_z(self);
}

void Node::remove_child(Node* child, bool with_cleanup) {
    if (!child || child->parent_ != this) return;
    // A hook may drop the last other reference to either node, so both are held to the end.
    const Ref<Node> self = this;
    const Ref<Node> leaving = child;
    if (child->running_) child->onExit();
    // Without cleanup, actions and timers only pause: they stay with the node and go on when it
    // enters again.
    if (with_cleanup) child->cleanup();
    if (child->parent_ != this) return;  // one of its hooks has moved it
    child->parent_ = nullptr;
    std::erase(children_, child);
}

void Node::remove_from_parent(bool with_cleanup) {
    if (parent_) parent_->remove_child(this, with_cleanup);
}

void Node::remove_all_children(bool with_cleanup) {
    for (Node* child : std::vector(children_)) remove_child(child, with_cleanup);
}

Node* Node::child_by_tag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& node) { return node->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::onEnter() {
    running_ = true;
    refresh_schedule();
    for (Node* child : std::vector(children_)) {
        // Checked anew for each child, since the hook of an earlier one may have moved it, entered
        // it or taken this node out.
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    refresh_schedule();
    unregister_touch();
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stop_all_actions();
    unschedule_timers();
    unschedule_update();
    for (Node* child : std::vector(children_)) child->cleanup();
}

// ---- Time

Node::Work& Node::work() {
    if (!work_) work_ = std::make_unique<Work>();
    return *work_;
}

void Node::refresh_schedule() {
    if (!work_) return;
    // During a tick a stopped entry may be the very one being called, so it is erased only by the
    // refresh that ends the tick.
    if (!work_->ticking) {
        work_->actions.remove_if([](const ActionRun& run) { return run.is_over(); });
        work_->timers.remove_if([](const Timer& timer) { return timer.over; });
    }
    const auto list = [this](Phase phase, bool has_work) {
        scheduler().set_listed(phase, *this, work_->slots.at(static_cast<std::size_t>(phase)), running_ && has_work);
    };
    list(Phase::Actions, !work_->actions.empty());
    list(Phase::Update, work_->update_phase == Phase::Update);
    list(Phase::LateUpdate, work_->update_phase == Phase::LateUpdate);
    list(Phase::Timers, !work_->timers.empty());
}

void Node::run_action(Action action) {
    work().actions.emplace_back(std::move(action));
    refresh_schedule();
}

void Node::stop_all_actions() {
    if (!work_) return;
    for (ActionRun& run : work_->actions) run.stop();
    refresh_schedule();
}

int Node::running_action_count() const {
    return work_ ? static_cast<int>(std::ranges::count(work_->actions, false, &ActionRun::is_over)) : 0;
}

void Node::schedule_update(Phase phase) {
    work().update_phase = phase;
    refresh_schedule();
}

void Node::unschedule_update() {
    if (work_) work_->update_phase.reset();
    refresh_schedule();
}

void Node::schedule(int key, TimerCallback callback, float interval, int repeats, float delay) {
    // A key has one live timer at most: the old one is marked over before the new one is added.
    unschedule(key);
    work().timers.push_back({key, std::move(callback), interval, repeats, delay > 0 ? delay : interval});
    refresh_schedule();
}

void Node::unschedule(int key) {
    if (!work_) return;
    for (Timer& timer : work_->timers) timer.over |= timer.key == key;
    refresh_schedule();
}

void Node::unschedule_timers() {
    if (!work_) return;
    for (Timer& timer : work_->timers) timer.over = true;
    refresh_schedule();
}

void Node::tick(Phase phase, float dt) {
    if (phase == Phase::Update || phase == Phase::LateUpdate) {
        update(dt);
        return;
    }
    work_->ticking = true;
    if (phase == Phase::Actions) {
        tick_actions(dt);
    } else {
        tick_timers(dt);
    }
    work_->ticking = false;
    refresh_schedule();
}

// Both walks leave what their callbacks start to the next frame.
void Node::tick_actions(float dt) {
    auto run = work_->actions.begin();
    // The count is taken before the first call, and the walk ends early when a callback takes the
    // node out of the running tree.
    for (auto left = work_->actions.size(); left > 0 && running_; --left, ++run) run->advance(*this, dt);
}

void Node::tick_timers(float dt) {
    auto timer = work_->timers.begin();
    for (auto left = work_->timers.size(); left > 0 && running_; --left, ++timer) {
        timer->elapsed += dt;
        if (timer->over || timer->elapsed < timer->wait) continue;
        timer->wait = timer->interval;
        // With 2 repeats, an interval of 0.5 and a delay of 2, calls come about 2, 2.5 and 3
        // seconds in; the third finds 0 repeats left and is the last.
        timer->over = timer->repeats != FOREVER && timer->repeats-- == 0;
        // The callback gets the time since its last call. The excess over the wait is not carried
        // on, and a long frame gives one call, however many intervals it spans.
        timer->callback(std::exchange(timer->elapsed, 0.0f));
    }
}

// ---- Touch

void Node::register_touch(int priority, bool swallows) {
    touch_known_ = true;
    touch_dispatcher().add(*this, priority, swallows);
}

void Node::unregister_touch() {
    if (touch_known_) touch_dispatcher().remove(*this);
}

// ---- Drawing

void Node::visit(Canvas& canvas) {
    if (!visible_) return;
    const Transform outer = canvas.transform();
    canvas.set_transform(outer * transform_to_parent());
    draw_subtree(canvas);
    canvas.set_transform(outer);
}

void Node::draw_subtree(Canvas& canvas) {
    // Children with a z below 0 lie behind the node's own picture, the others over it.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(canvas);
    draw(canvas);
    for (; i < children_.size(); ++i) children_[i]->visit(canvas);
}

}  // namespace engine
