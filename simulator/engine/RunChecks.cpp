#include "simulator/engine/RunChecks.hpp"

#include "simulator/support/AreFinite.hpp"
#include "simulator/support/CodePage1252.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace pelsor {

void RequireFiniteSaturation(std::span<const double> saturation)
{
    if (!AreFinite(saturation))
        throw std::runtime_error("A saturação não é finita"_cp1252);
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
