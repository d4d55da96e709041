/*
 * Keeps listeners sorted by priority, offers a new touch to them in that order, and sends its
 * moves and its end to the nodes that claimed it. Hooks may change the listeners while a round
 * runs, so a round walks a copy and looks each node up again before calling it.
 */
#include "engine/touch_dispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// The walk starts at the parent, so a node's own shield does not count against it.
bool is_shielded(const Node& node, Vec2 world) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->shields_descendants_from(world)) return true;
    }
    return false;
}

}  // namespace

void TouchDispatcher::add(Node& node, int priority, bool swallows) {
    remove(node);
    // A new node goes before those of equal priority: added at 5 to 0, 5, 5, it is asked second.
    // Removing it first keeps it to one entry.
    listeners_.insert(std::ranges::lower_bound(listeners_, priority, {}, &Listener::priority),
                      {&node, priority, swallows});
}

void TouchDispatcher::remove(Node& node) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.node == &node; });
}

void TouchDispatcher::forget(Node& node) {
    remove(node);
    std::erase(claimers_, &node);
}

const TouchDispatcher::Listener* TouchDispatcher::find(const Node* node) const {
    const auto found = std::ranges::find(listeners_, node, &Listener::node);
    return found == listeners_.end() ? nullptr : &*found;
}

void TouchDispatcher::begin(Vec2 world) {
    end(touch_.location);  // there is one pointer, so a touch still down has lost its end
    touch_ = {world, world, world};

    std::vector<Ref<Node>> asked;
    for (const Listener& listener : listeners_) asked.emplace_back(listener.node);
    for (Node* node : asked) {
        const Listener* listener = find(node);
        if (!listener || is_shielded(*node, world)) continue;
        // Copied before the hook runs, because the hook may add or remove listeners and leave the
        // pointer dangling.
        const bool swallows = listener->swallows;
        if (!node->onTouchBegan(touch_)) continue;
        claimers_.push_back(node);
        if (swallows) break;
    }
}

void TouchDispatcher::scroll_wheel(Vec2 world, Vec2 drag) {
    std::vector<Ref<Node>> asked;
    for (const Listener& listener : listeners_) asked.emplace_back(listener.node);
    for (Node* node : asked) {
        if (find(node) && !is_shielded(*node, world) && node->onScrollWheel(world, drag)) return;
    }
}

void TouchDispatcher::move(Vec2 world) { tell_claimers(&Node::onTouchMoved, world); }

void TouchDispatcher::end(Vec2 world) {
    tell_claimers(&Node::onTouchEnded, world);
    claimers_.clear();
}

void TouchDispatcher::tell_claimers(void (Node::*hook)(const Touch&), Vec2 world) {
    // The old location becomes the previous one in the same step that stores the new.
    touch_.previous = std::exchange(touch_.location, world);
    for (Node* node : std::vector<Ref<Node>>(claimers_.begin(), claimers_.end())) {
        if (find(node)) (node->*hook)(touch_);
    }
}

TouchDispatcher& touch_dispatcher() {
    static auto& instance = *new TouchDispatcher;
    return instance;
}

}  // namespace engine
