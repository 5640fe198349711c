#pragma once

#include <exception>

namespace mardek {

/// The root of the system's own exceptions. This family's special members are defined in `mardeksys`, so that its
/// type information lives there alone and every library that throws or catches one of them means the same type.
class IException : public std::exception {
public:
    IException() noexcept;
    IException(const IException&) noexcept;
    IException& operator=(const IException&) noexcept;
    ~IException() override;
};

} // namespace mardek
