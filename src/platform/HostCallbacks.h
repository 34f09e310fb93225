// What the host activity calls into the game: the device id and the IGAWorks offerwall rewards.
// Both run at once on the calling thread and only change values of the player state.
#pragma once

namespace hullcraft {

// Creates the player state if needed and keeps `text` as the device id for the run (null: empty).
void setUUID(const char* text);

// Credits `n` antimatter and saves it at once; a reward of 0 or less is ignored.
void addItemIgaworks(int n);

}  // namespace hullcraft
