#pragma once

#include "core/geometry/IDimGeometry.hpp"

namespace tarvo::core {

/// A geometry that knows the class of its topology, which it shares for its whole life.
template <class T, class Topology, int N>
class ITypeGeometry : public IDimGeometry<T, N> {
public:
    const boost::shared_ptr<Topology>& topology() const { return m_topology; }

protected:
    explicit ITypeGeometry(boost::shared_ptr<Topology> topology) : m_topology(std::move(topology))
    {
        MARDEK_PRECONDITION(m_topology, "A geometry needs a topology.");
    }

    boost::shared_ptr<ITopology> do_get_topology() const final { return m_topology; }

private:
    boost::shared_ptr<Topology> m_topology;
};

} // namespace tarvo::core
