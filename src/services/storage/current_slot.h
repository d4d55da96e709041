#pragma once

// Which of a leader's two save slots is current. The load and the cloud upload both ask here, so that the save that is
// uploaded is the one that is played.

#include <optional>

// The stored slot, unless its save would not load while the other one would; that is the slot that the load ends up
// playing, once it has set the unusable save aside. When the store cannot tell, the newer of the saves that would load:
// taking slot 0 instead would play or upload the older one, and the next save or download would replace the newer. 0
// when neither would load.
int choose_current_save_slot(int hero_type);

// The slot of the save that the leader plays, as the load finds it: it tries the stored slot (or, when the store cannot
// tell, the one chosen above) and then the other, and sets aside each save that would not load on the way. Nothing
// when no save would load: the leader then starts anew.
std::optional<int> settle_current_save(int hero_type);
