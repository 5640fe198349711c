/*
 * Checks the arithmetic and comparison of array elements at the edges of their types: wrapping,
 * clamping, NaN and negative zero. The helpers build an array, change it in place and return its
 * values.
 */
#include "tests/Failures.hpp"
#include "tests/core/Arrays.hpp"

#include <climits>

using namespace tarvo::core;
using tarvo::qel::RigidVector;
using testing::ElementsAre;

namespace {

template <class T>
std::vector<T> negated(const std::vector<T>& values)
{
    auto array = array_of(values);
    array.negate();
    return values_of(array);
}

template <class T>
std::vector<T> scaled(const std::vector<T>& values, double factor)
{
    auto array = array_of(values);
    array.scale(factor);
    return values_of(array);
}

} // namespace

TEST(ArrayValues, NegationWrapsAndFlipsTheSignOfZero)
{
    using Bytes = RigidVector<3, signed char>;
    // INT_MIN has no positive counterpart, so it wraps to itself, as -128 does in each component
    // below.
    EXPECT_THAT(negated<int>({INT_MIN, 0, 7}), ElementsAre(INT_MIN, 0, -7));
    EXPECT_THAT(negated<long long>({LLONG_MIN, LLONG_MAX}), ElementsAre(LLONG_MIN, -LLONG_MAX));
    EXPECT_THAT(negated<Bytes>({{-128, 0, 5}}), ElementsAre(Bytes(-128, 0, -5)));
    // The sign bit is tested because -0.0 compares equal to 0.0.
    EXPECT_TRUE(std::signbit(negated<double>({0.0})[0]));

    const char* refusal =
        "is_not_unsigned<T_>::value\nError: trying to negate an unsigned array or an array that is not scalar.";
    // The array is empty, so the refusal depends on the type and not on any value.
    EXPECT_REFUSED(negated<unsigned>({}), refusal);
    EXPECT_REFUSED((negated<RigidVector<4, bool>>({})), refusal);
}

TEST(ArrayValues, ScalingTruncatesAndStaysInRange)
{
    // 1.5, -1.5 and 3.5 are cut towards zero.
    EXPECT_THAT(scaled<int>({3, -3, 7}, 0.5), ElementsAre(1, -1, 3));
    EXPECT_THAT(scaled<int>({INT_MAX, INT_MIN}, 1), ElementsAre(INT_MAX, INT_MIN));
    EXPECT_THAT(scaled<long long>({LLONG_MAX, LLONG_MIN}, -2), ElementsAre(LLONG_MIN, LLONG_MAX));
    // As a double this value rounds up to 2^64, which is out of range, so the result is clamped
    // back to the maximum.
    EXPECT_THAT(scaled<unsigned long long>({ULLONG_MAX}, 1), ElementsAre(ULLONG_MAX));
    // 250 * 1.1 is 275, which is clamped to 255.
    EXPECT_THAT(scaled<unsigned char>({200, 250}, 1.1), ElementsAre(220, 255));
    EXPECT_THAT(scaled<unsigned>({1}, -5), ElementsAre(0));
    EXPECT_THAT(scaled<short>({1}, NAN), ElementsAre(0));
    EXPECT_EQ(scaled<bool>({true, false}, 0.25), (std::vector{true, false}));
    // NaN times 0 is NaN, which is not zero and so becomes true.
    EXPECT_EQ(scaled<bool>({true, false}, NAN), (std::vector{true, true}));
    EXPECT_REFUSED((scaled<RigidVector<2, double>>({}, 1)),
                   "is_scalar_type<T_>::value\nError: trying to scale an array that is not scalar.");
}

TEST(ArrayValues, EqualityIsByTypeAndBytesButNotShape)
{
    const auto array = array_of<double>({0.0, NAN});
    // Equal bytes make NaN equal to itself, and 2 by 1 equal to a plain 2. By the same rule -0.0
    // differs from 0.0.
    EXPECT_TRUE(array.is_equal(Array<double, 2>(array_of<double>({0.0, NAN}).implementation(), 2)));
    EXPECT_TRUE(array.is_different(array_of<double>({-0.0, NAN})));
    EXPECT_TRUE(array.is_different(array_of<double>({0.0})));
    EXPECT_TRUE(array.is_different(Array<long long, 1>(array.implementation())));

    using Odd = RigidVector<3, signed char>;
    EXPECT_TRUE(array_of<Odd>({{1, 2, 3}, {4, 5, 6}}) != array_of<Odd>({{1, 2, 3}, {4, 5, 7}}));
}
