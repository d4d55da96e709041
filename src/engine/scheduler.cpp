/*
 * Keeps a list of nodes for each phase and ticks them in a fixed order. Leaving only nulls an
 * entry, so the slots stay right during the walk; nulls are swept out after it.
 */
#include "engine/scheduler.h"

namespace engine {

void Scheduler::set_listed(Phase phase, Node& node, int& slot, bool listed) {
    if (listed == (slot != NO_SLOT)) return;
    std::vector<Entry>& list = lists_.at(static_cast<std::size_t>(phase));
    if (listed) {
        slot = static_cast<int>(list.size());
        list.push_back({&node, &slot});
    } else {
        list[std::exchange(slot, NO_SLOT)].node = nullptr;
    }
}

void Scheduler::tick(float dt) {
    for (const Phase phase : {Phase::Actions, Phase::Update, Phase::LateUpdate, Phase::Timers}) {
        std::vector<Entry>& list = lists_.at(static_cast<std::size_t>(phase));
        // By index: a callee may schedule more, which grows the list, and those start in the next frame.
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
            // The Ref keeps the node alive should its own tick release it.
            if (const Ref<Node> callee = list[i].node) callee->tick(phase, dt);
        }
        if (std::erase_if(list, [](const Entry& entry) { return !entry.node; }) == 0) continue;
        // After A, null, C is swept, C's slot goes from 2 to 1.
        for (int slot = 0; const Entry& entry : list) *entry.slot = slot++;
    }
}

Scheduler& scheduler() {
    static auto& instance = *new Scheduler;
    return instance;
}

}  // namespace engine
