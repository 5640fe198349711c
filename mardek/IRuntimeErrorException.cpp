/*
 * Hands message and place to the base class unchanged.
 */
#include "mardek/IRuntimeErrorException.hpp"

namespace mardek {

// No title and no closing newline are added, so `Message()` gives back exactly the `message`
// argument.
IRuntimeErrorException::IRuntimeErrorException(const std::string&, const std::string& message,
                                               const std::string& fileName, std::uint32_t line)
    : IHeaderException(message, fileName, line)
{}

IRuntimeErrorException::IRuntimeErrorException(const IRuntimeErrorException&) = default;
IRuntimeErrorException& IRuntimeErrorException::operator=(const IRuntimeErrorException&) = default;
IRuntimeErrorException::~IRuntimeErrorException() = default;

} // namespace mardek
