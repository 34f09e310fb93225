// The redo log's records: what goes in comes back bit for bit, and a reader stops at the first
// record that is torn, flipped, stale or of another store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/StoreRedoRecord.h"

using engine::StoreRedoRecord;
using engine::StoreValue;
using Position = StoreRedoRecord::Position;

namespace {

// Builds redo records in memory and checks the codec from both sides. The helpers run begin, then
// one append for each value, then finish, which takes the identity and position; the tests hand
// the resulting bytes to decode for a single record or to readChain for several laid end to end. A
// decode that succeeds returns the bytes it used, and 0 means refused. No file is touched, so
// damage is made by cutting, joining or flipping plain strings.
constexpr uint64_t kIdentity = 0x1234567890abcdefull;

// The order of calls matters: finish comes last, once the values are in the buffer. Values are
// appended in the order of the vector, and the tests rely on reading them back by the same index.
std::string record(uint64_t identity, Position position, const std::vector<std::pair<std::string, StoreValue>>& values) {
    std::string out;
    StoreRedoRecord::begin(out);
    for (const auto& [key, value] : values) StoreRedoRecord::append(out, key, value);
    StoreRedoRecord::finish(out, identity, position);
    return out;
}

// Puts money first because the chain test reads it as values[0] to tell which record it got.
std::string simple(uint64_t generation, uint64_t sequence, int32_t money = 0, uint64_t identity = kIdentity) {
    return record(identity, {generation, sequence}, {{"money", money}, {"name", std::string("pilot")}});
}

}  // namespace

TEST(StoreRedoRecord, EveryTypeRoundTripsBitForBit) {
    // Explicit lengths keep the embedded zero bytes: the name is 3 + 1 + 4 = 8 bytes, and a plain
    // literal would end at the zero. An empty key with an empty value must survive too.
    const std::vector<std::pair<std::string, StoreValue>> values = {
        {"flag", true},
        {"off", false},
        {"count", std::numeric_limits<int32_t>::min()},
        {"ratio", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"money", std::numeric_limits<double>::infinity()},
        {"distance", -std::numeric_limits<double>::denorm_min()},
        {"name", std::string("\xed\x95\x9c\0text", 8)},
        {"", std::string()},
        {std::string("k\0y", 3), 7},
    };
    const std::string bytes = record(kIdentity, {3, 9}, values);
    StoreRedoRecord::Record read;
    ASSERT_EQ(StoreRedoRecord::decode(bytes, read), bytes.size());
    EXPECT_EQ(read.identity, kIdentity);
    EXPECT_EQ(read.position, (Position{3, 9}));
    ASSERT_EQ(read.values.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i].first);
        EXPECT_EQ(read.values[i].first, values[i].first);
        // Has to stop the test on a mismatch, since std::get below throws when the variant holds
        // another type. It also tells a float from a double of equal value.
        ASSERT_EQ(read.values[i].second.index(), values[i].second.index());
        if (const double* d = std::get_if<double>(&values[i].second)) {
            EXPECT_EQ(std::signbit(*d), std::signbit(std::get<double>(read.values[i].second)));
        }
        // Negative zero equals positive zero under ==, so for the ratio of -0.0f the last
        // comparison alone would pass even if the sign were lost.
        if (const float* f = std::get_if<float>(&values[i].second)) {
            EXPECT_EQ(std::signbit(*f), std::signbit(std::get<float>(read.values[i].second)));
        }
        EXPECT_EQ(read.values[i].second, values[i].second);
    }
}

