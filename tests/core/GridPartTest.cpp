/*
 * Checks the list of grid functions that a grid part keeps, and the topology and geometry it is
 * given. Functions are added, looked up and removed by name or by pointer, while the tests watch
 * the list through the pointer that grid_functions() returns. The last test goes through the
 * dimension-independent interface, where a wrong dimension shows up only at run time.
 */
#include "core/grid_part/GridPart.hpp"
#include "tests/Failures.hpp"
#include "tests/core/Grids.hpp"

using namespace tarvo::core;
using testing::ElementsAre;

namespace {

// The function has no values, because these tests look at its name and identity alone.
boost::shared_ptr<IGridFunction> named(const std::string& name)
{
    const auto function = function_of<double>(onCell, {});
    function->set_name(name);
    return function;
}

} // namespace

TEST(GridPart, TakesTheFirstMatchAndSkipsEmptyEntries)
{
    GenericGridPart part;
    part.set_name("part");
    const boost::shared_ptr<IGridFunction> none, a1 = named("a"), a2 = named("a"), b = named("b");
    // The list starts as none, b, a1, a2, b. Each removal takes the first match: "a" removes a1, b
    // removes the front b, and none removes the null entry, which leaves a2, b. The lookup by name
    // has to step over the leading null entry.
    for (const auto& function : {none, b, a1, a2, b})
        part.add_grid_function(function);

    EXPECT_EQ(part.create_grid_function("a"), a1);
    part.remove_grid_function("a");
    part.remove_grid_function(b);
    part.remove_grid_function(none);
    EXPECT_THAT(*part.grid_functions(), ElementsAre(a2, b));

    EXPECT_REFUSED(part.grid_function("A"), "0\nThis GridPart does not have a GridFunction named \"A\".");
    EXPECT_REFUSED(
        part.remove_grid_function("c"),
        "pos != m_functions->end()\nTrying to remove an unexistent grid function (c) in this grid part (part).");
    // Removal by pointer compares identity: a2 is also called "a" but does not stand in for a1.
    // For a null pointer the message shows an empty name.
    EXPECT_REFUSED(part.remove_grid_function(a1), "grid function (a) in");
    EXPECT_REFUSED(part.remove_grid_function(none), "grid function () in");
}

TEST(GridPart, SharesItsList)
{
    auto part = std::make_unique<GenericGridPart>();
    // This pointer keeps the list alive and sees later changes, so clearing empties the list
    // itself and does not swap in a new one.
    const auto list = part->grid_functions();
    part->add_grid_function(named("a"));
    part->clear_grid_functions("");
    EXPECT_TRUE(list->empty());

    part->add_grid_function(named("a"));
    // Destroying the part lets go of its functions but not of the entries: whoever still holds the
    // list finds a null pointer in place of "a".
    part.reset();
    EXPECT_THAT(*list, ElementsAre(nullptr));
}

TEST(GridPart, AFunctionMayChangeTheListAsItGoes)
{
    GenericGridPart part;
    const auto added = named("added");
    // Each entry has a custom deleter that adds to the same list once the last reference goes,
    // here during the clear. Both additions must survive, so the clear may not release functions
    // while it is still walking or emptying the list.
    for (int i = 0; i < 2; ++i)
        part.add_grid_function({added.get(), [&](IGridFunction*) { part.add_grid_function(added); }});
    part.clear_grid_functions("");
    EXPECT_THAT(*part.grid_functions(), ElementsAre(added, added));
}

TEST(GridPart, RefusesPiecesOfAnotherDimensionAndKeepsItsOwn)
{
    UnstructuredGridPart<3> part;
    IGenericGridPart& generic = part;
    const auto geometry = brick();
    generic.set_topology(geometry->topology());
    generic.set_geometry(geometry);

    const auto surface = geometry_of<2>({}, {});
    // A refused setter must leave the earlier topology and geometry in place, which the
    // comparisons further down confirm. The create functions return the very objects that were
    // set, not copies.
    EXPECT_REFUSED(generic.set_topology(surface->topology()), "Real type: \"tarvo::core::UnstructuredTopology<2>\".");
    EXPECT_REFUSED(generic.set_geometry(surface), "core/grid_part/GridPart.hpp:");
    EXPECT_EQ(part.topology(), geometry->topology());
    EXPECT_EQ(generic.create_topology(), geometry->topology());
    EXPECT_EQ(generic.create_geometry(), geometry);
    EXPECT_FAILURE(IAvailabilityException, generic.set_input(geometry), " is not available for tarvo::core::GridPart<");
}
