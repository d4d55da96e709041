#pragma once

#include <array>

#include "campaign/regions.h"
#include "engine/menu.h"

class GuidePointer;

// The picture of the six chapters and the tower, with an arrow on the current chapter and a touch pad on each place.
class MapItem : public engine::Node {
public:
    static constexpr engine::Size SIZE{733, 218};

    static MapItem* mapitem_create();
    MapItem();
    ~MapItem() override;

    // Brings the map up to date with the player's progress.
    void mapitem_reset();

private:
    struct Arrow {
        void rest_at(engine::Vec2 place) const;

        engine::Sprite* picture = nullptr;
        engine::Sprite* glow = nullptr;
    };

    void mapitem_init();
    Arrow add_arrow(const char* frame, float scale);
    void reset_scenery();
    void reset_all_map_pad();
    void reset_act_map_arrow();
    void chapter_pad_callback(int chapter);

    engine::Sprite* picture_ = nullptr;
    engine::Node* scenery_ = nullptr;
    std::array<engine::MenuItem*, CHAPTER_NUM> chapter_pads_{};
    std::array<engine::Sprite*, CHAPTER_NUM> chapter_markers_{};
    Arrow chapter_arrow_;
    std::array<Arrow, ACT_REGION_NUM - 1> region_arrows_;  // from the tower on
    GuidePointer* tower_pointer_ = nullptr;
};
