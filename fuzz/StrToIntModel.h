#pragma once

// A second reading of integer texts, written to be obviously right rather than fast, and the
// comparison of core::StrToInt against it that the fuzz target and the corpus replay share.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// The value of the text, or nothing when the text is not an integer.
std::optional<std::int32_t> StrToInt(std::string_view text);

// The message the conversion error must carry for the text.
std::string NotAnIntegerMessage(std::string_view text);

// Runs core::StrToInt, core::ReadInt on the text widened to UTF-16, and the model on the text;
// empty when they agree (same acceptance, same value, same message), otherwise a description of
// the difference.
std::string CompareWithCore(std::string_view text);

} // namespace model
