/*
 * Makes the shared map on its first use and hands out raw record memory, running no constructors
 * or destructors in it.
 */
#include "singleton/Registry.hpp"

namespace tarvo::singleton {

Registry& singleton_registry_instance()
{
    static auto* const registry = new Registry;
    return *registry;
}

void* request_memory_for_singleton_registry_data(std::size_t size)
{
    return ::operator new(size);
}

void free_memory_for_singleton_registry_data(void* address)
{
    ::operator delete(address);
}

} // namespace tarvo::singleton
