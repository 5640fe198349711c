#pragma once

#include "core/ITarvObject.hpp"
#include "core/array/Array.hpp"
#include "core/grid_function/ScalarValue.hpp"
#include "core/grid_function/ShapedValue.hpp"
#include "core/handle/GenAcceptableHandlesTrait.hpp"
#include "core/topology/LocationType.hpp"

namespace tarvo::core {

class ITopology;

/// A field over a topology: one value for each vertex, cell or face. It can be asked with a handle of any kind, and
/// refuses the kinds outside `accepted_handles` and elements out of range.
class IGridFunction : public ITarvObject, public GenAcceptableHandlesTrait<Handle1, Handle2, Handle3, Handle4> {
public:
    /// New functions of this class, without a name, which the caller owns: one without data, one that shares this
    /// function's data, and one with its own copy.
    [[nodiscard]] IGridFunction* create_empty() const { return do_create_empty(); }
    [[nodiscard]] IGridFunction* clone() const { return do_clone(); }
    [[nodiscard]] IGridFunction* clone_unique() const { return do_clone_unique(); }

    LocationType location() const { return m_location; }
    bool change_location(LocationType location) { return do_change_location(location); }

    ScalarType scalar_type() const { return do_get_scalar_type(); }
    ValueShape value_shape() const { return do_get_value_shape(); }
    AcceptableHandles accepted_handles() const { return do_get_accepted_handles(); }

    /// `Inf<handle_t>()` when the function is defined for any number of elements.
    handle_t number_of_elements() const { return do_get_number_of_elements(); }

    ShapedValue get_shaped_value(const AnyHandle& handle) const { return do_get_shaped_value(handle); }

    /// These refuse values that are vectors. Conversion to an integer is toward zero, and refuses what does not fit.
    ScalarValue get_scalar(const AnyHandle& handle) const { return do_get_scalar(handle); }
    bool get_as_bool(const AnyHandle& handle) const { return do_get_as_bool(handle); }
    double get_as_float64(const AnyHandle& handle) const { return do_get_as_float64(handle); }
    std::int32_t get_as_int32(const AnyHandle& handle) const { return do_get_as_int32(handle); }
    void set_as_float64(const AnyHandle& handle, double value) { do_set_as_float64(handle, value); }

    bool holds_array() const { return do_holds_array(); }

    /// A new array on the storage of the values. Refuses unless `holds_array`.
    boost::shared_ptr<IArray> get_array() const { return do_get_array(); }

    /// Gives the function its own copy of data that it shares.
    void make_unique() { do_make_unique(); }

    /// Called before all values are read at once.
    bool refresh() const { return do_refresh(); }

    /// The topology's `create_array` of this function.
    boost::shared_ptr<IArray> create_array(boost::shared_ptr<ITopology> topology,
                                           const IArrayImplFactory& factory) const
    {
        return do_create_array(std::move(topology), factory);
    }

    /// The topology's `create_histogram` of this function.
    Array<double, 1> create_histogram(const ITopology& topology, double min, double max, int bins,
                                      const IGridFunction& weight, const IArrayImplFactory& factory,
                                      bool include_max) const
    {
        return do_create_histogram(topology, min, max, bins, weight, factory, include_max);
    }

    using ITarvObject::print;
    void print(std::ostream& stream, std::string indent, std::string title) const override;

protected:
    virtual IGridFunction* do_create_empty() const = 0;
    virtual IGridFunction* do_clone() const = 0;
    virtual IGridFunction* do_clone_unique() const = 0;
    virtual bool do_change_location(LocationType location);
    virtual ScalarValue do_get_scalar(const AnyHandle& handle) const = 0;
    virtual ShapedValue do_get_shaped_value(const AnyHandle& handle) const = 0;
    virtual ScalarType do_get_scalar_type() const = 0;
    virtual ValueShape do_get_value_shape() const = 0;
    virtual AcceptableHandles do_get_accepted_handles() const = 0;
    virtual handle_t do_get_number_of_elements() const = 0;
    virtual bool do_holds_array() const = 0;
    virtual boost::shared_ptr<IArray> do_get_array() const = 0;
    virtual boost::shared_ptr<IArray> do_create_array(boost::shared_ptr<ITopology> topology,
                                                      const IArrayImplFactory& factory) const = 0;
    virtual void do_make_unique() = 0;
    virtual bool do_refresh() const = 0;
    virtual bool do_get_as_bool(const AnyHandle& handle) const = 0;
    virtual double do_get_as_float64(const AnyHandle& handle) const = 0;
    virtual std::int32_t do_get_as_int32(const AnyHandle& handle) const = 0;
    virtual void do_set_as_float64(const AnyHandle& handle, double value) = 0;
    virtual Array<double, 1> do_create_histogram(const ITopology& topology, double min, double max, int bins,
                                                 const IGridFunction& weight, const IArrayImplFactory& factory,
                                                 bool include_max) const = 0;

    /// The message with which a handle of a kind that is not accepted is refused.
    std::string wrong_handle_message(const AnyHandle& handle) const;

    LocationType m_location = onCell;
};

} // namespace tarvo::core
