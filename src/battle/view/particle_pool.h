// The particle effects that projectiles carry, made once and lent out by projectile kind (UFO_*).
#pragma once

#include <array>

#include "engine/particles.h"
#include "engine/sprite.h"

inline constexpr int PARTICLE_KIND_NUM = 28;
inline constexpr int PARTICLE_POOL_SIZE = 30;  // of each kind

struct ParticleUnion {
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Sprite> pic;  // only the arrow has one
    bool is_free = false;
};

extern std::array<std::array<ParticleUnion, PARTICLE_POOL_SIZE>, PARTICLE_KIND_NUM> pu;
extern int exist_particle;  // on loan, pooled or extra

// The kind's particle file, or null.
const char* name_of(int kind);

void create_particlepool();
// Null for a kind without particles. A row that has run dry lends an extra effect.
ParticleUnion* alloc_pu(int kind);
// Refused while the system still has a parent or is still emitting.
void free_pu(ParticleUnion* effect, int kind);
void dump_particlepool();
