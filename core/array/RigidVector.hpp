#pragma once

#include <array>
#include <concepts>
#include <ostream>
#include <type_traits>

namespace tarvo::qel {

/// -value. Integers wrap, so that the most negative one is its own negation.
template <class T>
requires std::is_signed_v<T>
constexpr T negated(T value)
{
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(0 - static_cast<std::make_unsigned_t<T>>(value));
    else
        return -value;
}

/// K components of type T and nothing else: a point, a handle, a shape or an array element.
template <int K, class T>
class RigidVector {
public:
    /// Like a number, it is left unset by `RigidVector v;` and zeroed by `RigidVector v{};`.
    RigidVector() = default;

    template <std::convertible_to<T>... Components>
    requires(sizeof...(Components) == K) constexpr RigidVector(Components... components)
        : m_components{static_cast<T>(components)...}
    {}

    constexpr T& operator[](unsigned index) { return m_components[index]; }
    constexpr const T& operator[](unsigned index) const { return m_components[index]; }

    constexpr auto begin() const { return m_components.begin(); }
    constexpr auto end() const { return m_components.end(); }

    friend constexpr bool operator==(const RigidVector&, const RigidVector&) = default;

    friend constexpr RigidVector operator+(const RigidVector& u, const RigidVector& v)
    {
        return generate([&](unsigned i) { return u[i] + v[i]; });
    }

    friend constexpr RigidVector operator-(const RigidVector& u, const RigidVector& v)
    {
        return generate([&](unsigned i) { return u[i] - v[i]; });
    }

    friend constexpr RigidVector operator/(const RigidVector& v, T divisor)
    {
        return generate([&](unsigned i) { return v[i] / divisor; });
    }

    constexpr RigidVector operator-() const requires std::is_signed_v<T>
    {
        return generate([&](unsigned i) { return negated(m_components[i]); });
    }

private:
    static constexpr RigidVector generate(auto component)
    {
        return [&]<unsigned... I>(std::integer_sequence<unsigned, I...>)
        {
            return RigidVector(component(I)...);
        }
        (std::make_integer_sequence<unsigned, K>());
    }

    std::array<T, K> m_components;
};

template <int K, class T>
constexpr RigidVector<K, T> negated(const RigidVector<K, T>& v)
{
    return -v;
}

template <class T>
constexpr RigidVector<3, T> cross(const RigidVector<3, T>& u, const RigidVector<3, T>& v)
{
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

template <class T>
constexpr T dot(const RigidVector<3, T>& u, const RigidVector<3, T>& v)
{
    return (u[2] * v[2] + u[1] * v[1]) + u[0] * v[0];
}

/// Writes a handle or a shape as "[3, 1]", in decimal whatever the stream's flags.
template <int K, std::unsigned_integral T>
std::ostream& operator<<(std::ostream& stream, const RigidVector<K, T>& v)
{
    for (int i = 0; i < K; ++i)
        stream << (i == 0 ? "[" : ", ") << std::to_string(v[i]);
    return stream << ']';
}

} // namespace tarvo::qel
