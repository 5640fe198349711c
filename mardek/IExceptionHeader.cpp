/*
 * Keeps where an exception arose and renders it as the opening of its text.
 */
#include "mardek/IExceptionHeader.hpp"

namespace mardek {

IExceptionHeader::IExceptionHeader(const std::string& fileName, std::uint32_t line) : m_fileName(fileName), m_line(line)
{}

const char* IExceptionHeader::Date() const
{
    return __DATE__;
}

const char* IExceptionHeader::Time() const
{
    return __TIME__;
}

const std::string IExceptionHeader::Str() const
{
    // For "a.cpp" and 12 this gives "MARDEK-lib Exception\na.cpp:12:\n".
    return "MARDEK-lib Exception\n" + m_fileName + ":" + std::to_string(m_line) + ":\n";
}

} // namespace mardek
