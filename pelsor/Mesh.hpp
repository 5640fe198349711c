#pragma once

#include <string>
#include <vector>

namespace pelsor {

/// The triangle mesh of a reservoir: a simulator reads its shape and rock from it, and writes its results into it.
/// Plug-ins are built apart from the front end, so the order of the members and virtual functions must not change.
class Mesh {
public:
    /// The maps with one value for each element. Permeabilities are in m².
    enum Property : int {
        pPorosity = 0,
        pPermeabilityXX = 1,
        pPermeabilityXY = 2,
        pPermeabilityYY = 3,
        pInitialWaterSaturation = 4,
    };

    /// The nodes of a triangle, counted from 0.
    struct TElement {
        unsigned int node1 = 0;
        unsigned int node2 = 0;
        unsigned int node3 = 0;
    };

    /// A position in metres.
    struct TNode {
        double x = 0;
        double y = 0;
    };

    virtual ~Mesh() = default;

    virtual unsigned int GetNumberOfElements() const = 0;

    /// Returns false, and leaves `element` as it is, when there is no such triangle.
    virtual bool GetElement(unsigned int index, TElement& element) = 0;

    virtual unsigned int GetNumberOfNodes() const = 0;

    /// Returns false, and leaves `node` as it is, when there is no such node.
    virtual bool GetNode(unsigned int index, TNode& node) const = 0;

    /// Empty for a property that was never set.
    virtual std::vector<double> GetProperty(Property property) const = 0;

    /// Removes every solution and the report times. The well report times stay.
    virtual void ClearSolutions() = 0;

    /// Returns the time index for the element and node solutions of this report.
    virtual int AddReportTime(double time) { return Append(m_reportTimes, time); }
    virtual const std::vector<double>& GetReportTimes() const { return m_reportTimes; }

    /// Returns the time index for the well solutions of this report.
    virtual int AddWellReportTime(double time) { return Append(m_wellReportTimes, time); }
    virtual const std::vector<double>& GetWellReportTimes() const { return m_wellReportTimes; }

    /// The three adders copy their arguments. Their texts are in code page 1252.
    virtual void AddElementSolution(int timeIndex, const std::string& name, const std::string& quantity,
                                    const std::string& unit, const std::vector<double>& values) = 0;
    virtual void AddNodeSolution(int timeIndex, const std::string& name, const std::string& quantity,
                                 const std::string& unit, const std::vector<double>& values) = 0;
    virtual void AddWellSolution(int timeIndex, int wellId, const std::string& name, const std::string& quantity,
                                 const std::string& unit, double value) = 0;

protected:
    std::vector<double> m_reportTimes;
    std::vector<double> m_wellReportTimes;

private:
    static int Append(std::vector<double>& times, double time)
    {
        times.push_back(time);
        return static_cast<int>(times.size()) - 1;
    }
};

} // namespace pelsor
