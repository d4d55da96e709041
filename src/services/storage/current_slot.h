#pragma once

// Which of a leader's two save slots is current. The load, the cloud upload and the notice of a save set aside all ask
// here, so that the save that is uploaded is the one that is played.

#include <optional>
#include <string>
#include <vector>

// The save that a leader plays, as the load finds it, and what was set aside on the way.
struct PlayedSave {
    // Nothing when no save would load: the leader then starts anew.
    std::optional<int> slot;
    // The slot tried first, which holds the newest save: the stored slot, or, when the store cannot tell, the newer of
    // the saves that would load (0 when neither would). Taking slot 0 instead would play or upload the older one, and
    // the next save or download would replace the newer.
    int first = 0;
    // The save in the first slot was there and would not load.
    bool newest_set_aside = false;
    // The paths under which the saves that would not load are now kept, the first slot's first.
    std::vector<std::string> kept_as;
};

// Tries the first slot and then the other, and sets aside each save that is there and would not load. A save that is
// missing, or cannot be read, is passed over as it is.
PlayedSave find_played_save(int hero_type);

// The slot of the save that the leader plays, as above.
std::optional<int> settle_current_save(int hero_type);
