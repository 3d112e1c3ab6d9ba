#pragma once

// The rows of a table of cases carry a name: it ends the name of the row's
// test, and so of its ctest entry, and it is what a message prints for the row.
//
//     namespace {
//     using test::PrintTo;  // a case prints as its name
//
//     struct PageCase {
//         const char* name;
//         int page;
//     };
//     ...
//     INSTANTIATE_TEST_SUITE_P(Keypad, Paging, testing::ValuesIn(kPageCases), test::caseName);
//
// gtest looks a PrintTo up by argument-dependent lookup, in the namespace of the
// case itself; for a case of an unnamed namespace that is the unnamed namespace,
// hence the using-declaration there. A case whose name is made from its fields
// keeps a name generator and a PrintTo of its own.

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace sekvar::test {

template <typename Case>
concept NamedCase = requires(const Case& c)
{
    {
        c.name
        } -> std::convertible_to<std::string_view>;
};

// Chosen over gtest's own PrintTo, which prints a struct as its raw bytes, for
// being the more constrained of the two.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out)
{
    *out << std::string_view(c.name);
}

// The name generator of INSTANTIATE_TEST_SUITE_P for a table of named cases.
inline constexpr auto caseName = []<NamedCase Case>(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name);
};

}  // namespace sekvar::test
