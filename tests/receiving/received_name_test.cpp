/*
 * Checks the string rules for received names: numbering a name that is taken, turning an offered
 * name into a safe one, and telling whether a name is safe already. Tables give exact results for
 * single rules, and a randomised test then looks for mixtures that break them. The two safety
 * functions are tested as a pair: what SafeReceivedName returns must pass IsSafeReceivedName and
 * must come back unchanged when given again. A rule changed in one of them therefore has to change
 * in the other.
 */
#include "receiving/received_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// The first field becomes part of the gtest test name, so it must be unique within its table and
// hold only letters, digits and underscores.
struct NumberedCase {
    const char* test;
    const char* name;
    unsigned n;
    const char* expected;
};

// Empty because it only ties the row type to the test body; each row runs as a test of its own.
class NumberedNameTest : public testing::TestWithParam<NumberedCase> {};

// Number 0 returns the name untouched, which lets a caller try the plain name and the numbered
// ones in one loop.
TEST_P(NumberedNameTest, PutsTheNumberBeforeTheLastExtension) {
    EXPECT_EQ(NumberedName(GetParam().name, GetParam().n), GetParam().expected);
}

// The last dot decides where the number goes. "archive.tar.gz" splits before ".gz" and gives
// "archive.tar (1).gz"; "odd." has just a dot as its extension and gives "odd (3).". A dot in
// first place does not count, so ".profile" gets its number at the end.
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

// U+FFFD as UTF-8, which stands for each ill-formed sequence.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Counts pieces, not bytes, while the length limit is in bytes: 118 pieces of two bytes are 236
// bytes. Zero times gives an empty string.
std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Holds std::string rather than const char* because some names contain a NUL byte, where a C
// string would end, and others are built by Repeated.
struct SafeCase {
    const char* test;
    std::string offered;
    std::string expected;
};

// gtest names the failing row by its name rather than by the bytes of the struct.
void PrintTo(const SafeCase& row, std::ostream* out) {
    *out << row.test;
}

// The rows also fix the order of the rules. Unseen characters go before leading dots are stripped,
// or a dot behind one would survive as a hidden name. They also go before composing, so a letter
// and its accent meet once the joiner between them is gone. Reserved characters become "_" before
// composing, or "<" and a combining stroke could merge into one character that is no longer
// recognised. Whatever ends up empty becomes "file".
class SafeReceivedNameTest : public testing::TestWithParam<SafeCase> {};

// Beyond the expected text, the result must satisfy the checker and be a fixed point: making a
// safe name safe again changes nothing.
TEST_P(SafeReceivedNameTest, MakesTheOfferedNameSafe) {
    const std::string safe = SafeReceivedName(GetParam().offered);
    EXPECT_EQ(safe, GetParam().expected);
    EXPECT_TRUE(IsSafeReceivedName(safe));
    EXPECT_EQ(SafeReceivedName(safe), safe);
}

