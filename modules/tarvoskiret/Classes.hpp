#pragma once

namespace tarvo::bindings {

/// Each adds its classes to the module being imported.
void expose_reader();
void expose_records();

} // namespace tarvo::bindings
