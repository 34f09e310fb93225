// Any bytes as the store's redo log, as a crash, a power cut or a copy can leave it. First byte:
// bit 0 clear reads the rest as a log (every record the chain yields must encode back to exactly
// its bytes, and the chain must keep its order); set, the rest is a script of values, built into
// a chain of records that is then cut and has a byte flipped where the script says, and the
// reader must give back exactly the records before the damage.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreRedoRecord.h"

using engine::StoreRedoRecord;
using engine::StoreValue;

namespace {

std::string encode(const StoreRedoRecord::Record& record) {
    std::string out;
    StoreRedoRecord::begin(out);
    for (const auto& [key, value] : record.values)
        StoreRedoRecord::append(out, key, value);
    StoreRedoRecord::finish(out, record.identity, record.position);
    return out;
}

void readAsLog(std::string_view bytes) {
    const StoreRedoRecord::Chain chain = StoreRedoRecord::readChain(bytes);
    if (chain.end > bytes.size() || chain.starts.size() != chain.records.size()) std::abort();
    for (size_t i = 0; i < chain.records.size(); ++i) {
        const size_t end = i + 1 < chain.starts.size() ? chain.starts[i + 1] : chain.end;
        if (encode(chain.records[i]) != bytes.substr(chain.starts[i], end - chain.starts[i])) std::abort();
        if (i > 0 && (chain.records[i].identity != chain.records[0].identity ||
                      chain.records[i].position.generation != chain.records[0].position.generation ||
                      chain.records[i].position.sequence != chain.records[i - 1].position.sequence + 1)) {
            std::abort();
        }
    }
}

// Takes the next byte of the script (0 when it has run out).
struct Script {
    const uint8_t* data;
    size_t left;
    uint8_t next() {
        if (left == 0) return 0;
        --left;
        return *data++;
    }
    std::string text(size_t most) {
        const size_t length = std::min<size_t>(next() % (most + 1), left);
        std::string out(reinterpret_cast<const char*>(data), length);
        data += length;
        left -= length;
        return out;
    }
};

StoreValue valueFrom(Script& script) {
    switch (script.next() % 5) {
        case 0: return (script.next() & 1) != 0;
        case 1: {
            uint32_t bits = 0;
            for (int i = 0; i < 4; ++i)
                bits = bits << 8 | script.next();
            return static_cast<int32_t>(bits);
        }
        case 2: return static_cast<float>(static_cast<int8_t>(script.next())) / 3.0f;
        case 3: return static_cast<double>(static_cast<int8_t>(script.next())) * 1e300;
        default: return script.text(40);
    }
}

void buildAndDamage(Script script) {
    const uint64_t identity = 0x51ed270b27a5c3e1ull ^ script.next();
    const uint64_t generation = script.next();
    const size_t count = 1 + script.next() % 8;
    std::vector<StoreRedoRecord::Record> built;
    std::string log;
    std::vector<size_t> ends;
    for (size_t i = 0; i < count; ++i) {
        StoreRedoRecord::Record record;
        record.identity = identity;
        record.position = {generation, i + 1};
        const size_t values = script.next() % 6;
        for (size_t v = 0; v < values; ++v) {
            std::string key = script.text(12);
            record.values.emplace_back(std::move(key), valueFrom(script));
        }
        log += encode(record);
        ends.push_back(log.size());
        built.push_back(std::move(record));
    }
    size_t damage = log.size();
    const uint8_t how = script.next();
    if ((how & 3) == 1) {
        damage = (size_t{script.next()} << 8 | script.next()) % (log.size() + 1);
        log.resize(damage);
    } else if ((how & 3) == 2) {
        damage = (size_t{script.next()} << 8 | script.next()) % log.size();
        log[damage] = static_cast<char>(log[damage] ^ (1 + script.next() % 255));
    }
    const StoreRedoRecord::Chain chain = StoreRedoRecord::readChain(log);
    size_t whole = 0;
    while (whole < ends.size() && ends[whole] <= damage)
        ++whole;
    if (chain.records.size() != whole) std::abort();
    for (size_t i = 0; i < whole; ++i) {
        if (chain.records[i].position != built[i].position || chain.records[i].values != built[i].values) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if ((data[0] & 1) == 0) {
        readAsLog(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    } else {
        buildAndDamage(Script{data + 1, size - 1});
    }
    return 0;
}
