// libFuzzer target: every input is an integer text that core::StrToInt and the model must read
// alike. Any other exception than the conversion error escapes and fails the run as well.

#include "StrToIntModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string mismatch = model::CompareWithCore(text);
    if (!mismatch.empty()) {
        std::fprintf(stderr, "StrToInt mismatch on %zu bytes: %s\n", size, mismatch.c_str());
        std::abort();
    }
    return 0;
}
