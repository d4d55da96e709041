#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// A picture, anchored at its centre.
class Sprite : public Node {
public:
    // Both log a missing picture and return null.
    static Sprite* create(std::string_view frame_name);
    static Sprite* create_from_file(std::string_view file);

    // Without a frame it has size 0 and draws nothing.
    explicit Sprite(const Frame* frame = nullptr);

    // Takes the frame's size. An unknown name is logged and changes nothing.
    bool set_frame(std::string_view frame_name);
    void set_frame(const Frame* frame);
    const Frame* frame() const { return frame_; }

    // A flip mirrors the picture only, not the children.
    void set_flip_x(bool flip) { flip_x_ = flip; }
    void set_flip_y(bool flip) { flip_y_ = flip; }
    void set_additive(bool additive) { additive_ = additive; }

    void draw(Canvas& canvas) override;

private:
    const Frame* frame_ = nullptr;
    bool flip_x_ = false;
    bool flip_y_ = false;
    bool additive_ = false;
};

// Shows its children only inside the bounding box of a mask, which may be scaled, and is not drawn itself.
class ClipNode : public Node {
public:
    static ClipNode* create(Node* mask) { return make<ClipNode>(mask); }
    explicit ClipNode(Node* mask) : mask_(mask) {}

    Node* mask() const { return mask_; }

protected:
    void draw_subtree(Canvas& canvas) override;

private:
    Ref<Node> mask_;
};

}  // namespace engine
