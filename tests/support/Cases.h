#pragma once

// Tests run over a table of cases, each case a struct whose `name` names its instance:
//     using KeyCode = WithCases<Edit, KeyCase>;
//     TEST_P(KeyCode, ...) { const KeyCase &c = GetParam(); ... }
//     INSTANTIATE_TEST_SUITE_P(Edit, KeyCode, testing::Values(...), CaseName());

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// The fixture `Fixture` run once for every case.
template <class Fixture, class Case>
class WithCases : public Fixture, public testing::WithParamInterface<Case>
{
};

// Names an instance after its case, with every character that a test name cannot hold
// made '_'.
struct CaseName
{
    template <class Case> std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        std::string name = info.param.name;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    }
};
