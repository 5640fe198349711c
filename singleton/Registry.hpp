#pragma once

#include <cstddef>
#include <map>
#include <string>

/// Where the modules of one process publish their singletons to each other. See `tarvo::core::Singleton`.
namespace tarvo::singleton {

using Registry = std::map<std::string, void*>;

/// The process's one map from type name to record. It is never destroyed, so that exit handlers may use it.
Registry& singleton_registry_instance();

/// Memory for a record, which any module may free.
void* request_memory_for_singleton_registry_data(std::size_t size);
void free_memory_for_singleton_registry_data(void* address);

} // namespace tarvo::singleton
