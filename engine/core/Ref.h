// Intrusive reference counting shared by every engine object. A new object starts with one
// reference held by the autorelease pool, which lets go of it at the end of the frame; whoever
// keeps it (a parent node, a RefPtr, the action manager) retains it first.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++m_referenceCount; }
    // Inline: every step of every action retains and releases its target.
    void release() {
        assert(m_referenceCount > 0);
        if (--m_referenceCount == 0) {
            destroy();
        }
    }
    // Hands this reference to the autorelease pool; returns this for chaining.
    Ref* autorelease();

protected:
    Ref() = default;
    virtual ~Ref();

private:
    void destroy();

    uint32_t m_referenceCount = 1;
};

// Releases every pooled reference at the end of a frame.
class AutoreleasePool {
public:
    static void add(Ref* object);
    static void drain();
};

// An owning pointer to a Ref: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_ptr(p) {  // NOLINT: implicit by design
        if (m_ptr) m_ptr->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_ptr) {}
    RefPtr(RefPtr&& o) noexcept : m_ptr(std::exchange(o.m_ptr, nullptr)) {}
    ~RefPtr() {
        if (m_ptr) m_ptr->release();
    }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(m_ptr, o.m_ptr);
        return *this;
    }
    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(const RefPtr& o) const { return m_ptr == o.m_ptr; }
    bool operator==(const T* p) const { return m_ptr == p; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(m_ptr, o.m_ptr); }

private:
    T* m_ptr = nullptr;
};

}  // namespace engine
