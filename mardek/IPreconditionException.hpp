#pragma once

#include "mardek/IHeaderException.hpp"

namespace mardek {

/// A caller broke an operation's contract. Raised by MARDEK_PRECONDITION.
class IPreconditionException : public IHeaderException {
public:
    IPreconditionException(const std::string& condition, const std::string& message, const std::string& fileName,
                           std::uint32_t line);
    IPreconditionException(const IPreconditionException&);
    IPreconditionException& operator=(const IPreconditionException&);
    ~IPreconditionException() override;
};

} // namespace mardek