// The limit is 240 bytes, and an extension of up to 16 bytes, dot included, is kept by shortening
// the part before it: 300 letters and ".txt" become 236 letters and ".txt". At 17 bytes the
// extension is cut like other text, leaving 240 letters. Cuts fall between characters: "a", 117
// two-byte characters and ".jpg" make 239 bytes, since one more would make 241. A space left at
// the end by the cut is trimmed, so 239 letters followed by spaces stay 239. Ill-formed bytes are
// replaced, not decoded, so an overlong slash does not separate components.
INSTANTIATE_TEST_SUITE_P(
    ReceivedName, SafeReceivedNameTest,
    testing::Values(
        SafeCase{"Plain", "photo.jpg", "photo.jpg"},
        SafeCase{"SpacesInsideKept", "my photo 2.jpg", "my photo 2.jpg"},
        SafeCase{"LastComponentAfterSlash", "a/b/c.txt", "c.txt"},
        SafeCase{"LastComponentAfterBackslash", "C:\\Users\\me\\doc.pdf", "doc.pdf"},
        SafeCase{"MixedSeparators", "a\\b/c\\d.txt", "d.txt"},
        SafeCase{"ClimbingOut", "../../etc/passwd", "passwd"},
        SafeCase{"ClimbingOutBackslash", "..\\..\\x.sh", "x.sh"},
        SafeCase{"EndsWithSlash", "folder/", "file"}, SafeCase{"SlashAlone", "/", "file"},
        SafeCase{"BackslashAlone", "\\", "file"}, SafeCase{"Dot", ".", "file"},
        SafeCase{"DotDot", "..", "file"}, SafeCase{"DotDotAfterSlash", "a/..", "file"},
        SafeCase{"LeadingDotHidesNothing", ".bashrc", "bashrc"}, SafeCase{"LeadingDots", "...x.txt", "x.txt"},
        SafeCase{"LeadingSpaces", "   x.txt", "x.txt"}, SafeCase{"LeadingDotsAndSpaces", ". . x", "x"},
        SafeCase{"TrailingSpaces", "x.txt   ", "x.txt"}, SafeCase{"TrailingDotKept", "x.", "x."},
        SafeCase{"ControlBytes",
                 "a\x01"
                 "b\tc\nd\re\x1b"
                 "f\x7fg",
                 "abcdefg"},
        SafeCase{"Nul", std::string("a\0b.txt"sv), "ab.txt"},
        SafeCase{"C1Controls",
                 "a\xC2\x80"
                 "b\xC2\x85"
                 "c\xC2\x9F"
                 "d",
                 "abcd"},
        SafeCase{"RightToLeftOverride", "photo\xE2\x80\xAEgpj.exe", "photogpj.exe"},
        SafeCase{"BidiEmbeddingsAndMarks",
                 "a\xE2\x80\xAA"
                 "b\xE2\x80\xAB"
                 "c\xE2\x80\xAC"
                 "d\xE2\x80\xAD"
                 "e\xE2\x80\x8E"
                 "f\xE2\x80\x8F"
                 "g",
                 "abcdefg"},
        SafeCase{"BidiIsolatesAndArabicMark",
                 "a\xE2\x81\xA6"
                 "b\xE2\x81\xA7"
                 "c\xE2\x81\xA8"
                 "d\xE2\x81\xA9"
                 "e\xD8\x9C"
                 "f",
                 "abcdef"},
        SafeCase{"ZeroWidth",
                 "a\xE2\x80\x8B"
                 "b\xE2\x80\x8C"
                 "c\xE2\x80\x8D"
                 "d\xEF\xBB\xBF"
                 "e\xC2\xAD"
                 "f",
                 "abcdef"},
        SafeCase{"LineAndParagraphSeparators",
                 "a\xE2\x80\xA8"
                 "b\xE2\x80\xA9"
                 "c",
                 "abc"},
        SafeCase{"RemovedBeforeLeadingDot", "\xE2\x80\x8B.profile", "profile"},
        SafeCase{"ReservedByOtherSystems", "a<b>c:d\"e|f?g*h.txt", "a_b_c_d_e_f_g_h.txt"},
        SafeCase{"LoneContinuation",
                 "a\x80"
                 "b",
                 "a" + std::string(kReplacement) + "b"},
        SafeCase{"OverlongSlashIsNoSlash", "x\xC0\xAFy", "x" + Repeated(kReplacement, 2) + "y"},
        SafeCase{"OverlongThreeBytes", "x\xE0\x80\xAFy", "x" + std::string(kReplacement) + "y"},
        SafeCase{"Surrogate", "x\xED\xA0\x80y", "x" + std::string(kReplacement) + "y"},
        SafeCase{"AboveUnicode", "x\xF4\x90\x80\x80", "x" + std::string(kReplacement)},
        SafeCase{"CutSequence", "ab\xE2\x82", "ab" + std::string(kReplacement)},
        SafeCase{"InvalidAlone", "\xFF", std::string(kReplacement)},
        SafeCase{"DecomposedToComposed", "e\xCC\x81.txt", "\xC3\xA9.txt"},
        SafeCase{"ComposedKept", "caf\xC3\xA9", "caf\xC3\xA9"},
        SafeCase{"ComposesOnceJoinerRemoved", "e\xE2\x80\x8D\xCC\x81", "\xC3\xA9"},
        SafeCase{"ReservedWithCombiningStaysApart", "<\xCC\xB8", "_\xCC\xB8"},
        SafeCase{"OtherScriptsKept", "\xE5\x86\x99\xE7\x9C\x9F \xF0\x9F\x93\xB7.jpg",
                 "\xE5\x86\x99\xE7\x9C\x9F \xF0\x9F\x93\xB7.jpg"},
        SafeCase{"LongWithExtension", Repeated("a", 300) + ".txt", Repeated("a", 236) + ".txt"},
        SafeCase{"LongWithoutExtension", Repeated("a", 300), Repeated("a", 240)},
        SafeCase{"LongestKept", Repeated("a", 240), Repeated("a", 240)},
        SafeCase{"OneByteTooLong", Repeated("a", 237) + ".txt", Repeated("a", 236) + ".txt"},
        SafeCase{"LongTwoByteCharacters", Repeated("\xC3\xA9", 150) + ".jpg",
                 Repeated("\xC3\xA9", 118) + ".jpg"},
        SafeCase{"LongCutOnCharacterBoundary", "a" + Repeated("\xC3\xA9", 150) + ".jpg",
                 "a" + Repeated("\xC3\xA9", 117) + ".jpg"},
        SafeCase{"LongFourByteCharactersNoExtension", Repeated("\xF0\x9F\x93\xB7", 75),
                 Repeated("\xF0\x9F\x93\xB7", 60)},
        SafeCase{"LongCutInsideThreeByteCharacter", "a" + Repeated("\xE5\x86\x99", 100),
                 "a" + Repeated("\xE5\x86\x99", 79)},
        SafeCase{"LongExtensionNotKept", Repeated("a", 230) + "." + Repeated("b", 20),
                 Repeated("a", 230) + "." + Repeated("b", 9)},
        SafeCase{"ExtensionOfSixteenKept", Repeated("a", 300) + "." + Repeated("b", 15),
                 Repeated("a", 224) + "." + Repeated("b", 15)},
        SafeCase{"ExtensionOfSeventeenNotKept", Repeated("a", 300) + "." + Repeated("b", 16),
                 Repeated("a", 240)},
        SafeCase{"LongCutEndsInSpace", Repeated("a", 239) + "   " + Repeated("b", 20), Repeated("a", 239)},
        SafeCase{"LongLastComponentOnly", Repeated("d", 500) + "/" + "short.txt", "short.txt"},
        SafeCase{"Empty", "", "file"}, SafeCase{"AllRemoved", "\x01\x02\xE2\x80\x8B\xE2\x80\xAE", "file"},
        SafeCase{"OnlyDotsAndSpaces", ". . .  ", "file"},
        // Padding that pushes the real ending out of sight in a question: one space is all that is left.
        SafeCase{"RunOfSpaces", "holiday.jpg        .desktop", "holiday.jpg .desktop"},
        SafeCase{"HangulFillers",
                 "a\xE1\x85\x9F\xE1\x85\xA0\xE3\x85\xA4\xEF\xBE\xA0"
                 "b",
                 "a b"},
        SafeCase{"BrailleBlanks", "photo.jpg" + Repeated("\xE2\xA0\x80", 40) + ".sh", "photo.jpg .sh"},
        SafeCase{"KhmerInherentVowels",
                 "a\xE1\x9E\xB4\xE1\x9E\xB5"
                 "b",
                 "a b"},
        SafeCase{"OtherSpacesBecomeOne",
                 "a\xC2\xA0\xE3\x80\x80\xE2\x80\x83"
                 "b",
                 "a b"},
        SafeCase{"RemovedInsideARun", "a \xE2\x80\x8B b", "a b"},
        SafeCase{"TrailingFillers", "x.txt\xE3\x85\xA4\xE2\xA0\x80", "x.txt"},
        SafeCase{"LeadingFillers", "\xE2\xA0\x80.bashrc", "bashrc"}),
    [](const testing::TestParamInfo<SafeCase>& info) { return std::string(info.param.test); });

