#pragma once

#include "core/array/IArrayImplType.hpp"
#include "core/array/VectorArrayImplFactory.hpp"

#include <vector>

namespace tarvo::core {

/// Storage in a growable vector. New elements are zero.
template <class E>
class VectorArrayImpl : public IArrayImplType<E, IArrayImpl> {
public:
    explicit VectorArrayImpl(handle_t size = 0) : m_elements(size) {}

    IArrayImpl* clone() const override { return new VectorArrayImpl(*this); }
    const IArrayImplFactory& factory() const override { return *vector_array_impl_factory; }

protected:
    void* do_get_data(AnyHandle& shape) override
    {
        shape = static_cast<Handle1>(m_elements.size());
        return m_elements.empty() ? nullptr : m_elements.data();
    }

    void do_resize(handle_t size) override { m_elements.resize(size); }

private:
    // A vector of bool packs bits, and has no buffer to hand out.
    std::vector<std::conditional_t<std::is_same_v<E, bool>, unsigned char, E>> m_elements;
};

} // namespace tarvo::core
