// The latest entries of an endless stream and how many there were in all. A long simulation's
// record stays bounded while a test still reads what just happened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RecentRecord {
public:
    static constexpr size_t kDefaultKeep = 1024;

    explicit RecentRecord(size_t keep = kDefaultKeep) : m_keep(keep > 0 ? keep : 1) {}

    void push(T value) {
        // Dropping the older half at once keeps each push cheap on average.
        if (m_items.size() >= 2 * m_keep) {
            m_items.erase(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(m_items.size() - m_keep));
        }
        m_items.push_back(std::move(value));
        ++m_total;
    }
    // Oldest first: at least the last `keep` entries (all of them while there are fewer), at
    // most twice that.
    const std::vector<T>& items() const { return m_items; }
    // Every entry since the start or the last clear, kept or not.
    uint64_t total() const { return m_total; }
    void clear() {
        m_items.clear();
        m_total = 0;
    }

private:
    size_t m_keep;
    std::vector<T> m_items;
    uint64_t m_total = 0;
};

}  // namespace engine
