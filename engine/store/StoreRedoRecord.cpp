/*
 * Turns one commit into a self-checking run of bytes and reads such runs back. A record is a
 * 40-byte header, a count of values, then the values one after another. The build calls share a
 * single string: begin() reserves the header, append() adds values and raises the count, and
 * finish() fills in the header once the size is known. Reading goes the other way, with
 * readChain() calling decode() at each record's end until one does not read or does not follow on.
 */
#include "engine/store/StoreRedoRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// "HRDO": the start of every record.
constexpr uint32_t kMagic = 0x4f445248u;
// A record holds what one commit can set; anything claiming more is not one of ours.
constexpr uint32_t kMaxPayload = 1u << 30;

// The fields fill the header without gaps: 4 + 4 + 8 + 8 + 8 + 8 = 40 bytes, which is kHeaderSize.
// The count of values comes right after it and belongs to the payload. Moving a field makes
// existing logs unreadable.
constexpr size_t kMagicAt = 0;
constexpr size_t kLengthAt = 4;
constexpr size_t kIdentityAt = 8;
constexpr size_t kGenerationAt = 16;
constexpr size_t kSequenceAt = 24;
constexpr size_t kChecksumAt = 32;

// Overwrites bytes that must already be there, lowest byte first whatever the machine's order.
// kMagic, 0x4f445248, comes out as 48 52 44 4f, the letters "HRDO".
template <typename T>
void put(std::string& out, size_t at, T number) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        out[at + i] = static_cast<char>(static_cast<uint64_t>(number) >> (8 * i));
    }
}

template <typename T>
void push(std::string& out, T number) {
    const size_t at = out.size();
    out.resize(at + sizeof(T));
    put(out, at, number);
}

// The reverse of put(). It checks no bounds, so callers compare sizes first. The cast to unsigned
// char keeps a byte of 0x80 or more from being sign-extended over the higher bits.
template <typename T>
T get(std::string_view bytes, size_t at) {
    uint64_t number = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        number |= uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    }
    return static_cast<T>(number);
}

// `by` must lie between 1 and 63, since a shift by 64 is undefined; the callers use 31 and 27.
uint64_t rotate(uint64_t x, int by) { return (x << by) | (x >> (64 - by)); }

// A fast 64-bit hash of every byte but the checksum field: a torn or flipped record fails it.
uint64_t checksumOf(std::string_view record) {
    constexpr uint64_t kA = 0x87c37b91114253d5ull;
    constexpr uint64_t kB = 0x4cf5ad432745937full;
    // The size is part of the seed because the last word is padded with zeros; otherwise a record
    // ending in zero bytes could hash the same as one without them.
    uint64_t hash = 0x9e3779b97f4a7c15ull ^ record.size();
    const auto mixWord = [&hash](uint64_t word) {
        hash ^= rotate(word * kA, 31) * kB;
        hash = rotate(hash, 27) * 5 + 0x52dce729;
    };
    for (size_t at = 0; at < record.size(); at += 8) {
        // The checksum field starts at 32, a multiple of 8, so skipping this one word leaves out
        // exactly that field. finish() can therefore hash before the field is written and decode()
        // after.
        if (at == kChecksumAt) continue;
        uint64_t word = 0;
        std::memcpy(&word, record.data() + at, std::min<size_t>(8, record.size() - at));
        mixWord(word);
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ull;
    hash ^= hash >> 33;
    return hash;
}

// A float or double kept as its bits; NaN is never stored, so a NaN is never replayed.
template <typename Number, typename Bits>
bool readNumber(std::string_view bytes, size_t& at, size_t end, StoreValue& value) {
    if (end - at < sizeof(Bits)) return false;
    const Bits bits = get<Bits>(bytes, at);
    Number number = 0;
    std::memcpy(&number, &bits, sizeof number);
    at += sizeof(Bits);
    value = number;
    return !std::isnan(number);
}

// Reads one value's bytes at `at`; false when they run past `end` or are not a value we write.
bool readValue(std::string_view bytes, size_t& at, size_t end, StoreValue& value) {
    if (at >= end) return false;
    const auto type = static_cast<unsigned char>(bytes[at++]);
    // `at` never passes `end`, so the subtraction cannot wrap, while `at + n` could with a huge
    // length read from the bytes.
    const auto need = [&](size_t n) { return end - at >= n; };
    switch (type) {
        case 1:
            if (!need(1) || static_cast<unsigned char>(bytes[at]) > 1) return false;
            value = bytes[at] != 0;
            at += 1;
            return true;
        case 2:
            if (!need(4)) return false;
            value = get<int32_t>(bytes, at);
            at += 4;
            return true;
        case 3: return readNumber<float, uint32_t>(bytes, at, end, value);
        case 4: return readNumber<double, uint64_t>(bytes, at, end, value);
        case 5: {
            if (!need(4)) return false;
            const uint32_t length = get<uint32_t>(bytes, at);
            at += 4;
            if (!need(length)) return false;
            value = std::string(bytes.substr(at, length));
            at += length;
            return true;
        }
        default: return false;
    }
}

}  // namespace

