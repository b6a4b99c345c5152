#include "receiving/received_name.h"

#include <gtest/gtest.h>

namespace {

struct NumberedCase {
    const char* test;
    const char* name;
    unsigned n;
    const char* expected;
};

class NumberedNameTest : public testing::TestWithParam<NumberedCase> {};

TEST_P(NumberedNameTest, PutsTheNumberBeforeTheLastExtension) {
    EXPECT_EQ(NumberedName(GetParam().name, GetParam().n), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ReceivedName, NumberedNameTest,
    testing::Values(NumberedCase{"NoClash", "scan.pdf", 0, "scan.pdf"},
                    NumberedCase{"First", "scan.pdf", 1, "scan (1).pdf"},
                    NumberedCase{"Many", "scan.pdf", 1234, "scan (1234).pdf"},
                    NumberedCase{"NoExtension", "notes", 2, "notes (2)"},
                    NumberedCase{"LastExtensionOnly", "archive.tar.gz", 1, "archive.tar (1).gz"},
                    NumberedCase{"DotFirstIsNoExtension", ".profile", 1, ".profile (1)"},
                    NumberedCase{"EndsWithADot", "odd.", 3, "odd (3)."},
                    NumberedCase{"SpacesKept", "my photo.jpg", 2, "my photo (2).jpg"}),
    [](const testing::TestParamInfo<NumberedCase>& info) { return std::string(info.param.test); });

}  // namespace
