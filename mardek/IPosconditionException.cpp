/*
 * Composes the text of a failed promise from its condition and message, and leaves the rest to the
 * base class.
 */
#include "mardek/IPosconditionException.hpp"

namespace mardek {

// `Message()` returns this whole composed text, title and condition included.
IPosconditionException::IPosconditionException(const std::string& condition, const std::string& message,
                                               const std::string& fileName, std::uint32_t line)
    : IHeaderException("Poscondition Violated:\n" + condition + "\n" + message + "\n", fileName, line)
{}

IPosconditionException::IPosconditionException(const IPosconditionException&) = default;
IPosconditionException& IPosconditionException::operator=(const IPosconditionException&) = default;
IPosconditionException::~IPosconditionException() = default;

} // namespace mardek
