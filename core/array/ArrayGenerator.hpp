#pragma once

#include "core/array/Array.hpp"

#include <bit>

namespace tarvo::core {

/// Builds one array of a length not known in advance, value by value. After `create` it refuses all but `count`.
template <class T>
class ArrayGenerator {
public:
    explicit ArrayGenerator(const IArrayImplFactory& factory) : m_buffer(factory, min_capacity) {}

    ArrayGenerator(const ArrayGenerator&) = delete;
    ArrayGenerator& operator=(const ArrayGenerator&) = delete;

    handle_t count() const { return m_count; }
    bool already_created() const { return m_created; }

    /// Makes room for `capacity` values in all.
    void reserve(std::size_t capacity)
    {
        if (capacity > m_buffer.size())
            grow(std::bit_ceil(std::min<std::size_t>(capacity, Inf<handle_t>())));
    }

    void push_back(T value)
    {
        if (m_count >= m_buffer.size())
            grow(2 * std::size_t{m_count});
        m_buffer[m_count++] = value;
    }

    void append(std::span<const T> values) { std::ranges::copy(values, extend(values.size()).begin()); }

    /// Appends `length` values, which the caller sets before it appends more.
    std::span<T> extend(std::size_t length)
    {
        check_not_created();
        reserve(m_count + length);
        const auto added = m_buffer.elements().subspan(m_count, length);
        m_count += static_cast<handle_t>(length);
        return added;
    }

    /// Hands over the storage, trimmed to the values appended.
    Array<T, 1> create()
    {
        check_not_created();
        m_buffer.resize(m_count);
        Array<T, 1> result = m_buffer;
        m_created = true;
        m_buffer.reset();
        return result;
    }

private:
    static constexpr handle_t min_capacity = 24;

    void check_not_created() const
    {
        MARDEK_PRECONDITION(!this->already_created(), "Using an ArrayGenerator that have already created the array!");
    }

    // A spent generator has no capacity, so `push_back` and `reserve` are refused here.
    void grow(std::size_t capacity)
    {
        check_not_created();
        m_buffer.resize(static_cast<handle_t>(std::clamp<std::size_t>(capacity, min_capacity, Inf<handle_t>())));
    }

    handle_t m_count = 0;
    Array<T, 1> m_buffer;
    bool m_created = false;
};

} // namespace tarvo::core
