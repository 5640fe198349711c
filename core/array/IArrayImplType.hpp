#pragma once

#include "core/array/Array.hpp"

namespace tarvo::core {

/// All that a storage does by its element type `T` alone. `Base` is `IArrayImpl` or derives from it.
template <class T, class Base>
class IArrayImplType : public Base {
public:
    unsigned element_size() const override { return sizeof(T); }
    handle_t max_size() const override { return max_bytes / sizeof(T); }

    IArray* create_array() override
    {
        AnyHandle shape;
        this->do_get_data(shape);
        const boost::shared_ptr<IArrayImpl> self = this->shared_from_this();
        switch (shape.type()) {
        case htHandle1: return new Array<T, 1>(self);
        case htHandle2: return new Array<T, 2>(self, shape.get<Handle2>()[0]);
        default: return new Array<T, 3>(self, {shape.get<Handle3>()[0], shape.get<Handle3>()[1]});
        }
    }

private:
    static constexpr handle_t max_bytes = std::numeric_limits<handle_t>::max() - 256;
};

} // namespace tarvo::core
