/*
 * Joins place and message into one text at construction, so that `what()` has nothing left to
 * build.
 */
#include "mardek/IHeaderException.hpp"

namespace mardek {

// `m_what` reads `m_header`, which must therefore stay declared before it.
IHeaderException::IHeaderException(const std::string& message, const std::string& fileName, std::uint32_t line)
    : m_header(fileName, line), m_message(message), m_what(m_header.Str() + message)
{}

IHeaderException::IHeaderException(const IHeaderException&) = default;
IHeaderException& IHeaderException::operator=(const IHeaderException&) = default;
IHeaderException::~IHeaderException() = default;

const char* IHeaderException::what() const noexcept
{
    return m_what.c_str();
}

} // namespace mardek
