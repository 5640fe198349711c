#pragma once

#include "mardek/IPreconditionException.hpp"

#include <gmock/gmock.h>

/// Expects the statement to throw `Exception` with `text` somewhere in its `what()`.
#define EXPECT_FAILURE(Exception, statement, text)                                                                     \
    EXPECT_THAT([&] { (void)(statement); }, ::testing::ThrowsMessage<Exception>(::testing::HasSubstr(text)))

/// Expects a precondition failure. Its text holds the file, then the condition and the message, a line each.
#define EXPECT_REFUSED(statement, text) EXPECT_FAILURE(::mardek::IPreconditionException, statement, text)
