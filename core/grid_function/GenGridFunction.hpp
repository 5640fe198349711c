#pragma once

#include "core/grid_function/ITypeGridFunction.hpp"
#include "core/topology/ITopology.hpp"

namespace tarvo::core {

/// A grid function, or an implementation of one, that keeps its values in an array.
template <class T>
concept ArrayBacked = requires(const T& holder)
{
    holder.array();
};

/// Generates the reading side of a grid function's `Interface` from the little that `Impl` has to offer:
///
/// - `value_type`, and a `GenAcceptableHandlesTrait` as its base;
/// - `get(handle)` for each accepted kind of handle, and `size()`;
/// - `share()`, another `Impl` on the same data;
/// - `array()`, if it keeps its values in one.
template <class Mapper, class Interface, class Impl>
class GridFunctionCommon : public Interface {
public:
    using value_type = typename Impl::value_type;

    template <class H>
    using accepts = typename Impl::template accepts<H>;

    explicit GridFunctionCommon(LocationType location = onCell, Impl impl = {}) : m_impl(std::move(impl))
    {
        this->m_location = location;
    }

    const auto& array() const requires ArrayBacked<Impl> { return m_impl.array(); }

protected:
    value_type do_get(const AnyHandle& any_handle) const final
    {
        return any_handle.visit([this]<class H>(const H& handle) -> value_type {
            if constexpr (accepts<H>::value)
                return m_impl.get(handle);
            else
                check_handle_type(handle);
        });
    }

    bool do_get_as_bool(const AnyHandle& handle) const final { return get_as<bool>(handle); }
    double do_get_as_float64(const AnyHandle& handle) const final { return get_as<double>(handle); }
    std::int32_t do_get_as_int32(const AnyHandle& handle) const final { return get_as<std::int32_t>(handle); }

    void do_set_as_float64(const AnyHandle&, double) override
    {
        MARDEK_PRECONDITION(0, "Can't set values on this grid function, because is not Writable!");
    }

    AcceptableHandles do_get_accepted_handles() const final { return Impl::acceptable_handles(); }
    handle_t do_get_number_of_elements() const final { return m_impl.size(); }
    bool do_refresh() const override { return false; }

    bool do_holds_array() const final { return ArrayBacked<Impl>; }

    boost::shared_ptr<IArray> do_get_array() const final
    {
        if constexpr (ArrayBacked<Impl>)
            return boost::make_shared<Array<value_type, 1>>(m_impl.array());
        else
            MARDEK_PRECONDITION(0, "Can't get array: this Grid Function does not hold an array.");
    }

    void do_make_unique() final
    {
        if constexpr (ArrayBacked<Impl>)
            if (m_impl.array().internal_implementation())
                m_impl.array().unshare();
    }

    boost::shared_ptr<IArray> do_create_array(boost::shared_ptr<ITopology> topology,
                                              const IArrayImplFactory& factory) const final
    {
        MARDEK_PRECONDITION(topology, "Creating an array needs a topology.");
        return topology->create_array(*this, factory);
    }

    Array<double, 1> do_create_histogram(const ITopology& topology, double min, double max, int bins,
                                         const IGridFunction& weight, const IArrayImplFactory& factory,
                                         bool include_max) const final
    {
        return topology.create_histogram(*this, min, max, bins, weight, factory, include_max);
    }

    Impl m_impl;
    Mapper m_mapper;

private:
    /// Reached only with a kind of handle that is not accepted.
    template <class HandleType_>
    [[noreturn]] void check_handle_type(const HandleType_& handle) const
    {
        MARDEK_PRECONDITION(accepts<HandleType_>::value, this->wrong_handle_message(handle));
    }

    template <class Target>
    Target get_as([[maybe_unused]] const AnyHandle& handle) const
    {
        if constexpr (is_scalar_type<value_type>::value)
            return refusing_cast<Target>(static_cast<double>(do_get(handle)));
        else
            MARDEK_PRECONDITION(0, "Actual value_type (" << name_of(typeid(value_type)) << ") is not convertible to "
                                                         << scalar_type_name(scalar_type_of<Target>) << '.');
    }
};

} // namespace tarvo::core
