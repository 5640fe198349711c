#pragma once

#include "core/array/IArrayImplType.hpp"
#include "vtk/VtkArrayImplBase.hpp"

#include <vtkNew.h>

namespace tarvo::vtk {

/// The scalar that arrays see in a VTK array of class `X`. Plain `char` is not one of the core's scalars.
template <class X>
using ScalarOf = std::conditional_t<std::is_same_v<typename X::ValueType, char>, signed char, typename X::ValueType>;

/// Storage in a new VTK array of class `X` with `K` components to a tuple.
template <class X, int K>
class VtkArrayImpl : public core::IArrayImplType<core::Element<K, ScalarOf<X>>, VtkArrayImplBase> {
public:
    explicit VtkArrayImpl(core::handle_t size = 0)
    {
        this->init(vtkNew<X>(), K);
        VtkArrayImplBase::do_resize(size);
    }

    core::IArrayImpl* clone() const override
    {
        auto copy = std::make_unique<VtkArrayImpl>();
        copy->deep_copy(*this);
        return copy.release();
    }
};

} // namespace tarvo::vtk
