#pragma once

#include <exception>

namespace mardek {

/// The root of the system's own exceptions.
class IException : public std::exception {};

} // namespace mardek
