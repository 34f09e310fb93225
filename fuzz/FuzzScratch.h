// A scratch folder for one fuzzing process (in /dev/shm when there is one, so the many small
// file writes stay in memory), removed at exit, with whole-file writes into it.
#pragma once

#include <string>

namespace fuzzing {

// The process's folder, made on first use.
const std::string& scratchFolder();
// Removes everything in the folder and makes it again, empty.
void emptyScratchFolder();
// Silences the game's log unless FUZZ_LOG is set (to see what one input does when replayed).
void quietLog();
// Writes `bytes` to `path` (parent folders made).
void writeFile(const std::string& path, const void* bytes, size_t size);

}  // namespace fuzzing
