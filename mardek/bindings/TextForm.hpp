#pragma once

#include <ostream>
#include <utility>

namespace mardek::bindings {

/// Writes a value as the `repr` of a container shows it.
template <class T>
void write_text(std::ostream& out, const T& value)
{
    out << value;
}

template <class First, class Second>
void write_text(std::ostream& out, const std::pair<First, Second>& pair)
{
    out << "pair(" << pair.first << ',' << pair.second << ')';
}

} // namespace mardek::bindings
