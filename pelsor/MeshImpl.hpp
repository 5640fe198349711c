#pragma once

#include "core/geometry/Geometry.hpp"
#include "core/grid_function/ArrayGridFunctionImpl.hpp"
#include "pelsor/Mesh.hpp"

#include <map>
#include <tuple>
#include <utility>

namespace pelsor {

/// A mesh over a plane grid of the core library, which also keeps all that a simulator writes back.
class MeshImpl : public Mesh {
public:
    using Topology = tarvo::core::UnstructuredTopology<2>;
    using Geometry = tarvo::core::UnstructuredGeometry<2, 2>;
    using GridFunctionPointer = boost::shared_ptr<tarvo::core::IGridFunction>;
    using Properties = std::map<Property, GridFunctionPointer>;

    /// Describes the element or node solutions of one name. The first that is added fixes it.
    struct TGridFunctionSolutionInfo {
        tarvo::core::LocationType location{};
        std::string quantity;
        std::string unit;

        bool operator==(const TGridFunctionSolutionInfo&) const = default;
    };

    /// Describes the well solutions of one name. The first that is added fixes it.
    struct TWellSolutionInfo {
        std::string quantity;
        std::string unit;

        bool operator==(const TWellSolutionInfo&) const = default;
    };

    static constexpr std::pair<double, double> noLimits{0, -1};

    /// Shares the grid and replaces all properties; the solutions stay. A property counts as set only if its function
    /// holds an array of doubles.
    void SetGridPart(boost::shared_ptr<Topology> topology, boost::shared_ptr<Geometry> geometry, Properties properties);

    boost::shared_ptr<Topology> GetTopology() const { return m_topology; }
    boost::shared_ptr<Geometry> GetGeometry() const { return m_geometry; }

    unsigned int GetNumberOfElements() const override;
    bool GetElement(unsigned int index, TElement& element) override;
    unsigned int GetNumberOfNodes() const override;
    bool GetNode(unsigned int index, TNode& node) const override;
    std::vector<double> GetProperty(Property property) const override;

    /// The well ids stay, like the well report times.
    void ClearSolutions() override;

    void AddElementSolution(int timeIndex, const std::string& name, const std::string& quantity,
                            const std::string& unit, const std::vector<double>& values) override;
    void AddNodeSolution(int timeIndex, const std::string& name, const std::string& quantity, const std::string& unit,
                         const std::vector<double>& values) override;
    void AddWellSolution(int timeIndex, int wellId, const std::string& name, const std::string& quantity,
                         const std::string& unit, double value) override;

    /// The stored function itself, so writing to it changes the solution; null when there is none.
    GridFunctionPointer GetElementSolution(int timeIndex, const std::string& name) const;
    GridFunctionPointer GetNodeSolution(int timeIndex, const std::string& name) const;

    /// Returns false, and leaves `value` as it is, when there is none.
    bool GetWellSolution(int timeIndex, int wellId, const std::string& name, double& value) const;

    /// Looks at time index 0 only.
    bool HasWellSolution(int wellId, const std::string& name) const;

    /// The smallest and largest value of the element solution, or else of the node solution: `noLimits` when there is
    /// neither, and (+∞, -∞) for one without values.
    std::pair<double, double> GetLimits(int timeIndex, const std::string& name) const;

    const std::map<std::string, TGridFunctionSolutionInfo>& GetSolutions() const { return m_solutionInfos; }
    const std::map<std::string, TWellSolutionInfo>& GetWellSolutions() const { return m_wellSolutionInfos; }

    /// The wells that ever had a solution, in the order in which they got their first.
    const std::vector<int>& GetWellIDs() const { return m_wellIDs; }

private:
    using Field = tarvo::core::ArrayGridFunction<double>;
    using FieldsByTimeAndName = std::map<std::pair<int, std::string>, boost::shared_ptr<Field>>;

    void AddField(FieldsByTimeAndName& fields, int timeIndex, const std::string& name,
                  const TGridFunctionSolutionInfo& info, const std::vector<double>& values);

    boost::shared_ptr<Topology> m_topology;
    boost::shared_ptr<Geometry> m_geometry;
    Properties m_properties;
    FieldsByTimeAndName m_elementSolutions;
    FieldsByTimeAndName m_nodeSolutions;
    std::map<std::tuple<int, int, std::string>, double> m_wellSolutions; ///< By time index, well id and name.
    std::map<std::string, TGridFunctionSolutionInfo> m_solutionInfos;
    std::map<std::string, TWellSolutionInfo> m_wellSolutionInfos;
    std::vector<int> m_wellIDs;
};

} // namespace pelsor
