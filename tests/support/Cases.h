#pragma once

// Tests run over a table of cases. A case is a struct derived from NamedCase, whose name
// names its instance and is what a failure prints of the case:
//     struct KeyCase : NamedCase { Qt::Key key; ... };
//     using KeyCode = WithCases<Edit, KeyCase>;
//     TEST_P(KeyCode, ...) { const KeyCase &c = GetParam(); ... }
//     INSTANTIATE_TEST_SUITE_P(Edit, KeyCode, testing::Values(KeyCase{"Return", ...}), CaseName());
// A table of texts, or of cases named by one of their texts, is named by those texts spelt out:
//     INSTANTIATE_TEST_SUITE_P(Tabulation, InvalidX, testing::Values("abc", "-"), CaseName());
//     INSTANTIATE_TEST_SUITE_P(Tabulation, ValidX, testing::Values(...), CaseNameFrom(&Square::x));
// Only gtest and the standard library, so that the tests of core can use it too.

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

// Not explicit, so that a case is written as {"Name", ...}, the name initializing this base.
struct NamedCase
{
    NamedCase(const char *caseName) : name(caseName) {}
    NamedCase(std::string caseName) : name(std::move(caseName)) {}

    std::string name;
};

// Found through the base by argument-dependent lookup, and preferred by gtest's printer to its
// byte dump for being the more constrained.
template <std::derived_from<NamedCase> Case> void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// The fixture `Fixture` run once for every case.
template <class Fixture, class Case>
class WithCases : public Fixture, public testing::WithParamInterface<Case>
{
};

// A test name for a text, which may hold any byte: letters, digits and '_' stay, a blank
// becomes '_', a few characters become words and any other byte X and its value in hexadecimal
// ("-$10" is MinusDollar10, " 12" is _12, "\t" is Tab, "\xd9" is XD9), so that different texts
// give different names; gtest refuses a table whose names repeat.
inline std::string CaseNameOf(std::string_view text)
{
    static constexpr std::pair<char, const char *> Words[] = {
        {'\0', "Nul"},  {'\t', "Tab"},      {'\n', "Newline"}, {'\r', "Return"},
        {'-', "Minus"}, {'+', "Plus"},      {'$', "Dollar"},   {'.', "Dot"},
        {',', "Comma"}, {'/', "Slash"},     {'?', "Question"}, {'\'', "Apostrophe"},
        {'"', "Quote"}, {'<', "Less"},      {'>', "Greater"},  {'&', "Ampersand"},
        {':', "Colon"}, {';', "Semicolon"}, {'=', "Equals"},   {'!', "Bang"},
    };
    if (text.empty())
        return "Empty";
    std::string name;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z')) {
            name += character;
        } else if (character == '_' || character == ' ') {
            name += '_';
        } else {
            std::string word = {'X', "0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 0xF]};
            for (const auto &[spelt, spelling] : Words)
                if (spelt == character)
                    word = spelling;
            name += word;
        }
    }
    return name;
}

// Names each instance after its case: the case's name, or the case itself when it is a text.
struct CaseName
{
    template <std::derived_from<NamedCase> Case>
    std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return CaseNameOf(info.param.name);
    }

    template <std::convertible_to<std::string_view> Text>
    std::string operator()(const testing::TestParamInfo<Text> &info) const
    {
        return CaseNameOf(info.param);
    }
};

// Names each instance after one text of its case, as CaseName names a table of texts.
template <class Case, std::convertible_to<std::string_view> Text>
auto CaseNameFrom(Text Case::*text)
{
    return
        [text](const testing::TestParamInfo<Case> &info) { return CaseNameOf(info.param.*text); };
}
