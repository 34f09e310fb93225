// One commit of the store as it is written to its redo log: the values set together, with the
// store's identity, the log generation and the sequence number within it, and a checksum over all
// of it. Reading a log walks the chain of records from its start and stops at the first record
// that is cut short, fails its checksum, or does not follow the one before it (another identity,
// another generation, a sequence number that is not the next), so a torn write, stale records of
// an older generation further in the file and random bytes all end the chain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/StoreRow.h"

namespace engine {

class StoreRedoRecord {
public:
    // Where a record stands in the log's history; later generations come after earlier ones.
    struct Position {
        uint64_t generation = 0;
        uint64_t sequence = 0;
        bool operator==(const Position&) const = default;
        bool after(const Position& other) const {
            return generation != other.generation ? generation > other.generation : sequence > other.sequence;
        }
    };

    struct Record {
        uint64_t identity = 0;
        Position position;
        std::vector<std::pair<std::string, StoreValue>> values;  // in the order they were written
    };

    // The records of a log from its start for as long as they follow each other.
    struct Chain {
        std::vector<Record> records;
        std::vector<size_t> starts;  // where each record begins in the log
        size_t end = 0;              // bytes the chain takes from the start of the log
        bool garbageFirst = false;   // the log has bytes, but not even its first record reads
    };

    static constexpr size_t kHeaderSize = 40;

    // Building a record: begin(), append() each value, then finish() fills in the header.
    static void begin(std::string& out);
    static void append(std::string& out, std::string_view key, const StoreValue& value);
    static void finish(std::string& out, uint64_t identity, Position position);

    // Reads the one record at the start of `bytes`; its size, or 0 when it does not read.
    static size_t decode(std::string_view bytes, Record& record);
    static Chain readChain(std::string_view bytes);
};

}  // namespace engine
