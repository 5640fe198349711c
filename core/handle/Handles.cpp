/*
 * Prints handle kinds and sets of them, checks a handle's kind before it is read, and counts the
 * elements of a shape. The set printer and the message of a failed check both rely on the printer
 * for a single kind.
 */
#include "core/handle/AcceptableHandles.hpp"
#include "core/handle/AnyHandle.hpp"
#include "mardek/Check.hpp"

#include <utility>

namespace tarvo::core {

std::ostream& operator<<(std::ostream& stream, HandleType type)
{
    // The enumerators count from 0 but the names from 1, so `htHandle3`, which is 2, prints as
    // "Handle3".
    return stream << "Handle" << std::to_string(type + 1);
}

std::ostream& operator<<(std::ostream& stream, AcceptableHandles handles)
{
    if (handles == AcceptableHandles())
        return stream << "none";

    // Empty for the first name; the exchange then leaves ", " for those that follow.
    const char* separator = "";
    for (const HandleType type : {htHandle1, htHandle2, htHandle3, htHandle4})
        if (handles.contains(type))
            stream << std::exchange(separator, ", ") << type;
    return stream;
}

void AnyHandle::check_type(HandleType m_HandleType, HandleType wanted)
{
    const auto message = [&] {
        std::ostringstream text;
        text << "\nGetting the wrong type: data has type '" << m_HandleType << "', but trying to get with type '"
             << wanted << "'.";
        return text.str();
    };
    switch (wanted) {
    case htHandle1: return MARDEK_PRECONDITION((m_HandleType) == (htHandle1), message());
    case htHandle2: return MARDEK_PRECONDITION((m_HandleType) == (htHandle2), message());
    case htHandle3: return MARDEK_PRECONDITION((m_HandleType) == (htHandle3), message());
    case htHandle4: return MARDEK_PRECONDITION((m_HandleType) == (htHandle4), message());
    }
}

handle_t number_of_elements(const AnyHandle& shape)
{
    return shape.visit([]<class H>(const H& extents) -> handle_t {
        if constexpr (std::same_as<H, Handle1>) {
            return extents;
        } else {
            // Wide enough for the largest shape of each kind (two 32-bit or four 16-bit extents),
            // so the product cannot wrap before the test below. For example, 65536 by 65536 gives
            // 4294967296, one more than a 32-bit count holds, and is refused. A zero extent gives
            // 0.
            std::uint64_t product = 1;
            for (const auto extent : extents)
                product *= extent;
            MARDEK_PRECONDITION(product <= std::numeric_limits<handle_t>::max(),
                                "The shape " << extents << " has too many elements for a 32-bit count.");
            return static_cast<handle_t>(product);
        }
    });
}

} // namespace tarvo::core
