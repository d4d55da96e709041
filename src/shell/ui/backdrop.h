#pragma once

namespace engine {
class Node;
}

// What every menu scene stands on: the moving background (at z -1) and the corner logo (at z 1).
engine::Node* create_bg();
engine::Node* create_bg_border();
