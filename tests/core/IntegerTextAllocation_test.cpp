// StrToInt runs for every row on every keystroke; reading a valid text must not allocate.
// This program counts the allocations of the whole process through a replaced operator new.

#include "core/Exception.h"
#include "core/IntegerText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace {
std::size_t Allocations = 0;
}

void *operator new(std::size_t size)
{
    ++Allocations;
    if (void *p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

TEST(StrToIntAllocation, ValidTextsAllocateNothing)
{
    const std::string longText = std::string(1000, ' ') + "-" + std::string(1000, '0') + "42";
    for (const std::string_view text : {"5"sv, "-7"sv, "$10"sv, " 12"sv, "2147483647"sv,
                                        "-$80000000"sv, std::string_view(longText)}) {
        const std::size_t before = Allocations;
        const volatile std::int32_t value = core::StrToInt(text);
        static_cast<void>(value);
        EXPECT_EQ(Allocations, before) << '"' << text << '"';
    }
}

TEST(StrToIntAllocation, TheErrorPathBuildsItsMessage)
{
    const std::size_t before = Allocations;
    EXPECT_THROW(core::StrToInt("a text long enough to leave the small-string buffer"),
                 core::EConvertError);
    EXPECT_GT(Allocations, before);
}

} // namespace
