#pragma once

// Which of a leader's two save slots is current. The load and the cloud upload both ask here, so that the save that is
// uploaded is the one that is played.

// The stored slot, unless its save would not load while the other one would; that is the slot that the load ends up
// playing, once it has set the unusable save aside. When the store cannot tell, the newer of the saves that would load:
// taking slot 0 instead would play or upload the older one, and the next save or download would replace the newer. 0
// when neither would load.
int choose_current_save_slot(int hero_type);
