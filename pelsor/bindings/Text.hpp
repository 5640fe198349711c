#pragma once

#include "mardek/bindings/Conversion.hpp"

#include <optional>
#include <string>

namespace pelsor::bindings {

inline constexpr char codePage[] = "cp1252";

/// A simulator's messages and solution names are code page 1252 bytes in C++, and `str` in Python.
using Text = mardek::bindings::TextConversion<codePage>;

/// A name to look up. Empty for one that the code page can't spell, under which nothing can be stored.
std::optional<std::string> NameToFind(const boost::python::object& name);

} // namespace pelsor::bindings
