/*
 * Pins down the engine's rules for coordinates, drawing order, node lifetime and the order of work
 * within a frame. The tests put nodes into the fixture's scene, advance it by frames of a sixtieth
 * of a second, and read back positions, counters, strings of callback names or canvas vertices. A
 * raw pointer serves where a parent or the autorelease pool keeps the node alive, a Ref where the
 * node has to outlive its removal or was never added.
 */
#include <map>

#include "engine/fixture.h"

using namespace engine;
using harness::run_for;
using harness::step;
using testing::ElementsAre;

using Nodes = EngineTest;
using Lifetime = EngineTest;
using Time = EngineTest;

TEST_F(Nodes, TheContentScaleIsExactAndNoBorderCutsTheOverflow) {
    director().set_frame_size({1024, 768});
    // No border takes the larger of the two scales, 1024 / 692.9 = 1.48 and 768 / 320 = 2.4. The
    // screen then shows 1024 / 2.4 = 426.667 points of the width, and half of the remaining
    // 266.233 is cut off on the left.
    director().set_design_resolution({692.9, 320}, ResolutionPolicy::NoBorder);
    director().set_content_scale_for({1385.8, 640});
    EXPECT_EQ(director().content_scale(), 2);
    EXPECT_THAT(director().visible_origin(), IsAt(133.117, 0));
    // Pixels count downward from the top, points upward from the bottom, so pixel row 0 is height
    // 320.
    EXPECT_THAT(director().pixel_to_world({1024, 0}), IsAt(559.783, 320));
}

TEST_F(Nodes, ExactFitStretchesTheWholeDesignOverTheScreen) {
    director().set_frame_size({1600, 600});
    director().set_design_resolution({692.9, 320}, ResolutionPolicy::ExactFit);
    EXPECT_THAT(director().visible_origin(), IsAt(0, 0));
    EXPECT_EQ(director().visible_size(), (Size{692.9, 320}));
    EXPECT_THAT(director().pixel_to_world({1600, 0}), IsAt(692.9, 320));
    // Each axis has its own scale: 800 of 1600 is half the width, and 450 / (600 / 320) = 240
    // points down from 320 leaves 80.
    EXPECT_THAT(director().pixel_to_world({800, 450}), IsAt(346.45, 80));
}

TEST_F(Nodes, AChildCountsFromItsParentsCornerThroughScaleRotationAndMirror) {
    auto* parent = scene->add_child(make<Sprite>(tile()));
    parent->set_position(100, 50);
    auto* child = parent->add_child(Node::create());
    // The child sits at its parent's lower left corner, half of 20 by 10 away from the centre at
    // (100, 50).
    EXPECT_THAT(child->to_world({}), IsAt(90, 45));
    // A flip turns only the parent's own picture, whereas mirroring below carries the children to
    // the other side.
    parent->set_flip_x(true);
    EXPECT_THAT(child->to_world({}), IsAt(90, 45));
    parent->set_mirrored_x(true);
    EXPECT_THAT(child->to_world({}), IsAt(110, 45));
    parent->set_mirrored_x(false);
    parent->set_scale(2);
    parent->set_rotation(90);
    // The corner's offset (-10, -5) doubles to (-20, -10), and a quarter turn clockwise makes it
    // (-10, 20), counted from (100, 50).
    EXPECT_THAT(child->to_world({}), IsAt(90, 70));
    EXPECT_THAT(child->to_local({90, 70}), IsAt(0, 0));
}

