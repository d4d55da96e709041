// One cell of a shop list. It shows its row as things stand when it is made; the shop reloads after every change.
#pragma once

#include <array>
#include <string>

#include "engine/label.h"
#include "menus/shop_lists.h"

enum ShopList : int { SHOP_LIST_GEM = 0, SHOP_LIST_ITEM = 1, SHOP_LIST_EQ = 2 };

class ItemList : public engine::Node {
public:
    // Fill the three tables, in shop_lists.cpp. They need the language texts, the prices and the equipment catalogue.
    static void init_list_item_info();
    static void init_list_eq_info();
    static void init_list_gem_info();

    // Null for a row out of range.
    static ItemList* item_create(int row);
    static ItemList* eq_create(int view_index);
    static ItemList* gem_create(int row);
    ItemList(ShopList list, int row) : list_id(list), list_row(row) {}

    // The conditions of a row are enforced by its disabled button alone.
    void button_buy_item_callback() const;

    const ShopList list_id;
    const int list_row;
    bool owned = false;
    bool cannot_use = false;

private:
    // An empty text is left out.
    struct Content {
        std::string title{};
        std::string subtitle{};
        std::string offer{};  // the price, or what the row pays
        float offer_scale = 0.85f;
        const char* price_ico = nullptr;
        std::array<std::string, 3> lines{};
        const char* caption = nullptr;  // of the button, in place of "BUY" or "Own"
    };

    void item_init();
    void eq_init();
    void gem_init();
    void init_comm(const shop_list_info& row, const Content& content);
    void add_buy_button(engine::Vec2 at, const char* caption);
    void add_heading(engine::Vec2 at, const Content& content);
    void add_small_print(engine::Size cell, const Content& content);

    engine::Sprite* ico = nullptr;
    engine::Label* title_label = nullptr;
};
