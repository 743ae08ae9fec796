#pragma once

// A growable list that keeps its storage when cleared, for lists filled and cleared over and over
// (the CSV reader's row): once it has grown to its working size it stops allocating. Capacities
// run 32, 64, 128, ...; the list never shrinks. Both fields are public, as readers of a row take
// `size` directly. Slots from `size` up to the capacity keep whatever they last held.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Quorvane {

template <class T> class GameBetterList {
public:
    static constexpr int32_t MinCapacity = 32;

    // Element `i` of the storage, not checked against `size`; outside the storage it throws
    // std::out_of_range.
    T& operator[](int32_t i) { return buffer.at(Slot(i)); }
    const T& operator[](int32_t i) const { return buffer.at(Slot(i)); }

    int32_t Capacity() const { return static_cast<int32_t>(buffer.size()); }

    void Add(T item)
    {
        if (buffer.empty() || size == Capacity())
            AllocateMore();
        buffer[static_cast<size_t>(size)] = std::move(item);
        ++size;
    }

    // Frees nothing: the old elements stay in their slots until overwritten.
    void Clear() { size = 0; }

    void AllocateMore()
    {
        const int32_t capacity = buffer.empty() ? MinCapacity : std::max(Capacity() * 2, MinCapacity);
        std::vector<T> grown(static_cast<size_t>(capacity));
        if (!buffer.empty() && size > 0)
            for (size_t i = 0; i < buffer.size(); ++i)
                grown[i] = std::move(buffer[i]);
        buffer = std::move(grown);
    }

    int32_t size = 0;
    // Its length is the capacity; empty before the first Add.
    std::vector<T> buffer;

private:
    // A negative index maps past any storage, so `at` refuses it too.
    static size_t Slot(int32_t i) { return i < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(i); }
};

} // namespace Quorvane
