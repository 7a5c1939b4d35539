#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Decimal text: a leading "-" for negative values, no "+", no leading zeros, no grouping.
std::string IntToStr(std::int64_t value);

// Reads a signed 32-bit integer: leading spaces skipped, one optional sign, then either
// decimal digits or a hexadecimal number after "$", "x", "X", "0x" or "0X"; nothing may
// follow. Throws EConvertError "'<text>' is not a valid integer value" otherwise.
std::int32_t StrToInt(std::string_view text);

} // namespace core
