// What the host activity calls into the game: the device id and the IGAWorks offerwall rewards.
// They may arrive on any thread (on Android, the activity's), so each is queued and applied on the
// game thread at the start of the next frame; only the player state's values change.
#pragma once

namespace hullcraft {

// Creates the player state if needed and keeps `text` as the device id for the run (null: empty).
// The text is copied at once; the host may free it after the call.
void setUUID(const char* text);

// Credits `n` antimatter and saves it; a reward of 0 or less is ignored. A reward that comes
// before the content tables say which key holds antimatter is kept by the player state until its
// first whole load, then added and saved.
void addItemIgaworks(int n);

}  // namespace hullcraft
