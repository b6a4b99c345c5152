/*
 * Checks the two decoders for text a client sends: Base64 into a separate buffer, and a URL path
 * within its own buffer. Both tests run tables of inputs and look at the buffer as well as the
 * result, because a failed call also leaves something defined there.
 */
#include "server/decode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Base64Case {
    const char* name;
    friend void PrintTo(const Base64Case& c, std::ostream* os) { *os << c.name; }
    std::string input;
    int result;
    std::string bytes;  // what was written, also before a failure
};

class DecodeBase64Test : public testing::TestWithParam<Base64Case> {};

TEST_P(DecodeBase64Test, DecodesAsSpecified) {
    const Base64Case& c = GetParam();
    char out[256];
    // The fill byte makes every write visible, so the check one place past the expected bytes can
    // tell that decoding stopped there.
    std::fill(std::begin(out), std::end(out), '\x7f');
    const int result = DecodeBase64(out, c.input.c_str());
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(std::string(out, c.bytes.size()), c.bytes);
    // Nothing beyond the decoded bytes is touched (no NUL is written).
    EXPECT_EQ(out[c.bytes.size()], '\x7f');
}

// Letters are taken in groups of four, and finished groups stay written when a later one fails:
// eleven letters give -1, yet "user:p" from the first eight is there. Padding usually ends the
// text, but in "YQ=BYWI=" the fourth place holds a letter, so the group gives "a" and decoding
// goes on to "ab". Empty input is -1, while a leading CR is a valid end with 0 bytes.
const Base64Case kBase64Cases[] = {
    {"UserColonPassword", "dXNlcjpwYXNz", 9, "user:pass"},
    {"TwoPadsGiveOneByte", "YQ==", 1, "a"},
    {"OnePadGivesTwoBytes", "YWI=", 2, "ab"},
    {"PlusBlankIsSkipped", "+ dXNlcjpwYXNz", 9, "user:pass"},
    {"EmptyIsNotAllowed", "", -1, ""},
    {"LeadingCrGivesZero", "\rdXNl", 0, ""},
    {"LengthNotMultipleOfFour", "dXNlcjpwYXN", -1, "user:p"},
    {"BlankAfterUnpaddedGroup", "dXNl ", -1, "use"},
    {"BlankAfterPaddedGroupIsIgnored", "YQ== junk", 1, "a"},
    {"CrEndsTheText", "dXNl\rjunk", 3, "use"},
    {"LfEndsTheText", "dXNl\njunk", 3, "use"},
    {"ThirdPadFourthLetterGoesOn", "YQ=BYWI=", 3, "aab"},
    {"PadInFirstPairIsNotAllowed", "Y===", -1, ""},
    {"HighByteIsNotAllowed", "dXNl\xc3\xa9===", -1, "use"},
    {"DecodedNulIsCounted", "AGE=", 2, std::string("\0a", 2)},
};

INSTANTIATE_TEST_SUITE_P(Table, DecodeBase64Test, testing::ValuesIn(kBase64Cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PathCase {
    const char* name;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
    const char* target;
    bool result;
    std::string path;
};

class DecodeUrlPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(DecodeUrlPathTest, DecodesInPlace) {
    const PathCase& c = GetParam();
    char path[766] = {};
    std::snprintf(path, sizeof path, "%s", c.target);
    EXPECT_EQ(DecodeUrlPath(path, sizeof path), c.result);
    // Also checked after a failure, where the buffer must hold an empty string.
    EXPECT_EQ(std::string(path), c.path);
}

// The cut at "?" or "#" applies to raw characters only, so an escaped "%3F" survives as part of
// the name. Incomplete or invalid escapes stay as they are and are no error.
const PathCase kPathCases[] = {
    {"Root", "/", true, "/"},
    {"EscapedBlank", "/My%20File.txt", true, "/My File.txt"},
    {"LowerCaseHex", "/a%2fb%3A", true, "/a/b:"},
    {"Utf8Name", "/%C3%A9t%C3%A9.txt", true, "/\xc3\xa9t\xc3\xa9.txt"},
    {"QueryIsCut", "/a.bin?x=%41", true, "/a.bin"},
    {"FragmentIsCut", "/a.bin#top", true, "/a.bin"},
    {"EscapedQuestionMarkStays", "/what%3F.txt", true, "/what?.txt"},
    {"BadEscapeStays", "/100%.txt", true, "/100%.txt"},
    {"HalfEscapeStays", "/a%4", true, "/a%4"},
    {"PlusIsNotABlank", "/a+b", true, "/a+b"},
    {"NoLeadingSlash", "a.bin", false, ""},
    {"AbsoluteForm", "http://host/a.bin", false, ""},
    {"Empty", "", false, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, DecodeUrlPathTest, testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
