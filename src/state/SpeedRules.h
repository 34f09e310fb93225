// The rules that turn the selected equipment into rates: travel speed, extraction and warp
// multipliers, how many resource kinds the extractor reaches, and which section is the destination.
// Stateless: every call reads the stored selections and flags and the content tables afresh.
#pragma once

namespace hullcraft {

namespace SpeedRules {

// Kilometres per second: (ship + engine km/h) / 3600 × booster × secret × planet × material,
// doubled while "is_turbo" is set. Logs the three factors.
float travelSpeed();
// Secret × extractor × material factor. Logs the secret and material factors.
float extractionMultiplier();
// Secret × material factor for the warp jump. Logs both.
float warpMultiplier();

// Seconds between extraction rolls; a multiplier of 0 or less means the roll never comes.
float rollInterval(float resourceTime, float multiplier);
// Square root of the extraction multiplier; 0 for a multiplier of 0 or less.
float dropMultiplier(float multiplier);

// Resources 0 to n-1 are extracted at `distance` km; each band includes its lower edge.
int extractedKinds(double distance);
// The section record whose name is shown as the destination at `distance` km: the one after the
// first record whose distance lies beyond it (the last record stands for itself); -1 when no
// record lies beyond.
int destinationRecord(double distance);

// The stored selection under `key` as a record number in [0, capacity); anything outside reads as
// the nearest record so that a damaged save cannot index past a table.
int selection(const char* key, int capacity);

}  // namespace SpeedRules

}  // namespace hullcraft
