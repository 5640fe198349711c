#pragma once

#include "mardek/IPosconditionException.hpp"
#include "mardek/IPreconditionException.hpp"

#include <sstream>

/// Throws `mardek::IPreconditionException` unless `condition` holds. The exception carries the condition as it is
/// written, the place of the check, and the message: pieces joined by `<<`, evaluated only on failure.
#define MARDEK_PRECONDITION(condition, ...)                                                                            \
    MARDEK_DETAIL_CHECK(::mardek::IPreconditionException, condition, #condition, __VA_ARGS__)

/// The same for a postcondition; throws `mardek::IPosconditionException`.
#define MARDEK_POSCONDITION(condition, ...)                                                                            \
    MARDEK_DETAIL_CHECK(::mardek::IPosconditionException, condition, #condition, __VA_ARGS__)

#define MARDEK_DETAIL_CHECK(Exception, condition, text, ...)                                                           \
    ((condition) ? void() : ::mardek::detail::Raise<Exception>(text, __FILE__, __LINE__, [&](std::ostream& message_) { \
        message_ << __VA_ARGS__;                                                                                       \
    }))

namespace mardek::detail {

template <class Exception, class WriteMessage>
[[noreturn, gnu::cold, gnu::noinline]] void Raise(const char* condition, const char* fileName, std::uint32_t line,
                                                  WriteMessage writeMessage)
{
    std::ostringstream message;
    writeMessage(message);
    throw Exception(condition, message.str(), fileName, line);
}

} // namespace mardek::detail
