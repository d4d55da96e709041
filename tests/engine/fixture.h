#pragma once

#include "engine/canvas.h"
#include "engine/sprite.h"
#include "support/driver.h"
#include "support/expect.h"

// A running, empty scene on a screen of 400 by 200 points.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        engine::director().set_frame_size({800, 400});
        engine::director().set_design_resolution({400, 200}, engine::ResolutionPolicy::NoBorder);
        engine::director().set_content_scale_for({800, 400});
        engine::director().run_scene(scene);
    }

    // A white frame, 20 by 10 points.
    static const engine::Frame* tile() {
        static const engine::Frame frame{&engine::white_texture(), {20, 10}, {0, 0}, {1, 1}};
        return &frame;
    }

    const engine::Canvas& drawn() {
        engine::director().draw(canvas_);
        return canvas_;
    }

    // Writes an asset into the test's directory and returns its absolute path.
    static std::string asset(const std::string& name, std::string_view bytes) {
        harness::write_file(harness::temp_dir() + name, bytes);
        return harness::temp_dir() + name;
    }

    // Just the header of a 64 by 64 PNG, which is all that the engine reads until it draws.
    static std::string png_header(const std::string& name) {
        return asset(name, {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x40\0\0\0\x40", 24});
    }

    engine::Ref<engine::Scene> scene = engine::Scene::create();

private:
    engine::Canvas canvas_;
};

// A node whose hooks are set from outside.
struct Probe : engine::Node {
    ~Probe() override {
        if (on_destroy) on_destroy();
    }
    void onEnter() override {
        ++entries;
        if (on_touch) register_touch(priority, swallows);
        Node::onEnter();
    }
    void update(float) override {
        ++updates;
        if (on_update) on_update();
    }
    bool onTouchBegan(const engine::Touch&) override { return on_touch(); }
    void onTouchMoved(const engine::Touch&) override { ++touch_moves; }
    void onTouchEnded(const engine::Touch&) override { ++touch_ends; }

    std::function<void()> on_update;
    std::function<void()> on_destroy;
    std::function<bool()> on_touch;
    int priority = 0;
    bool swallows = true;
    int entries = 0;
    int updates = 0;
    int touch_moves = 0;
    int touch_ends = 0;
};

MATCHER_P2(IsAt, x, y, "") { return (arg - engine::Vec2{x, y}).length() < 0.01f; }
