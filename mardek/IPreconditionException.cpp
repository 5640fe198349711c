/*
 * Composes the text of a broken contract from its condition and message, and leaves the rest to
 * the base class.
 */
#include "mardek/IPreconditionException.hpp"

namespace mardek {

// `Message()` returns this whole composed text, title and condition included.
IPreconditionException::IPreconditionException(const std::string& condition, const std::string& message,
                                               const std::string& fileName, std::uint32_t line)
    : IHeaderException("Precondition Violated:\n" + condition + "\n" + message + "\n", fileName, line)
{}

IPreconditionException::IPreconditionException(const IPreconditionException&) = default;
IPreconditionException& IPreconditionException::operator=(const IPreconditionException&) = default;
IPreconditionException::~IPreconditionException() = default;

} // namespace mardek
