#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

class TouchDispatcher {
public:
    void add(Node& node, int priority, bool swallows);
    // A node that comes back before the touch ends still has its claim.
    void remove(Node& node);
    // For a node that is being destroyed.
    void forget(Node& node);

    void begin(Vec2 world);
    void move(Vec2 world);
    void end(Vec2 world);
    // Asks in the order of touches, until one node keeps it.
    void scroll_wheel(Vec2 world, Vec2 drag);

private:
    struct Listener {
        Node* node;
        int priority;
        bool swallows;
    };

    const Listener* find(const Node* node) const;
    void tell_claimers(void (Node::*hook)(const Touch&), Vec2 world);

    std::vector<Listener> listeners_;  // in the order of asking
    std::vector<Node*> claimers_;
    Touch touch_;
};

TouchDispatcher& touch_dispatcher();

}  // namespace engine
