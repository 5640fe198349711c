#pragma once

#include "mardek/IHeaderException.hpp"

namespace tarvo::core {

/// An object was asked for an operation that it does not offer, or that its class does not implement.
class IAvailabilityException : public mardek::IHeaderException {
public:
    using IHeaderException::IHeaderException;
};

} // namespace tarvo::core

/// The whole body of an `ITarvObject`'s operation that it does not offer, with or without a reason.
#define TARVO_NOT_AVAILABLE() TARVO_DETAIL_REFUSE(" is not available for ", "")
#define TARVO_NOT_AVAILABLE_BECAUSE(reason) TARVO_DETAIL_REFUSE(" is not available for ", ": \n" reason)

/// The whole body of an `ITarvObject`'s operation that is declared but not implemented.
#define TARVO_NOT_IMPLEMENTED() TARVO_DETAIL_REFUSE(" is not implemented yet for ", "")

#define TARVO_DETAIL_REFUSE(verdict, reason)                                                                           \
    throw ::tarvo::core::IAvailabilityException(                                                                       \
        std::string(__PRETTY_FUNCTION__) + verdict + this->type_name() + reason, __FILE__, __LINE__)
