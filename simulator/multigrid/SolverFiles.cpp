/*
 * Stores row-to-aggregate maps and the solution as text. Saving and loading derive the file name
 * from the level in the same way, so a map is found again by its level. The number of aggregates
 * is not stored; loading works it out from the indices.
 */
#include "simulator/multigrid/SolverFiles.hpp"

#include "simulator/support/CodePage1252.hpp"
#include "simulator/support/TextFile.hpp"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <set>
#include <stdexcept>

namespace pelsor {

namespace {

std::string CoarseMapName(std::size_t level)
{
    return "Coarse" + std::to_string(level) + ".txt";
}

template <class Value>
void WriteValueFile(const std::vector<Value>& values, const std::string& name)
{
    TextFile file("", name);
    file << std::setprecision(16) << values.size() << '\n';
    for (const Value value : values)
        file << value << '\n';
    file.Flush();
}

/// Empty unless the file holds `count` indices.
std::vector<Index> ReadIndexFile(const std::string& name, Index count)
{
    std::ifstream file(name);
    if (!file)
        throw std::runtime_error("Não foi possível ler o arquivo "_cp1252 + name);
    Index storedCount = 0;
    file >> storedCount;
    std::vector<Index> indices(count);
    for (Index& index : indices)
        file >> index;
    // A failed read leaves the stream false, so a file that is too short is refused like one with
    // another count.
    return file && storedCount == count ? indices : std::vector<Index>();
}

} // namespace

void SaveCoarseMap(const AggregateMap& map, std::size_t level)
{
    std::cout << "Salvando o coarse do nivel " << level << " em arquivo!" << std::endl;
    WriteValueFile(map.ofRow, CoarseMapName(level));
}

AggregateMap LoadCoarseMap(Index rowCount, std::size_t level)
{
    std::cout << "Lendo o coarse do nível "_cp1252 << level << " do arquivo!" << std::endl;
    const std::vector<Index> ofRow = ReadIndexFile(CoarseMapName(level), rowCount);
    const std::set<Index> aggregates(ofRow.begin(), ofRow.end());
    // The set is sorted and free of duplicates, so its n indices run from 0 without a gap just
    // when the largest is n - 1: {0, 1, 3} has 3 members but ends in 3. The test for emptiness
    // comes first because `rbegin` needs an element.
    if (aggregates.empty() || *aggregates.rbegin() != aggregates.size() - 1)
        throw std::runtime_error("O arquivo " + CoarseMapName(level) + " não corresponde ao seu nível"_cp1252);
    return {ofRow, static_cast<Index>(aggregates.size())};
}

void WriteSolution(const std::vector<double>& x)
{
    WriteValueFile(x, "solution.txt");
}

} // namespace pelsor
