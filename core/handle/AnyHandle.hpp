#pragma once

#include "core/handle/Handles.hpp"

#include <variant>

namespace tarvo::core {

/// A handle of any of the four kinds, which refuses to be read as another.
class AnyHandle {
public:
    AnyHandle(Handle1 value = 0) : m_value(value) {}
    AnyHandle(const Handle2& value) : m_value(value) {}
    AnyHandle(const Handle3& value) : m_value(value) {}
    AnyHandle(const Handle4& value) : m_value(value) {}

    HandleType type() const { return static_cast<HandleType>(m_value.index()); }

    template <IsHandle H>
    const H& get() const
    {
        check_type(type(), handle_type_of<H>);
        return std::get<H>(m_value);
    }

    template <IsHandle H>
    H& get()
    {
        check_type(type(), handle_type_of<H>);
        return std::get<H>(m_value);
    }

    /// Calls `function` with the value in its own type.
    template <class Function>
    decltype(auto) visit(Function&& function) const
    {
        return std::visit(std::forward<Function>(function), m_value);
    }

    friend bool operator==(const AnyHandle&, const AnyHandle&) = default;

private:
    static void check_type(HandleType m_HandleType, HandleType wanted);

    boost::mp11::mp_rename<HandleTypes, std::variant> m_value;
};

/// The product of a shape's extents. Refuses a product that does not fit a count.
handle_t number_of_elements(const AnyHandle& shape);

} // namespace tarvo::core
