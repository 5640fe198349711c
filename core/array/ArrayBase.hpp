#pragma once

#include "core/array/IArray.hpp"
#include "core/pattern/IObserver.hpp"

namespace tarvo::core {

/// All that an array does without knowing its element type: it shares a storage, caches that storage's buffer and
/// size, and refreshes them when the storage announces a resize.
class ArrayBase : public IArray, public IObserver {
public:
    ArrayBase(const ArrayBase&) = delete;
    ArrayBase& operator=(const ArrayBase&) = delete;
    ~ArrayBase() override;

    unsigned dimension() const override { return 1; }
    handle_t size() const final { return m_Size; }
    AnyHandle shape() const override { return m_Size; }

    void* data() final { return m_Data; }
    const void* data() const final { return m_Data; }

    /// Resizes the storage, and with it every array that shares it. Without a storage the size is only recorded.
    void resize(handle_t new_size);

    bool is_different(const IArray& other) const final { return !is_equal(other); }
    void fix_shape() final { m_IsFixedShape = true; }

    void set_implementation(boost::shared_ptr<IArrayImpl> storage) override;
    void reset() override;
    void unshare() final;

    boost::shared_ptr<IArrayImpl> implementation() const final { return m_Impl; }
    const IArrayImpl* internal_implementation() const { return m_Impl.get(); }
    long implementation_use_count() const final { return m_Impl.use_count(); }
    bool is_implementation_unique() const final { return m_Impl.use_count() == 1; }
    const IArrayImplFactory& factory() const final;

    void update() override;

protected:
    ArrayBase() = default;

    /// Shares a new storage of `p_InitialSize` elements of the array's own type.
    void reset_from(const IArrayImplFactory& factory, handle_t p_InitialSize);

    bool has_same_bytes(const ArrayBase& other, std::size_t element_size) const;

    /// Refuses an array that has a size but no storage.
    void check_elements() const
    {
        if (!m_Data && m_Size != 0)
            storage();
    }

private:
    /// Refuses when there is none.
    IArrayImpl& storage() const;
    void release_implementation();

    void* m_Data = nullptr;
    handle_t m_Size = 0;
    boost::shared_ptr<IArrayImpl> m_Impl;
    bool m_IsFixedShape = false;
};

} // namespace tarvo::core
