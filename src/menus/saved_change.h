// A change of the army, and whatever it cost, that stands only once it is saved.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "battle/rules/roster.h"
#include "services/storage/save_records.h"

class Rock;

// Notes the army and the store's unsaved writes when it is made. When its save fails, it puts both back as they were,
// so that nothing on the screen claims more than the disk holds, and a box tells the player.
class SavedChange {
public:
    SavedChange();
    SavedChange(const SavedChange&) = delete;
    SavedChange& operator=(const SavedChange&) = delete;

    // Saves the game. False when the save failed and the change has been undone.
    [[nodiscard]] bool save();

private:
    struct Card {
        Rock* unit;  // only compared: it may be gone
        _save_rock record;
    };

    void undo();

    std::array<std::optional<Card>, CARD_SLOT_SIZE> cards_;
    const Rock* focus_at_start_;
    std::optional<Card> focus_;  // a unit of the computer, which a recruit takes into the army
    std::map<std::string, std::string> kept_back_;
};

// The box that says that the game could not be saved, on the unit pad when it is up, else on the running scene.
void tell_game_not_saved();
