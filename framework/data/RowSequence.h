#pragma once

// A sequence of loaded configuration rows that is worked out each time it is walked: every
// begin() asks the model afresh, so rows loaded again since the sequence was obtained show in the
// next walk. The rows are the model's own (not copies); the sequence is valid while the model
// lives, and a row reference only until the table is loaded again.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Vostrel::Data {

template <class T> class RowSequence {
public:
    using Select = std::function<std::vector<const T*>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(std::shared_ptr<const std::vector<const T*>> rows) : m_rows(std::move(rows)) {}
        const T& operator*() const { return *(*m_rows)[m_pos]; }
        const T* operator->() const { return (*m_rows)[m_pos]; }
        Iterator& operator++()
        {
            ++m_pos;
            return *this;
        }
        void operator++(int) { ++m_pos; }
        bool operator==(const Iterator& other) const
        {
            return Done() == other.Done() && (Done() || (m_rows == other.m_rows && m_pos == other.m_pos));
        }

    private:
        bool Done() const { return !m_rows || m_pos >= m_rows->size(); }
        std::shared_ptr<const std::vector<const T*>> m_rows;
        size_t m_pos = 0;
    };

    explicit RowSequence(Select select) : m_select(std::move(select)) {}
    Iterator begin() const { return Iterator(std::make_shared<const std::vector<const T*>>(m_select())); }
    Iterator end() const { return Iterator(); }
    // Copies of the rows of one walk.
    std::vector<T> ToList() const
    {
        std::vector<T> list;
        for (const T& row : *this)
            list.push_back(row);
        return list;
    }

private:
    Select m_select;
};

} // namespace Vostrel::Data