// To follow, a record needs the same identity and generation and a sequence one higher: after {5,
// 1} only {5, 2} will do, not {5, 3}, {4, 2} or {6, 2}. readChain gets only the bytes, so the
// first record sets what the rest must match.
TEST(StoreRedoRecord, ChainFollowsRecordsInOrderAndEndsAtTheFirstThatDoesNotFollow) {
    const std::string a = simple(5, 1, 10);
    const std::string b = simple(5, 2, 20);
    const std::string c = simple(5, 3, 30);
    struct Case {
        const char* name;
        std::string bytes;
        size_t records;
        size_t end;
    };
    std::string flipped = a + b + c;
    // The offset counts from the end of the first record, so that one stays whole and the chain
    // keeps exactly it.
    flipped[a.size() + 45] ^= 0x10;
    const std::vector<Case> cases = {
        {"three in a row", a + b + c, 3, a.size() + b.size() + c.size()},
        {"the last torn", a + b + c.substr(0, c.size() - 1), 2, a.size() + b.size()},
        {"only the header of the second", a + b.substr(0, StoreRedoRecord::kHeaderSize), 1, a.size()},
        {"a byte flipped in the second", flipped, 1, a.size()},
        {"a sequence number skipped", a + c, 1, a.size()},
        {"a stale record of an older generation after", a + simple(4, 2), 1, a.size()},
        {"a record of the next generation after", a + simple(6, 2), 1, a.size()},
        {"another store's record after", a + simple(5, 2, 20, kIdentity + 1), 1, a.size()},
        {"zeros after", a + std::string(300, '\0'), 1, a.size()},
        {"a newer generation over the start of an older one",
         simple(6, 1, 10) + (a + b + c).substr(simple(6, 1, 10).size()), 1, simple(6, 1, 10).size()},
        {"empty", "", 0, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const StoreRedoRecord::Chain chain = StoreRedoRecord::readChain(one.bytes);
        EXPECT_EQ(chain.records.size(), one.records);
        // The end is the offset just past the last accepted record, not the size of the input;
        // with no record accepted in the empty case it is 0.
        EXPECT_EQ(chain.end, one.end);
        for (size_t i = 0; i < chain.records.size(); ++i) {
            // Record i must carry 10, 20, 30 in turn, which catches a chain of the right length
            // holding the wrong records.
            EXPECT_EQ(std::get<int32_t>(chain.records[i].values[0].second), static_cast<int32_t>(10 * (i + 1)));
        }
    }
}

TEST(StoreRedoRecord, BytesThatAreNoRecordAreRefused) {
    const std::string good = simple(1, 1, 5);
    // The value's bits made a NaN, and the checksum made right again: never replayed.
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    std::string nanRecord;
    StoreRedoRecord::begin(nanRecord);
    StoreRedoRecord::append(nanRecord, "money", notANumber);
    StoreRedoRecord::finish(nanRecord, kIdentity, {1, 1});
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"text", "this is not a redo log at all, only some text that someone left here"},
        {"the magic alone", good.substr(0, 4)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"a NaN value", nanRecord},
        {"a length past the end", [&] {
             // Changes a copy, since the loop at the end still needs the good record intact.
             std::string bytes = good;
             bytes[5] = 0x7f;
             return bytes;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRedoRecord::Record read;
        EXPECT_EQ(StoreRedoRecord::decode(c.bytes, read), 0u);
        EXPECT_TRUE(StoreRedoRecord::readChain(c.bytes).garbageFirst);
    }
    // Flips the lowest bit of each byte in turn, so identity, position, values and checksum are
    // all covered. decode is not told which identity or position to expect, so the record itself
    // must give such a change away.
    for (size_t i = 0; i < good.size(); ++i) {
        std::string bytes = good;
        bytes[i] ^= 0x01;
        StoreRedoRecord::Record read;
        EXPECT_EQ(StoreRedoRecord::decode(bytes, read), 0u) << "byte " << i << " flipped";
    }
}

// The sequence counts only within one generation: {2, 1} is after {1, 900} although 1 is less than
// 900. The order is strict, so a position is not after itself.
TEST(StoreRedoRecord, PositionsOrderByGenerationThenSequence) {
    EXPECT_TRUE((Position{2, 1}).after({1, 900}));
    EXPECT_TRUE((Position{2, 5}).after({2, 4}));
    EXPECT_FALSE((Position{2, 4}).after({2, 4}));
    EXPECT_FALSE((Position{1, 900}).after({2, 1}));
}
