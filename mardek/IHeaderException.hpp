#pragma once

#include "mardek/IException.hpp"
#include "mardek/IExceptionHeader.hpp"

namespace mardek {

/// An exception with a message and the place that raised it.
class IHeaderException : public IException {
public:
    IHeaderException(const std::string& message, const std::string& fileName, std::uint32_t line);
    IHeaderException(const IHeaderException&);
    IHeaderException& operator=(const IHeaderException&);
    ~IHeaderException() override;

    const IExceptionHeader& Header() const { return m_header; }
    const std::string& Message() const { return m_message; }

    /// The header followed by the message; valid until this object is destroyed or assigned to.
    const char* what() const noexcept override;

private:
    IExceptionHeader m_header;
    std::string m_message;
    std::string m_what;
};

} // namespace mardek