TEST_F(Nodes, DrawByZThenByOrderOfAddingInOneBatch) {
    // The opacity doubles as a name tag: white premultiplied by it gives a red channel equal to
    // the opacity, which is read back from the vertices.
    const auto add = [](Node* parent, int opacity, int z) {
        auto* sprite = parent->add_child(make<Sprite>(tile()), z);
        sprite->set_position(50, 50);
        sprite->set_opacity(opacity);
        return sprite;
    };
    Sprite* parent = add(scene, 2, 0);
    add(parent, 5, 1);
    add(parent, 3, 0);
    add(parent, 4, 0)->set_additive(true);
    // A negative z draws the child before its own parent, so 1 precedes 2.
    add(parent, 1, -1);
    // Hidden, so no 9 may turn up in the order.
    add(parent, 9, 0)->set_visible(false);
    std::vector<int> order;
    const Canvas& canvas = drawn();
    for (std::size_t i = 0; i < canvas.vertices().size(); i += 4) order.push_back(canvas.vertices()[i].paint.r);
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
    // Neither nesting nor the additive sprite among the others breaks the batch.
    EXPECT_EQ(canvas.batches().size(), 1u);
}

TEST_F(Nodes, AStampedBarIsClippedByItsMaskAsItWasAtEachStamp) {
    const Ref<Sprite> mask = make<Sprite>(tile());
    const Ref<ClipNode> bar = ClipNode::create(mask);
    mask->set_anchor(0, 0);
    bar->add_child(make<Sprite>(tile()))->set_anchor(0, 0);
    Canvas canvas;
    canvas.begin({{}, {400, 200}});
    // The one bar is drawn three times into the same canvas while its mask changes, so each stamp
    // has to keep the clipping of its own moment.
    for (const float life : {0.25f, 0.0f, 0.5f}) {
        mask->set_scale_x(life);
        bar->visit(canvas);
    }
    std::vector<float> right_edges;
    for (const Vertex& vertex : canvas.vertices()) {
        if (vertex.position.x > 0) right_edges.push_back(vertex.position.x);
        // The texture is cut along with the shape and not squeezed into it: an edge at 5 of 20 has
        // the coordinate 0.25.
        EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 20);
    }
    // Two right-hand vertices per stamp, at 20 * 0.25 and 20 * 0.5. The stamp with an empty mask
    // leaves none.
    EXPECT_THAT(right_edges, ElementsAre(5, 5, 10, 10));
}

TEST_F(Nodes, AnEmptyNodeHasNoSizeTagsMayRepeatAndColourStaysWithItsNode) {
    EXPECT_EQ(Node::create()->content_size(), Size{});
    EXPECT_EQ(make<Sprite>()->content_size(), Size{});
    auto* parent = scene->add_child(make<Sprite>(tile()));
    parent->set_position(50, 50);
    parent->set_color(RED);
    parent->set_opacity(100);
    auto* first = parent->add_child(make<Sprite>(tile()), 0, 7);
    auto* second = parent->add_child(make<Sprite>(tile()), 0, 7);
    EXPECT_EQ(parent->child_count(), 2);
    // Among equal tags the child added first is found.
    EXPECT_EQ(parent->child_by_tag(7), first);
    first->remove_from_parent();
    EXPECT_EQ(parent->child_by_tag(7), second);

    const Canvas& canvas = drawn();
    ASSERT_EQ(canvas.vertices().size(), 8u);
    const Paint own = canvas.vertices()[0].paint;
    const Paint childs = canvas.vertices()[4].paint;
    // Red premultiplied by an opacity of 100. The child beside it is drawn pure white, so neither
    // colour nor opacity is passed down.
    EXPECT_THAT((std::array{own.r, own.g, own.a}), ElementsAre(100, 0, 100));
    EXPECT_THAT((std::array{childs.r, childs.g, childs.b, childs.a}), ElementsAre(255, 255, 255, 255));
}

TEST_F(Lifetime, ANodeMayRemoveItsAncestorFromAnyCallbackAndLivesUntilItReturns) {
    for (int way = 0; way < 4; ++way) {
        bool destroyed = false;
        auto* parent = Node::create();
        auto* probe = parent->add_child(make<Probe>());
        probe->on_destroy = [&] { destroyed = true; };
        // Runs inside a callback of the probe itself, so the probe must survive the removal of its
        // parent until that callback has returned.
        const auto leave = [&] {
            parent->remove_from_parent();
            EXPECT_FALSE(destroyed);
            return true;
        };
        if (way == 0) probe->on_update = leave;
        // The wait keeps the sequence unfinished when its node is taken away.
        if (way == 1) probe->run_action(act::sequence({act::call(leave), act::wait(1)}));
        if (way == 2)
            probe->schedule(
                0, [&](float) { leave(); }, 0);
        if (way == 3) probe->on_touch = leave;
        probe->schedule_update();
        scene->add_child(parent);
        // Releases the pool's hold on the new nodes, which leaves the scene as owner of the
        // parent. Otherwise the pool could keep them alive and hide a premature destruction.
        drain_autorelease_pool();
        harness::tap(Vec2{1, 1});
        EXPECT_TRUE(destroyed) << way;
    }
}