// The name is a std::string so that the row with a NUL byte inside reaches the checker at its full
// length.
struct SafeCheckCase {
    const char* test;
    std::string name;
    bool safe;
};

// gtest finds this overload through the namespace of its argument, so it has to stay in the same
// namespace as the struct.
void PrintTo(const SafeCheckCase& row, std::ostream* out) {
    *out << row.test;
}

// Separate from the class above because its rows carry a verdict instead of an expected text.
class IsSafeReceivedNameTest : public testing::TestWithParam<SafeCheckCase> {};

// A name is safe only if SafeReceivedName would leave it alone. The decomposed "e" with its accent
// is thus refused although the composed letter is accepted.
TEST_P(IsSafeReceivedNameTest, RefusesWhatSafeReceivedNameNeverMakes) {
    EXPECT_EQ(IsSafeReceivedName(GetParam().name), GetParam().safe);
}

// Several rows sit on both sides of one edge: 240 bytes pass and 241 do not, one space inside
// passes and two do not, a dot at the end passes and one at the start does not. Spaces of other
// kinds are refused even when single, because the safe form would hold a plain space in their
// place.
INSTANTIATE_TEST_SUITE_P(
    ReceivedName, IsSafeReceivedNameTest,
    testing::Values(
        SafeCheckCase{"Plain", "photo.jpg", true}, SafeCheckCase{"File", "file", true},
        SafeCheckCase{"TrailingDot", "x.", true}, SafeCheckCase{"MaxLength", Repeated("a", 240), true},
        SafeCheckCase{"Composed", "caf\xC3\xA9", true}, SafeCheckCase{"Replacement", "\xEF\xBF\xBD", true},
        SafeCheckCase{"Empty", "", false}, SafeCheckCase{"TooLong", Repeated("a", 241), false},
        SafeCheckCase{"LeadingDot", ".x", false}, SafeCheckCase{"LeadingSpace", " x", false},
        SafeCheckCase{"TrailingSpace", "x ", false}, SafeCheckCase{"Slash", "a/b", false},
        SafeCheckCase{"Backslash", "a\\b", false}, SafeCheckCase{"Nul", std::string("a\0b"sv), false},
        SafeCheckCase{"Control", "a\x01", false}, SafeCheckCase{"C1", "a\xC2\x85", false},
        SafeCheckCase{"Override",
                      "a\xE2\x80\xAE"
                      "b",
                      false},
        SafeCheckCase{"ZeroWidthJoiner",
                      "a\xE2\x80\x8D"
                      "b",
                      false},
        SafeCheckCase{"Decomposed", "e\xCC\x81", false}, SafeCheckCase{"Invalid", "a\x80", false},
        SafeCheckCase{"Question", "a?b", false}, SafeCheckCase{"Colon", "a:b", false},
        SafeCheckCase{"OneSpace", "a b", true}, SafeCheckCase{"TwoSpaces", "a  b", false},
        SafeCheckCase{"NoBreakSpace",
                      "a\xC2\xA0"
                      "b",
                      false},
        SafeCheckCase{"HangulFiller",
                      "a\xE3\x85\xA4"
                      "b",
                      false},
        SafeCheckCase{"BrailleBlank",
                      "a\xE2\xA0\x80"
                      "b",
                      false}),
    [](const testing::TestParamInfo<SafeCheckCase>& info) { return std::string(info.param.test); });

