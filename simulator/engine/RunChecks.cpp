#include "simulator/engine/RunChecks.hpp"

#include "simulator/support/AreFinite.hpp"
#include "simulator/support/CodePage1252.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace pelsor {

void RequireFiniteSaturation(std::span<const double> saturation)
{
    if (!AreFinite(saturation))
        throw std::runtime_error("A saturação não é finita"_cp1252);
}

void RequireSaturationWithin(std::span<const double> saturation, SaturationRange bounds)
{
    // A solve leaves each node out of balance by a little, and where the water has swept the rock nothing pulls the
    // saturation back. A node that hardly changes doesn't bound the step, and near a producer it can swing past the
    // range. On irregular meshes, ordinary runs have gone 1.4e-4 beyond it, and a run whose solves are held above the
    // tolerance by rounding, 9.8e-3.
    constexpr double allowance = 2e-2;
    if (saturation.empty())
        return;
    const auto [lowest, highest] = std::ranges::minmax(saturation);
    if (lowest < bounds.minimum - allowance || highest > bounds.maximum + allowance)
        throw std::runtime_error("A saturação saiu do intervalo entre as saturações mínima e máxima"_cp1252);
}

void RequireFiniteVelocity(std::span<const double> velocity)
{
    if (!AreFinite(velocity))
        throw std::runtime_error("A velocidade não é finita"_cp1252);
}

void RequireFinitePressure(std::span<const double> pressure, double residualNorm)
{
    if (!std::isfinite(residualNorm) || !AreFinite(pressure))
        throw std::runtime_error("A pressão não é finita"_cp1252);
}

void RequireFiniteMobility(std::span<const double> mobility)
{
    if (!AreFinite(mobility))
        throw std::runtime_error("A mobilidade não é finita"_cp1252);
}

void RequireSoundFlow(const WellSet& wells, double residualNorm, double inflow)
{
    for (const WellRecord& well : wells.All()) {
        if (!std::isfinite(well.pressure))
            throw std::runtime_error("A pressão de um poço não é finita"_cp1252);
        if (!std::isfinite(well.flowRate))
            throw std::runtime_error("A vazão de um poço não é finita"_cp1252);
    }

    if (!(wells.NetInjectionRate() > 0))
        throw std::runtime_error("Nenhum poço injetor está injetando"_cp1252);

    constexpr double largestImbalance = 1e-3;
    if (residualNorm > largestImbalance * inflow) {
        std::ostringstream reason;
        reason << "A solução da pressão não convergiu: resíduo de "_cp1252 << residualNorm
               << " para uma vazão de injeção de "_cp1252 << inflow;
        throw std::runtime_error(reason.str());
    }

    for (const WellRecord& well : wells.All())
        if (well.flowRate != 0 && !wells.HasPressureSupport(well))
            throw std::runtime_error(
                "Restam poços de vazão prescrita sem nenhum poço de pressão prescrita aberto"_cp1252);
}

} // namespace pelsor
