/*
 * Splits, trims and replaces within strings, changing the caller's string in place.
 */
#include "mardek/StringUtilities.hpp"

namespace mardek {

const std::string Token(std::string& text, char delimiter)
{
    std::string token = text.substr(0, text.find(delimiter));
    // The extra one takes the delimiter: "a,b" gives "a" and leaves "b". Without a delimiter the
    // token is the whole text, and `text` ends up empty.
    text.erase(0, token.size() + 1);
    return token;
}

void LTrim(std::string& text, const std::string& set)
{
    text.erase(0, text.find_first_not_of(set));
}

void RTrim(std::string& text, const std::string& set)
{
    const auto last = text.find_last_not_of(set);
    // No character outside `set` means that all of them go.
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void Trim(std::string& text, const std::string& set)
{
    RTrim(text, set);
    LTrim(text, set);
}

std::uint32_t ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return 0;

    std::string result;
    std::uint32_t count = 0;
    std::size_t done = 0;
    // Matches don't overlap: replacing "aa" by "b" in "aaa" gives "ba" and a count of 1.
    for (auto match = text.find(from); match != std::string::npos; match = text.find(from, done), ++count) {
        result.append(text, done, match - done).append(to);
        done = match + from.size();
    }
    text = std::move(result.append(text, done));
    return count;
}

} // namespace mardek
