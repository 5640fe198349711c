#pragma once

#include "core/ITarvObject.hpp"

namespace tarvo::core {

/// A record attached to a library object. Its description is printed as part of that object's.
class IInformation : public ITarvObject {};

} // namespace tarvo::core