TEST_F(Lifetime, EveryListGoesOnWhenACallbackRemovesItselfAndANeighbour) {
    enum Way { UPDATE, TIMER, TOUCH };
    for (const Way way : {UPDATE, TIMER, TOUCH}) {
        std::string called;
        std::map<char, Probe*> probes;
        for (const char name : {'a', 'b', 'c'}) {
            auto* probe = make<Probe>();
            const auto call = [&called, &probes, name] {
                // Only the first probe called removes nodes: itself and b, which stands next to it
                // whichever end the list starts from.
                if (called.empty()) {
                    probes.at(name)->remove_from_parent();
                    probes.at('b')->remove_from_parent();
                }
                called += name;
                // Refusing lets the touch go on to the probes that remain.
                return false;
            };
            if (way == UPDATE) probe->on_update = call;
            if (way == UPDATE) probe->schedule_update();
            if (way == TIMER)
                probe->schedule(
                    0, [call](float) { call(); }, 0);
            if (way == TOUCH) probe->on_touch = call;
            probes[name] = scene->add_child(probe);
        }
        if (way == TOUCH) {
            harness::tap(Vec2{1, 1});
        } else {
            step();
        }
        // Updates and timers go in the order of adding, touches the other way round.
        EXPECT_EQ(called, way == TOUCH ? "ca" : "ac") << way;
        scene->remove_all_children();
    }
    const Ref<Node> orphan = Node::create();
    // Removing a node that has no parent does nothing, by either call.
    orphan->remove_from_parent();
    scene->remove_child(orphan);
    EXPECT_EQ(orphan->parent(), nullptr);
}

TEST_F(Lifetime, WorkStartedOutsideTheSceneWaitsAndLeavingTheScenePausesIt) {
    const Ref<Probe> probe = make<Probe>();
    int fired = 0;
    probe->schedule(
        0, [&](float) { ++fired; }, 0.1f);
    probe->run_action(act::move_by(1, {60, 0}));
    probe->schedule_update();
    auto* child = probe->add_child(make<Probe>());
    run_for(1);
    // A whole second has passed, but nothing runs before the node enters the scene.
    EXPECT_THAT((std::array{fired, probe->updates, static_cast<int>(probe->x())}), ElementsAre(0, 0, 0));

    scene->add_child(probe);
    EXPECT_EQ(probe->entries, 1);
    EXPECT_EQ(child->entries, 1);
    run_for(0.5f);
    EXPECT_NEAR(fired, 5, 1);
    // The move starts counting on entry: half of its second gives half of 60.
    EXPECT_NEAR(probe->x(), 30, 1);

    const Ref<Scene> other = Scene::create();
    director().run_scene(other);
    // Taken after the switch, to show that a scene that is not running leaves its nodes' timers,
    // updates and actions where they were.
    const std::array away{fired, probe->updates, static_cast<int>(probe->x())};
    run_for(1);
    EXPECT_EQ((std::array{fired, probe->updates, static_cast<int>(probe->x())}), away);
    director().run_scene(scene);
    EXPECT_EQ(child->entries, 2);
    run_for(0.6f);
    EXPECT_NEAR(fired, 10, 1);
    // 0.5 and 0.6 seconds in the scene exceed the move's one second, so it ends exactly at 60. The
    // second spent away does not count.
    EXPECT_EQ(probe->x(), 60);

    // Removal cleans up by default, so adding the node again does not revive its timer or updates.
    probe->remove_from_parent();
    scene->add_child(probe);
    const int fired_before = fired;
    const int updates_before = probe->updates;
    run_for(0.5f);
    EXPECT_EQ(fired, fired_before);
    EXPECT_EQ(probe->updates, updates_before);
}

