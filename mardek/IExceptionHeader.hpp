#pragma once

#include <cstdint>
#include <string>

namespace mardek {

/// The place in the sources where an exception was raised.
class IExceptionHeader {
public:
    IExceptionHeader(const std::string& fileName, std::uint32_t line);

    const std::string& FileName() const { return m_fileName; }
    std::uint32_t Line() const { return m_line; }

    /// When the base library was built, as "Mmm dd yyyy" and "hh:mm:ss". Neither is the moment of the failure.
    const char* Date() const;
    const char* Time() const;

    /// The two lines that open the text of every exception with a header.
    const std::string Str() const;

private:
    std::string m_fileName;
    std::uint32_t m_line;
};

} // namespace mardek
