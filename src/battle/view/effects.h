// What the battle's rules and the units' behaviours may put on the screen. Everything shown here removes itself.
// Positions are battlefield points.
#pragma once

enum LabelType : int {
    LABEL_TYPE_NUMBER = 0,    // value: damage, negative for a heal; value2: critical
    LABEL_TYPE_TEXT_LEVELUP,  //
    LABEL_TYPE_EXP,           // value: experience
    LABEL_TYPE_STAT_CHANGE,   // value: luck; value2: it is lost
    LABEL_TYPE_MISS,
    LABEL_TYPE_MOVE_PLUS,  // value 1: two actions, else one
    LABEL_TYPE_NUM_TEXT,
    LABEL_TYPE_TEXT_ROCKSPEAK,
    LABEL_TYPE_INFOBAR,
    LABEL_TYPE_SPRITE,
    LABEL_TYPE_DEAD,
    LABEL_TYPE_ROCKPART,  // value: size of the chip, 0..2
    LABEL_TYPE_SPRITE_LONG,
    LABEL_TYPE_TEXT_LONG,
    LABEL_TYPE_TEXT_CENTER,
    LABEL_TYPE_SPRITE_3S,
    LABEL_TYPE_TEXT_3S,
    LABEL_TYPE_LUCKY,  // value 1: the smaller, tilted copy
    LABEL_TYPE_STAMINA,
    LABEL_TYPE_BIGGEM_GOLD,   // value 1: a gem, else gold
    LABEL_TYPE_TEXT_OUTLINE,  // value 1: a black copy
    LABEL_TYPE_NUMBER2,
    LABEL_TYPE_NUM,
};

enum MoveLabelType : int {
    MLABEL_TYPE_SWORD = 0,
    MLABEL_TYPE_SWORD2,
    MLABEL_TYPE_SICKLET,
    MLABEL_TYPE_FORK,
    MLABEL_TYPE_BIGSWORD,
    MLABEL_TYPE_LIGHTNING,
    MLABEL_TYPE_LIGHTNING_S,
    MLABEL_TYPE_ATHENA_LIGHT,
    MLABEL_TYPE_ATHENA_LIGHT2,
    MLABEL_TYPE_SHIELD,
    MLABEL_TYPE_STARS,
    MLABEL_TYPE_FREEZE,
    MLABEL_TYPE_WAVE,
    MLABEL_TYPE_SHIELD_WALL,
    MLABEL_TYPE_STONEPOST,
    MLABEL_TYPE_BOOMERANG,
    MLABEL_TYPE_BIGGEM,
    MLABEL_TYPE_AXE,
    MLABEL_TYPE_GODSHIELD,
    MLABEL_TYPE_SHIELD_SERAPHIM,
    MLABEL_TYPE_SHIELD_WARRIOR,
    MLABEL_TYPE_WING,
    MLABEL_TYPE_BATWING,
    MLABEL_TYPE_FEAR,
    MLABEL_TYPE_NUM,
};

enum class EffectTurn {
    NONE,
    MIRRORED,     // a half turn about the vertical axis: the swing goes to the left
    UPSIDE_DOWN,  // a half turn about the horizontal axis: the swing goes upward
    HALF_TURN,    // 180 degrees in the plane of the screen
};

// For a colour or a life of your own, use FloatLabels::show and the label that it returns.
void show_label(LabelType type, float x, float y, int value = 0, int value2 = 0);
void show_text_label(LabelType type, float x, float y, const char* text);

void show_effect(MoveLabelType type, float x, float y, int variant = 0, EffectTurn turn = EffectTurn::NONE);

// A weapon that flies from (x, y) to (to_x, to_y) in 0.2 s.
void show_thrown_effect(MoveLabelType type, float x, float y, int variant, float to_x, float to_y);

// The three variants of a lightning or of Athena's light, which flash one after the other from (x, y).
void show_beam_effect(MoveLabelType type, float x, float y, float length_scale, float rotation);