TEST_F(Lifetime, TheLastReleaseDestroysAtOnceAndAStrangerRemovesNothing) {
    bool destroyed = false;
    auto* probe = scene->add_child(make<Probe>());
    probe->on_destroy = [&] { destroyed = true; };
    probe->schedule_update();
    step();
    // The new node is not the probe's parent, so the call leaves the probe in its scene and the
    // next step updates it again.
    Node::create()->remove_child(probe);
    step();
    EXPECT_EQ(probe->updates, 2);
    // The scene holds the last reference by now, so the destructor runs within this call and not
    // at the end of a frame.
    probe->remove_from_parent();
    EXPECT_TRUE(destroyed);
}

TEST_F(Lifetime, RemovalPausesWithoutCleanupAndCancelsWithIt) {
    const Ref<Probe> probe = make<Probe>();
    probe->schedule_update();
    // Scheduling twice still gives one update per frame.
    probe->schedule_update();
    probe->run_action(act::move_by(1, {60, 0}));
    step(5);
    // The first round of 10 frames runs and is paused, the second continues it and is then
    // cancelled, and the third adds nothing. That makes 20 updates and 20 / 60 of the way to 60.
    for (const bool with_cleanup : {false, true, false}) {
        scene->add_child(probe);
        step(10);
        probe->remove_from_parent(with_cleanup);
        step(5);
    }
    EXPECT_EQ(probe->entries, 3);
    EXPECT_EQ(probe->updates, 20);
    EXPECT_THAT(probe->position(), IsAt(20, 0));
}

TEST_F(Time, AFrameRunsActionsThenUpdatesThenTimersAndIsCapped) {
    std::string order;
    // Added and scheduled ahead of the other probe, so only its phase can put it after that
    // probe's update.
    auto* late = scene->add_child(make<Probe>());
    auto* probe = scene->add_child(make<Probe>());
    probe->schedule(
        0, [&](float elapsed) { order += elapsed == Director::MAX_FRAME_TIME ? "t" : "?"; }, 0);
    late->on_update = [&] { order += "l"; };
    late->schedule_update(Phase::LateUpdate);
    probe->on_update = [&] { order += "u"; };
    probe->schedule_update();
    // Records itself only if it comes first in the frame. Repeating an action that takes no time
    // must also not keep the frame from ending.
    probe->run_action(act::forever(act::call([&] { order += order.empty() ? "a" : ""; })));
    // Five seconds are cut to MAX_FRAME_TIME, which the timer checks in the elapsed time it gets.
    director().step(5);
    EXPECT_EQ(order, "ault");
}

TEST_F(Time, ActionsRunSideBySideAndAKeptOneRunsAgain) {
    auto* node = scene->add_child(Node::create());
    const Action there = act::sequence({act::move_to(0.5f, {0, 0}), act::move_to(1, {100, 0})});
    node->run_action(there);
    node->run_action(act::fade_out(2));
    run_for(1);
    // The node starts at (0, 0), so the first half second moves nothing and the second half covers
    // 50 of 100.
    EXPECT_NEAR(node->x(), 50, 2);
    EXPECT_NEAR(node->opacity(), 127, 3);
    run_for(1.1f);
    EXPECT_EQ(node->position(), (Vec2{100, 0}));
    EXPECT_EQ(node->running_action_count(), 0);
    node->run_action(there);
    run_for(0.25f);
    // The kept action starts afresh from the current place: from 100 towards 0, half way after
    // 0.25 seconds. With the start of its first run it would stay at 0.
    EXPECT_NEAR(node->x(), 50, 4);
}

