#pragma once

#include <memory>

#include "engine/node.h"

class Ufo;
struct ParticleUnion;

// The picture of a projectile: a borrowed particle effect on its way across the battlefield.
class UfoLook {
public:
    // Null when the pool has no effect of the projectile's kind.
    static std::unique_ptr<UfoLook> show(const Ufo& ufo);

    UfoLook(const Ufo& ufo, ParticleUnion& effect);
    UfoLook(const UfoLook&) = delete;
    UfoLook& operator=(const UfoLook&) = delete;
    ~UfoLook();

    // The last particle has died.
    bool has_faded() const;

private:
    void reset_ufo();
    void rotate_ufo(engine::Vec2 from, engine::Vec2 to);

    int kind;
    ParticleUnion& particle_union;
    engine::Ref<engine::Node> carrier;
};