// Pieces that reach the rules' edges more often than random bytes alone: separators, dots, spaces,
// combining marks, removed characters, reserved ones and parts of multi-byte sequences.
constexpr std::string_view kPieces[] = {"/",
                                        "\\",
                                        ".",
                                        " ",
                                        "..",
                                        "e",
                                        "a",
                                        "\xCC\x81",
                                        "\xCC\xB8",
                                        "<",
                                        "?",
                                        "\0"sv,
                                        "\x01",
                                        "\xC2\x85",
                                        "\xE2\x80\xAE",
                                        "\xE2\x80\x8D",
                                        "\xC3\xA9",
                                        "\xE2\x82",
                                        "\x80",
                                        "\xF0\x9F\x93\xB7",
                                        "\xEA\xB0\x80",
                                        "\xE1\x85\xA1",
                                        "\xE1\x86\xA8",
                                        "\xE3\x85\xA4",
                                        "\xE2\xA0\x80",
                                        "\xC2\xA0",
                                        ".txt"};

TEST(SafeReceivedName, AnyBytesGiveASafeNameThatStaysAsItIs) {
    // A fixed seed repeats the same names on each run with the same standard library, so a failure
    // can be reproduced.
    std::mt19937 random(20261213);
    // Counts draws, not bytes. A draw adds one to four bytes, so the names range from empty to
    // well past the 240-byte limit and both the fallback name and the cutting are reached.
    std::uniform_int_distribution<int> length(0, 320);
    // The range is twice the size of the table: with 27 pieces it is 0 to 53, where 0 to 26 pick a
    // piece and 27 to 53 ask for a random byte. About half the draws therefore come from each
    // source, and this stays so when pieces are added.
    std::uniform_int_distribution<int> pick(0, 2 * static_cast<int>(std::size(kPieces)) - 1);
    // Drawn as int and narrowed on use, because the standard does not define this distribution for
    // character types.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20000; ++round) {
        std::string offered;
        // The length is drawn once, in the loop's first part; the loop then counts it down, and a
        // draw of 0 leaves the name empty.
        for (int n = length(random); n > 0; --n) {
            const int which = pick(random);
            if (which < static_cast<int>(std::size(kPieces))) {
                offered += kPieces[which];
            } else {
                offered += static_cast<char>(byte(random));
            }
        }
        const std::string safe = SafeReceivedName(offered);
        // Comes first because front() below is undefined on an empty string; the assertion leaves
        // the test before that could happen. The offered bytes are printed in escaped form, since
        // many of them cannot be shown as text.
        ASSERT_FALSE(safe.empty()) << testing::PrintToString(offered);
        ASSERT_LE(safe.size(), 240u) << testing::PrintToString(offered);
        // The plain properties are checked directly as well as through IsSafeReceivedName, so a
        // mistake shared by the maker and the checker would still be noticed here.
        ASSERT_EQ(safe.find_first_of("/\\"sv), std::string::npos) << testing::PrintToString(offered);
        // A NUL inside the name would end it early once it is passed to a system call as a C
        // string.
        ASSERT_EQ(safe.find('\0'), std::string::npos) << testing::PrintToString(offered);
        ASSERT_NE(safe.front(), '.') << testing::PrintToString(offered);
        ASSERT_NE(safe.front(), ' ') << testing::PrintToString(offered);
        ASSERT_TRUE(IsSafeReceivedName(safe)) << testing::PrintToString(offered);
        // Catches rules that undo each other, such as a cut that leaves a trailing space or a
        // removal that brings two spaces together: a second pass would then change the name again.
        ASSERT_EQ(SafeReceivedName(safe), safe) << testing::PrintToString(offered);
    }
}

}  // namespace
