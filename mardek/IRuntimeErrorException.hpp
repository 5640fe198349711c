#pragma once

#include "mardek/IHeaderException.hpp"

namespace mardek {

/// A failure at run time. The first argument stands where its siblings take a condition, and is ignored.
class IRuntimeErrorException : public IHeaderException {
public:
    IRuntimeErrorException(const std::string&, const std::string& message, const std::string& fileName,
                           std::uint32_t line);
    IRuntimeErrorException(const IRuntimeErrorException&);
    IRuntimeErrorException& operator=(const IRuntimeErrorException&);
    ~IRuntimeErrorException() override;
};

} // namespace mardek
