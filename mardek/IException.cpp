/*
 * Gives the base exception an out-of-line destructor and copy operations for its subclasses.
 */
#include "mardek/IException.hpp"

namespace mardek {

IException::IException() noexcept = default;
IException::IException(const IException&) noexcept = default;
IException& IException::operator=(const IException&) noexcept = default;
IException::~IException() = default;

} // namespace mardek