TEST_F(Time, ATimerWaitsRepeatsOutlivesActionsAndCanRestartItself) {
    auto* node = scene->add_child(Node::create());
    std::vector<int> fired;
    int frame = 0;
    // Key 1, an interval of 0.09, up to five repeats and a first delay of 0.24 seconds. The delay
    // is 14.4 frames and fires at frame 15. Each interval is 5.4 frames, rounded up to 6 without
    // carrying the rest over, hence 21 and 27.
    node->schedule(
        1,
        [&](float) {
            fired.push_back(frame);
            // Using the same key replaces the running timer from within its own callback. The new
            // one fires once, a frame later, and the negative number tells it apart.
            if (fired.size() == 3)
                node->schedule(
                    1, [&](float) { fired.push_back(-frame); }, 0, 0);
        },
        0.09f, 5, 0.24f);
    // Timers are not actions, so this must leave the timer running.
    node->stop_all_actions();
    for (frame = 1; frame < 100; ++frame) step();
    EXPECT_THAT(fired, ElementsAre(15, 21, 27, -28));
}

TEST_F(Time, ASwitchWaitsOneTickTheLastRequestWinsAndASceneMayFollowItself) {
    const Ref<Scene> other = Scene::create();
    auto* probe = scene->add_child(make<Probe>());
    probe->schedule_update();
    probe->on_update = [&] {
        // The probe counts an update before calling this hook, so only the first update asks for a
        // switch.
        if (probe->updates > 1) return;
        director().switch_scene(Scene::create(), 0);
        director().switch_scene(other, 0);
    };
    step(5);
    // The old scene still gets the tick after the request, then the switch happens. The scene
    // requested first is dropped.
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(director().running_scene(), other);

    // The first switch returns from the other scene, the second goes from this scene to itself.
    for (const float fade : {0.0f, 0.5f}) {
        director().switch_scene(scene, fade);
        run_for(0.25f);
        // The scene draws nothing of its own, so vertices half way through can only come from the
        // fade.
        EXPECT_EQ(drawn().vertices().empty(), fade == 0);
        run_for(0.3f);
    }
    // One entry when the probe was added and one for each switch, including the one from the scene
    // to itself.
    EXPECT_EQ(probe->entries, 3);
    EXPECT_FALSE(director().is_switching());
}

TEST_F(Time, NothingGrowsWithTheNumberOfSwitches) {
    int alive = 0;
    int touched = 0;
    for (int i = 0; i < 40; ++i) {
        Scene* next = Scene::create();
        auto* probe = next->add_child(make<Probe>());
        ++alive;
        probe->on_destroy = [&alive] { --alive; };
        probe->on_touch = [&touched] { return ++touched > 0; };
        probe->schedule_update();
        // The endless action, the timer, the update and the touch hook could each keep a reference
        // to the probe after its scene has gone.
        probe->run_action(act::forever(act::rotate_by(1, 90)));
        probe->schedule(
            0, [](float) {}, 0.1f);
        director().switch_scene(next, i % 2 == 0 ? 0.0f : 0.1f);
        run_for(0.2f);
        harness::tap(Vec2{1, 1});
        // Only the current scene's probe may be left, and the fade of 0.1 seconds has ended within
        // the 0.2.
        EXPECT_EQ(alive, 1);
    }
    // One touch per tap: the probes of earlier scenes are no longer registered.
    EXPECT_EQ(touched, 40);
    director().run_scene(scene);
    step();
    EXPECT_EQ(alive, 0);
}

TEST_F(Time, EndingLetsTheFrameFinishAndTearsNothingDown) {
    auto* probe = scene->add_child(make<Probe>());
    int timer_calls = 0;
    probe->on_update = [] { director().end(); };
    probe->schedule_update();
    probe->schedule(
        0, [&](float) { ++timer_calls; }, 0);
    step();
    EXPECT_TRUE(director().has_ended());
    // Timers come after updates in a frame, so this call shows that the frame went on after end().
    EXPECT_EQ(timer_calls, 1);
    EXPECT_TRUE(probe->is_running());
    EXPECT_EQ(director().running_scene(), scene);
}
