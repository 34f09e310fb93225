/*
 * Reduces the game state to one 64-bit number for comparing runs. compute() feeds a single hasher
 * first with the player state in memory, then with the saved keys, and toText() prints the result
 * as hex. Each byte is folded into the running hash, so order is part of the result: moving,
 * adding or dropping a value here gives hashes that no longer match those taken before.
 */
#include "state/StateHash.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

namespace hullcraft {
namespace {

// FNV-1a, 64 bits: simple, fast and stable across machines and builds.
class Fnv1a {
public:
    void bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            m_hash ^= p[i];
            m_hash *= 0x100000001b3ULL;
        }
    }
    // Hashes the bytes as they lie in memory, so T must be trivially copyable and its width
    // counts. 0.0 and -0.0 compare equal but hash differently.
    template <typename T>
    void value(T v) {
        unsigned char raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T));
        bytes(raw, sizeof(T));
    }
    // The length goes in first to keep neighbouring texts apart: "ab", "c" and "a", "bc" feed
    // different bytes.
    void text(std::string_view s) {
        value(static_cast<uint64_t>(s.size()));
        bytes(s.data(), s.size());
    }
    uint64_t result() const { return m_hash; }

private:
    uint64_t m_hash = 0xcbf29ce484222325ULL;
};

void addPlayer(Fnv1a& h, const C_DATA_MANAGER& data) {
    h.value(data.getMoney());
    h.value(data.getNowDistance());
    h.value(data.getNowTime());
    h.value(data.getSpeed());
    h.value(data.getResSpeed());
    h.value(data.getWarfDis());
    for (int r = 0; r < NAMEINFO::kResourceCount; ++r) {
        h.value(data.getResource(r));
    }
    for (int s = 0; s < NAMEINFO::kStoneCount; ++s) {
        h.value(data.getStone(s));
    }
    h.value(data.getGirlCount());
    h.value(data.getUFOCount());
    h.value(data.getFireCount());
    h.value(data.getBlackHoleCount());
    h.value(data.getWarfCount());
    h.value(data.getWarfEa());
    h.text(data.getNowPosition());
    const CaptainsLog& log = data.log();
    h.value(log.earned());
    h.value(log.spent());
    h.value(log.taps());
    h.value(log.bestSpeed());
    for (int f = 0; f < CaptainsLog::kFamilyCount; ++f) {
        h.value(log.destroyed(static_cast<CaptainsLog::Family>(f)));
    }
    for (int r = 0; r < NAMEINFO::kResourceCount; ++r) {
        h.value(log.extracted(r));
        h.value(log.sold(r));
    }
    h.text(log.journey().pointsText());
}

void addStore(Fnv1a& h, const engine::KeyValueStore& store) {
    using Type = engine::KeyValueStore::Type;
    for (const std::string& key : store.keys()) {
        const auto type = store.typeOf(key);
        if (!type) {
            continue;
        }
        h.text(key);
        // With the type ahead of the value, a key that changes type but keeps the same bytes still
        // feeds different input.
        h.value(static_cast<uint8_t>(*type));
        switch (*type) {
            case Type::Bool: h.value(static_cast<uint8_t>(store.getBool(key))); break;
            case Type::Int: h.value(store.getInt(key)); break;
            case Type::Float: h.value(store.getFloat(key)); break;
            case Type::Double: h.value(store.getDouble(key)); break;
            case Type::Text: h.text(store.getString(key)); break;
        }
    }
}

}  // namespace

uint64_t StateHash::compute() {
    Fnv1a h;
    if (const C_DATA_MANAGER* data = C_DATA_MANAGER::getInstance()) {
        // The tags 1 and 2 mark which part follows. With neither part present the hash keeps its
        // start value and text() gives cbf29ce484222325.
        h.value(uint8_t{1});
        addPlayer(h, *data);
    }
    if (const PrefsStore* prefs = PrefsStore::getInstance()) {
        h.value(uint8_t{2});
        addStore(h, prefs->store());
    }
    return h.result();
}

std::string StateHash::text() { return toText(compute()); }

std::string StateHash::toText(uint64_t hash) {
    // Sixteen digits and the closing zero byte; the format pads on the left, so 255 becomes
    // 00000000000000ff.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    return buffer;
}

}  // namespace hullcraft
