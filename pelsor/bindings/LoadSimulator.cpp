#include "pelsor/bindings/LoadSimulator.hpp"

#include "pelsor/bindings/SimulatorDeleter.hpp"

#include <cxxabi.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace pelsor::bindings {

namespace {

using Library = std::unique_ptr<void, int (*)(void*)>;

/// To dlopen an empty path names the running program, and a pipe keeps it waiting. A bare name is searched for.
bool MayBeLibrary(const std::filesystem::path& path)
{
    std::error_code ignored;
    return path.has_parent_path() ? is_regular_file(path, ignored) : !path.empty();
}

Library Open(const std::string& path)
{
    Library library(MayBeLibrary(path) ? dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr, &dlclose);
    if (!library)
        throw std::runtime_error("Error opening library: " + path);
    return library;
}

template <class Function>
Function* Find(const Library& library, const std::string& name)
{
    void* address = dlsym(library.get(), name.c_str());
    if (!address)
        throw std::runtime_error("Library does not have " + name + " function");
    return reinterpret_cast<Function*>(address);
}

/// An exception of the plug-in is replaced, because its code is unloaded before the caller could catch it.
Simulator* Create(decltype(&CreateSimulator) create)
{
    try {
        return create();
    } catch (const abi::__forced_unwind&) {
        throw; // ends the thread
    } catch (const std::exception& failure) {
        throw std::runtime_error(failure.what());
    } catch (...) {
        throw std::runtime_error("CreateSimulator threw an unknown exception");
    }
}

} // namespace

boost::shared_ptr<Simulator> LoadSimulator(std::string path)
{
    Library library = Open(path);
    const auto create = Find<decltype(CreateSimulator)>(library, "CreateSimulator");
    const auto destroy = Find<decltype(DestroySimulator)>(library, "DestroySimulator");
    Simulator* simulator = Create(create);
    return {simulator, SimulatorDeleter{library.release(), destroy}};
}

} // namespace pelsor::bindings
