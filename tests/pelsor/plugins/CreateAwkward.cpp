#include "pelsor/Simulator.hpp"
#include "tests/pelsor/plugins/PlugInError.hpp"

#include <cmath>
#include <numeric>

namespace {

/// Reports every byte and all kinds of progress, and throws from its check.
class AwkwardSimulator final : public pelsor::Simulator {
public:
    bool Execute() override
    {
        std::string everyByte(256, 0);
        std::iota(everyByte.begin(), everyByte.end(), 0);
        for (const float progress : {0.5F, 99.9F, 100.0F, INFINITY, NAN})
            NotifyStatus(everyByte, progress);
        return true;
    }

    bool CheckSetup(std::string&) override { throw PlugInError("Press\xE3o"); }
};

} // namespace

pelsor::Simulator* CreateSimulator()
{
    return new AwkwardSimulator;
}
