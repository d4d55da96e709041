// Spending and earning in the menus. A paid action asks `afford` before it changes anything, and calls `pay` once.
// One that changes the army pays and saves within a StoreTransaction, so that the disk never holds the price alone.
#pragma once

namespace engine {
class Node;
}

enum class Currency { GOLD = 0, GEMS = 1 };

struct Price {
    Currency currency;
    int amount;
};

constexpr Price in_gold(int amount) { return {Currency::GOLD, amount}; }
constexpr Price in_gems(int amount) { return {Currency::GEMS, amount}; }

// The usual "Message" box. A pad is centred on its own origin and a scene is not, hence the two forms.
void show_message_on_pad(engine::Node* pad, const char* text);
void show_message_on_scene(engine::Node* layer, const char* text);

[[nodiscard]] bool can_pay(Price price);
// `can_pay`, which also tells a player who is short.
[[nodiscard]] bool afford_on_pad(engine::Node* pad, Price price);
[[nodiscard]] bool afford_on_scene(engine::Node* layer, Price price);

// Charges, stores the purse and plays the currency's sound.
void pay(Price price);
// The same in silence, for an action with a sound of its own.
void charge(Price price);

// Both store the purse, which is full at its limit however large the amount.
void earn_gold(int amount);
void earn_gems(int amount);
