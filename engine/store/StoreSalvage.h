// Reads what can still be read from a store file that failed its checks: the rows in key order
// from each end until the first damaged page, then every key the caller names looked up one by
// one (a lookup only touches the pages on its own path). Only rows whose checksum holds are taken.
#pragma once

#include <string>
#include <unordered_set>

#include "engine/store/StoreRow.h"

namespace engine {

class StoreSalvage {
public:
    // Never throws and never writes to the file; an unreadable file gives no values.
    static StoreValues read(const std::string& path, const std::unordered_set<std::string>& candidates);
};

}  // namespace engine
