#pragma once

#include "mardek/Check.hpp"
#include "singleton/Registry.hpp"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

/// Marks what every shared object that carries the core must have of its own, however it was compiled.
#define TARVO_PER_MODULE [[gnu::visibility("hidden")]]

namespace tarvo::core {

/// What the registry holds for one singleton. Every module relies on this layout.
struct SingletonRecord {
    void* instance = nullptr;
    std::int32_t* singleton_count_ptr = nullptr; ///< How many modules use the instance.
    std::uintptr_t flag = 0;                     ///< Reserved.
};

/// One `T` for the whole process, although each module carries its own copy of this code: the first module to ask
/// creates and publishes it, the others adopt it, and the last to release it destroys it.
template <class T>
class Singleton {
public:
    TARVO_PER_MODULE static T& instance()
    {
        if (!singleton_data().instance)
            acquire();
        return *static_cast<T*>(singleton_data().instance);
    }

    /// Gives up this module's use. Every module does so by itself when the process exits.
    TARVO_PER_MODULE static void release()
    {
        if (!singleton_data().instance)
            return;
        MARDEK_POSCONDITION(singleton_data().singleton_count_ptr,
                            "Singleton Count Ptr should be a valid pointer here.");
        MARDEK_POSCONDITION(*singleton_data().singleton_count_ptr > 0,
                            "Singleton Count should be greater than zero here.");

        // Forget the instance even if it lives on: another module may destroy it at any time from now.
        const SingletonRecord record = std::exchange(singleton_data(), {});
        if (--*record.singleton_count_ptr > 0)
            return;
        delete static_cast<T*>(record.instance);
        delete record.singleton_count_ptr;
        if (const auto entry = singleton::singleton_registry_instance().extract(key()))
            singleton::free_memory_for_singleton_registry_data(entry.mapped());
    }

protected:
    /// This module's copy of the record.
    TARVO_PER_MODULE static SingletonRecord& singleton_data()
    {
        static SingletonRecord record;
        return record;
    }

private:
    static const char* key() { return typeid(Singleton).name(); }

    TARVO_PER_MODULE static void acquire()
    {
        const auto& registry = singleton::singleton_registry_instance();
        if (!registry.contains(key()))
            publish();
        singleton_data() = *static_cast<const SingletonRecord*>(registry.at(key()));
        ++*singleton_data().singleton_count_ptr;

        [[maybe_unused]] static const int registered_once = std::atexit(release_at_exit);
    }

    static void publish()
    {
        auto count = std::make_unique<std::int32_t>(0);
        auto object = std::make_unique<T>();
        std::unique_ptr<void, void (*)(void*)> memory(
            singleton::request_memory_for_singleton_registry_data(sizeof(SingletonRecord)),
            singleton::free_memory_for_singleton_registry_data);
        void*& entry = singleton::singleton_registry_instance()[key()];
        entry = new (memory.release()) SingletonRecord{object.release(), count.release()};
    }

    TARVO_PER_MODULE static void release_at_exit() { release(); }
};

} // namespace tarvo::core
