#pragma once

#include <array>
#include <vector>

#include "engine/node.h"

namespace engine {

// Lists the running nodes that have work in each phase, so that a frame costs nothing for the idle ones.
class Scheduler {
public:
    static constexpr int NO_SLOT = -1;

    // `slot` is the node's own record of its place in the phase's list.
    void set_listed(Phase phase, Node& node, int& slot, bool listed);
    // A node listed during its phase starts in the next frame.
    void tick(float dt);

private:
    struct Entry {
        Node* node;  // null once it has left
        int* slot;
    };

    std::array<std::vector<Entry>, PHASE_COUNT> lists_;
};

Scheduler& scheduler();

}  // namespace engine
