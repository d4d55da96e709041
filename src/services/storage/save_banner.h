#pragma once

#include "engine/node.h"

// Blinks twice after every successful save.
class SaveBanner : public engine::Node {
public:
    static SaveBanner* savebanner_create() { return engine::make<SaveBanner>(); }
    SaveBanner();

    void update(float dt) override;

private:
    engine::Node* icon_;
};
