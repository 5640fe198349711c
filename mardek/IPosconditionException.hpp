#pragma once

#include "mardek/IHeaderException.hpp"

namespace mardek {

/// An operation could not keep its own promise. Raised by MARDEK_POSCONDITION.
class IPosconditionException : public IHeaderException {
public:
    IPosconditionException(const std::string& condition, const std::string& message, const std::string& fileName,
                           std::uint32_t line);
    IPosconditionException(const IPosconditionException&);
    IPosconditionException& operator=(const IPosconditionException&);
    ~IPosconditionException() override;
};

} // namespace mardek