void StoreRedoRecord::begin(std::string& out) {
    // Whatever `out` held is dropped, so one string can serve for many records. With the count, an
    // empty record takes 44 bytes.
    out.assign(kHeaderSize, '\0');
    push<uint32_t>(out, 0);  // the count of values, filled in by finish()
}

// Lays a value out as key length, key, type byte, then the value, with a length before text. An
// int32 under the key "hp" takes 4 + 2 + 1 + 4 = 11 bytes. The order and widths must match
// decode() and readValue().
void StoreRedoRecord::append(std::string& out, std::string_view key, const StoreValue& value) {
    push(out, static_cast<uint32_t>(key.size()));
    out.append(key);
    out.push_back(static_cast<char>(StoreRow::typeNumber(value)));
    switch (value.index()) {
        case 0: out.push_back(std::get<bool>(value) ? 1 : 0); break;
        case 1: push(out, std::get<int32_t>(value)); break;
        case 2: {
            uint32_t bits = 0;
            const float number = std::get<float>(value);
            std::memcpy(&bits, &number, sizeof bits);
            push(out, bits);
            break;
        }
        case 3: {
            uint64_t bits = 0;
            const double number = std::get<double>(value);
            std::memcpy(&bits, &number, sizeof bits);
            push(out, bits);
            break;
        }
        default: {
            const std::string& text = std::get<std::string>(value);
            push(out, static_cast<uint32_t>(text.size()));
            out.append(text);
            break;
        }
    }
    // The count is raised in place after each value, so finish() needs no tally from the caller.
    put(out, kHeaderSize, get<uint32_t>(out, kHeaderSize) + 1);
}

void StoreRedoRecord::finish(std::string& out, uint64_t identity, Position position) {
    put(out, kMagicAt, kMagic);
    // The length leaves out the header but includes the count: a single 11-byte value gives 15, in
    // a record of 55 bytes.
    put(out, kLengthAt, static_cast<uint32_t>(out.size() - kHeaderSize));
    put(out, kIdentityAt, identity);
    put(out, kGenerationAt, position.generation);
    put(out, kSequenceAt, position.sequence);
    // Must come last, as the hash covers all the other header fields. A value appended later needs
    // another finish().
    put(out, kChecksumAt, checksumOf(out));
}

// On 0 the contents of `record` may be half filled and must not be used.
size_t StoreRedoRecord::decode(std::string_view bytes, Record& record) {
    if (bytes.size() < kHeaderSize + 4 || get<uint32_t>(bytes, kMagicAt) != kMagic) return 0;
    const uint32_t length = get<uint32_t>(bytes, kLengthAt);
    // A payload holds at least its 4-byte count. The subtraction is sound because the line above
    // made sure of 44 bytes.
    if (length < 4 || length > kMaxPayload || bytes.size() - kHeaderSize < length) return 0;
    const std::string_view whole = bytes.substr(0, kHeaderSize + length);
    if (get<uint64_t>(whole, kChecksumAt) != checksumOf(whole)) return 0;
    record.identity = get<uint64_t>(whole, kIdentityAt);
    record.position = {get<uint64_t>(whole, kGenerationAt), get<uint64_t>(whole, kSequenceAt)};
    record.values.clear();
    const uint32_t count = get<uint32_t>(whole, kHeaderSize);
    size_t at = kHeaderSize + 4;
    const size_t end = whole.size();
    for (uint32_t i = 0; i < count; ++i) {
        if (end - at < 4) return 0;
        const uint32_t keyLength = get<uint32_t>(whole, at);
        at += 4;
        if (end - at < keyLength) return 0;
        std::string key(whole.substr(at, keyLength));
        at += keyLength;
        StoreValue value;
        if (!readValue(whole, at, end, value)) return 0;
        record.values.emplace_back(std::move(key), std::move(value));
    }
    // The values must use up the payload exactly; bytes left over mean the count and the contents
    // disagree.
    return at == end ? whole.size() : 0;
}

StoreRedoRecord::Chain StoreRedoRecord::readChain(std::string_view bytes) {
    Chain chain;
    Record record;
    while (chain.end < bytes.size()) {
        const size_t size = decode(bytes.substr(chain.end), record);
        if (size == 0) break;
        // The first record is taken with whatever identity, generation and sequence it has;
        // comparing those with the store's mark is left to the caller. Records numbered 5, 6, 7
        // and then a stale 4 give a chain of three.
        if (!chain.records.empty()) {
            const Record& previous = chain.records.back();
            if (record.identity != previous.identity || record.position.generation != previous.position.generation ||
                record.position.sequence != previous.position.sequence + 1) {
                break;
            }
        }
        chain.starts.push_back(chain.end);
        chain.end += size;
        // `record` is used again after the move, which works because decode() sets every field and
        // clears the values first.
        chain.records.push_back(std::move(record));
    }
    chain.garbageFirst = chain.records.empty() && !bytes.empty();
    return chain;
}

}  // namespace engine
