#pragma once

#include "engine/scene.h"
#include "shell/app/scene_manager.h"

class Toast;

// The one layer of a scene. It counts the frames, serves the all-scene messages and the delayed function, and answers
// the back key; a subclass builds itself in init and does its own work in update_scene.
//
//     TaskLayer::TaskLayer() : SceneLayer(SC_TASK, "TaskLayer") {}
//     engine::Scene* TaskLayer::scene() { return make_scene(engine::make<TaskLayer>()); }
class SceneLayer : public engine::Layer {
public:
    // Null before that scene is built.
    static SceneLayer* of(SceneId id);

    // Null unless the layer has called create_toast_block.
    Toast* toast() const { return toast_; }

    void update(float dt) final;
    // Logs "<name>,keyBackClicked" and ends the program.
    void keyBackClicked() override;

protected:
    SceneLayer(SceneId id, const char* name);

    // Runs the layer's init, then schedules its update and enables the back key. Null when init fails.
    static engine::Scene* make_scene(SceneLayer* layer);
    // Tells the platform and ends the program.
    static void quit_on_back_key();

    virtual bool init() = 0;
    // Called in every frame in which this is the current scene; dt is never negative.
    virtual void update_scene(float) {}
    void create_toast_block();

private:
    SceneId id_;
    const char* name_;
    Toast* toast_ = nullptr;
};

// On the main menu or in battle.
void sc_show_toast_single_txt(const char* text);
// On the main menu only.
void sc_show_toast_double_txt(const char* first, const char* second);
