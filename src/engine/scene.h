#pragma once

#include "engine/node.h"

namespace engine {

// A root that the director can run.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
};

// A node that can take the back key, and touches anywhere on the screen.
class Layer : public Node {
public:
    // Takes effect on entering the scene.
    void set_touch_enabled(bool enabled) { touch_enabled_ = enabled; }
    virtual void registerWithTouchDispatcher() { register_touch(0); }

    // Only a direct child of the running scene gets the key.
    void set_back_key_enabled(bool enabled) { back_key_enabled_ = enabled; }
    bool is_back_key_enabled() const { return back_key_enabled_; }
    virtual void keyBackClicked() {}

    void onEnter() override {
        if (touch_enabled_) registerWithTouchDispatcher();
        Node::onEnter();
    }

private:
    bool touch_enabled_ = false;
    bool back_key_enabled_ = false;
};

}  // namespace engine
