#pragma once

#include <cstdint>
#include <string>

namespace mardek {

/// Removes from `text` all up to and including the first delimiter, and returns what stood before that delimiter.
const std::string Token(std::string& text, char delimiter);

/// Remove the characters that occur in `set` from the front of `text`, from its back, and from both.
void LTrim(std::string& text, const std::string& set);
void RTrim(std::string& text, const std::string& set);
void Trim(std::string& text, const std::string& set);

/// Replaces each `from` by `to` and counts the replacements. Inserted text is not searched again, and an empty `from`
/// matches nothing.
std::uint32_t ReplaceAll(std::string& text, const std::string& from, const std::string& to);

} // namespace mardek
