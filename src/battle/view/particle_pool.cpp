/*
 * Lends particle effects from one row of prepared entries per kind and makes an extra when a row
 * has none free. The file table decides which kinds exist: creation skips a kind without a file
 * and alloc_pu refuses it. A borrower has to detach the particle system and let it become inactive
 * before free_pu takes it back. Extras live in their own list and are destroyed on return, while
 * pooled entries are reset and used again.
 */
#include "battle/view/particle_pool.h"

#include <algorithm>
#include <list>
#include <string>

#include "battle/rules/ufo.h"
#include "engine/log.h"
#include "shell/ui/text_format.h"

std::array<std::array<ParticleUnion, PARTICLE_POOL_SIZE>, PARTICLE_KIND_NUM> pu;
int exist_particle = 0;

namespace {

// Kinds not named here stay null, which name_of passes on as its sign for a kind without
// particles.
constexpr std::array<const char*, PARTICLE_KIND_NUM> PARTICLE_FILES = [] {
    std::array<const char*, PARTICLE_KIND_NUM> files{};
    files[UFO_FIRE] = "p/fire.plist";
    files[UFO_BIGFIRE] = "p/bigfire.plist";
    files[UFO_BIGICE] = "p/bigice.plist";
    files[UFO_TOWERICE] = "p/towerice.plist";
    files[UFO_FIRE_S] = files[UFO_FIRE_S2] = "p/fire_s.plist";
    files[UFO_ICEBALL_S] = "p/iceball_s.plist";
    files[UFO_FAIRYBALL] = "p/fairyball.plist";
    files[UFO_DRAGONFIRE] = "p/dragonfire.plist";
    files[UFO_DRAGONICE] = "p/dragonice.plist";
    files[UFO_BLACKBALL] = "p/blackball.plist";
    files[UFO_BLACKBALL_SUB] = "p/blackball_sub.plist";
    files[UFO_ARROW] = files[UFO_ARROW2] = "p/arrow.plist";
    files[UFO_ICEBALL] = "p/iceball.plist";
    files[UFO_PLAGUE_S] = "p/plague_s.plist";
    files[UFO_PLAGUE_DEATH] = "p/plague_death.plist";
    files[UFO_PLAGUE_VAMPIRE] = "p/plague_vampire.plist";
    files[UFO_BIGCURELIGHT] = "p/bigcurelight.plist";
    files[UFO_EXPLOSION] = "p/explosion.plist";
    files[UFO_EXPLOSION2] = "p/explosion2.plist";
    files[UFO_EXPLOSION3] = "p/explosion3.plist";
    files[UFO_EXPLOSION4] = "p/explosion4.plist";
    files[UFO_HOLYLIGHT] = "p/holylight.plist";
    files[UFO_GUINEVERECAST] = "p/guineverecast.plist";
    files[UFO_FLAMEBALL] = "p/flameball.plist";
    files[UFO_FLAME] = "p/flame.plist";
    return files;
}();

// A list, because borrowers hold pointers into it.
std::list<ParticleUnion> extras;

ParticleUnion make_effect(int kind) {
    ParticleUnion effect;
    effect.particle = engine::ParticleSystem::create(name_of(kind));
    if (effect.particle) effect.particle->set_additive(true);
    // UFO_ARROW2 shares the particle file of UFO_ARROW but gets no picture.
    if (kind == UFO_ARROW) effect.pic = engine::Sprite::create_from_file("p/arrow.png");
    return effect;
}

bool lacks_picture(const ParticleUnion& effect, int kind) { return kind == UFO_ARROW && !effect.pic; }

ParticleUnion* alloc_extra(int kind) {
    engine::log("Try to alloc_particle dymaniclly %s\n", name_of(kind));
    // Built and checked as a local value first, so an incomplete effect never enters the list.
    ParticleUnion effect = make_effect(kind);
    if (!effect.particle) {
        engine::log("alloc_particle fail2\n");
        return nullptr;
    }
    if (lacks_picture(effect, kind)) {
        engine::log("Error! fail to create pic with particle2!\n");
        return nullptr;
    }
    return &extras.emplace_back(std::move(effect));
}

}  // namespace

const char* name_of(int kind) { return kind >= 0 && kind < PARTICLE_KIND_NUM ? PARTICLE_FILES[kind] : nullptr; }

void create_particlepool() {
    exist_particle = 0;
    for (int kind = 0; kind < PARTICLE_KIND_NUM; ++kind) {
        if (!name_of(kind)) continue;
        for (ParticleUnion& entry : pu[kind]) {
            entry = make_effect(kind);
            // One failure ends the whole creation, and the rows after it are not filled.
            if (!entry.particle) return engine::log("Error! fail to create particle!\n");
            if (lacks_picture(entry, kind)) return engine::log("Error! fail to create pic with particle!\n");
            // Marked free after both checks, once the entry is complete.
            entry.is_free = true;
        }
    }
}

ParticleUnion* alloc_pu(int kind) {
    if (!name_of(kind)) {
        engine::log("alloc_particle fail1\n");
        return nullptr;
    }
    const auto entry = std::ranges::find_if(pu[kind], &ParticleUnion::is_free);
    // The list node and the array entry are both stable in memory, so the borrower may keep this
    // pointer until free_pu.
    ParticleUnion* effect = entry != pu[kind].end() ? &*entry : alloc_extra(kind);
    if (!effect) return nullptr;
    effect->is_free = false;
    ++exist_particle;
    return effect;
}

// effect must not be null. kind is used for the log alone; whether the effect is an extra is found
// by its address.
void free_pu(ParticleUnion* effect, int kind) {
    // A refused effect stays lent and counted, so the caller has to try again once it is detached
    // and inactive.
    if (effect->particle->parent()) return engine::log("fail to free particle.particle->getParent != 0\n");
    if (effect->particle->is_active()) return engine::log("fail to free particle.particle->isActive() == true\n");

    --exist_particle;
    if (effect->pic) {
        // Done for extras as well: a picture still attached to a parent would otherwise outlast
        // its effect on the screen.
        effect->pic->remove_all_children();
        effect->pic->remove_from_parent();
        effect->pic->set_position(0, 0);
    }
    // A match destroys the effect itself, so this path returns without touching it again.
    if (extras.remove_if([effect](const ParticleUnion& extra) { return &extra == effect; }) > 0)
        return engine::log("free_particle which is dymaniclly alloced, type:%d,exist_paricle:%d\n", kind,
                           exist_particle);

    effect->particle->reset();
    // A borrower may have chosen another position type; the next one starts from Free.
    effect->particle->set_position_type(engine::ParticleSystem::PositionType::Free);
    effect->is_free = true;
}

void dump_particlepool() {
    for (const auto& row : pu) {
        std::string flags;
        // 1 is free, 0 is lent and n has no particle system, as in the rows of kinds without a
        // file. Extras show up just in the total.
        for (const ParticleUnion& entry : row) flags += entry.particle ? format_text("%d ", entry.is_free) : "n ";
        engine::log("%s\n", flags.c_str());
    }
    engine::log("exist particle:%d\n", exist_particle);
}
