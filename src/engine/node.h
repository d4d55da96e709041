#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Canvas;

// The one pointer, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

// The order of a frame's work.
enum class Phase { Actions, Update, LateUpdate, Timers };
inline constexpr std::size_t PHASE_COUNT = 4;

// An element of the scene tree. A child's position counts from its parent's lower-left corner.
// The hooks that a subclass overrides are in camelCase, and an override of onEnter, onExit or cleanup calls its base.
class Node : public RefCounted {
public:
    static constexpr int NO_TAG = -1;
    static constexpr int FOREVER = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    // Placement. The anchor is a share of the content size; rotation is clockwise, in degrees.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void set_position(Vec2 position) { position_ = position; }
    void set_position(float at_x, float at_y) { position_ = {at_x, at_y}; }
    void set_x(float at_x) { position_.x = at_x; }
    void set_y(float at_y) { position_.y = at_y; }
    Vec2 anchor() const { return anchor_; }
    void set_anchor(Vec2 anchor) { anchor_ = anchor; }
    void set_anchor(float share_x, float share_y) { anchor_ = {share_x, share_y}; }
    float scale_x() const { return scale_.x; }
    float scale_y() const { return scale_.y; }
    void set_scale(float scale) { scale_ = {scale, scale}; }
    void set_scale(float along_x, float along_y) { scale_ = {along_x, along_y}; }
    void set_scale_x(float scale) { scale_.x = scale; }
    void set_scale_y(float scale) { scale_.y = scale; }
    float rotation() const { return rotation_; }
    void set_rotation(float degrees) { rotation_ = degrees; }
    // A half turn about the vertical (x) or horizontal (y) axis: it mirrors the children too.
    void set_mirrored_x(bool mirrored) { mirrored_x_ = mirrored; }
    void set_mirrored_y(bool mirrored) { mirrored_y_ = mirrored; }

    // Unscaled. An override changes what callers see, not where the anchor lies.
    virtual Size content_size() const { return size_; }
    void set_content_size(Size size) { size_ = size; }
    float width() const { return content_size().width; }
    float height() const { return content_size().height; }
    // In the parent's coordinates.
    Rect bounding_box() const;

    Transform transform_to_parent() const;
    Transform transform_to_world() const;
    Vec2 to_world(Vec2 local) const { return transform_to_world().apply(local); }
    Vec2 to_local(Vec2 world) const { return transform_to_world().inverse().apply(world); }
    Vec2 to_local_from_anchor(Vec2 world) const;
    bool contains_world_point(Vec2 world) const;

    // Look. Opacity (0 to 255) and colour do not pass to children.
    bool is_visible() const { return visible_; }
    bool is_visible_with_ancestors() const;
    virtual void set_visible(bool visible) { visible_ = visible; }
    int opacity() const { return opacity_; }
    virtual void set_opacity(int opacity);
    Color color() const { return color_; }
    virtual void set_color(Color color) { color_ = color; }

    // Tree. Negative z draws under the parent; equal z keeps the order of adding.
    // Without a z or a tag the child keeps its own. Returns the child; a null child is logged and ignored.
    template <class T>
    T* add_child(T* child) {
        attach(child);
        return child;
    }
    template <class T>
    T* add_child(T* child, int z) {
        if (child) static_cast<Node*>(child)->z_ = z;
        return add_child(child);
    }
    template <class T>
    T* add_child(T* child, int z, int tag) {
        if (child) child->set_tag(tag);
        return add_child(child, z);
    }
    template <class T, class... Rest>
    T* add_child(const Ref<T>& child, Rest... rest) {
        return add_child(child.get(), rest...);
    }
    // With cleanup, the actions, timers and update of the whole subtree are cancelled; without it they only pause.
    void remove_child(Node* child, bool with_cleanup = true);
    void remove_from_parent(bool with_cleanup = true);
    void remove_all_children(bool with_cleanup = true);
    Node* parent() const { return parent_; }
    // In drawing order. Copy it before a walk that adds or removes children.
    std::span<const Ref<Node>> children() const { return children_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    Node* child_by_tag(int tag) const;
    int tag() const { return tag_; }
    void set_tag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    // Puts the node last among its siblings of that z.
    void set_z(int z);
    // Whether it is in the running scene.
    bool is_running() const { return running_; }

    // Time. All of it waits while the node is outside the running scene.
    void run_action(Action action);
    void stop_all_actions();
    int running_action_count() const;
    void schedule_update(Phase phase = Phase::Update);
    void unschedule_update();
    // Fires after `delay` (after `interval` when that is 0), then `repeats` more times. The callback gets the time
    // since it was started or last fired. A timer replaces the node's timer of the same key.
    using TimerCallback = std::function<void(float)>;
    void schedule(int key, TimerCallback callback, float interval, int repeats = FOREVER, float delay = 0);
    void unschedule(int key);
    void unschedule_timers();

    // Touch. A lower priority is asked first, and among equals the node registered last. Call it from onEnter,
    // before the base; leaving the scene unregisters.
    void register_touch(int priority, bool swallows = true);
    void unregister_touch();
    // Returns true to claim the touch, and then gets its moves and its end.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    // Lets a container keep a touch from all its descendants.
    virtual bool shields_descendants_from(Vec2) const { return false; }
    // A turn of the wheel at a point, given as the drag that it stands for. Returns true to keep it from the nodes
    // asked after this one. It is no touch: nothing is claimed or pressed.
    virtual bool onScrollWheel(Vec2 /*world*/, Vec2 /*drag*/) { return false; }

    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();
    virtual void update(float) {}
    // Draws the node's own picture, in its own coordinates.
    virtual void draw(Canvas&) {}
    // Draws the node and its children under the canvas's current transform. A node that is in no scene can be
    // stamped this way from another node's draw, any number of times.
    void visit(Canvas& canvas);

protected:
    // Draws the children and, between them, the node.
    virtual void draw_subtree(Canvas& canvas);

private:
    friend class Scheduler;
    struct Timer;
    struct Work;

    void attach(Node* child);
    void insert_by_z(Ref<Node> child);
    Work& work();
    void refresh_schedule();
    void tick(Phase phase, float dt);
    void tick_actions(float dt);
    void tick_timers(float dt);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = NO_TAG;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool mirrored_x_ = false;
    bool mirrored_y_ = false;
    bool running_ = false;
    bool touch_known_ = false;  // the touch dispatcher may hold a pointer to it
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<Work> work_;  // most nodes are glyphs, which never have any
};

}  // namespace engine
