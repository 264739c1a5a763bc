/*
 * Exercises the engine's text, path, date and fixed-array helpers with literal inputs whose
 * results can be worked out by hand. The cases sit on the edges: empty text, empty separators,
 * missing marks, indexes outside the array and output longer than the formatter keeps. The date
 * test depends on a time zone that it sets itself and on the test clock, which must live while the
 * dates are made.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TSYEngine/Utilities/TSYArray.h"
#include "TSYEngine/Utilities/TSYDate.h"
#include "TSYEngine/Utilities/TSYString.h"
#include "tests/support/TestClock.h"

namespace {

using tessaly::TSYArray;
using tessaly::TSYDate;
using tessaly::TSYString;

// Puts each piece in angle brackets, so that an empty piece shows as "<>" instead of vanishing
// from the joined text.
std::string Pieces(std::string_view text, std::string_view separator) {
    std::string shown;
    const auto pieces = TSYString::componentsSeparatedByString(text, separator);
    for (const auto& piece : *pieces) shown += "<" + engine::TextOf(piece.get()) + ">";
    return shown;
}

// A separator at the end leaves an empty last piece, empty text still gives one piece, and an
// empty separator or pattern changes nothing. The slash case has the pattern inside its own
// replacement, so inserted text must not be searched again.
TEST(Texts, AreSplitReplacedAndCut) {
    EXPECT_EQ(Pieces("a::b::", "::"), "<a><b><>");
    EXPECT_EQ(Pieces("", ","), "<>");
    EXPECT_EQ(Pieces("abc", ""), "<abc>");
    EXPECT_EQ(TSYString::replaceString("/a/b/", "/", "//"), "//a//b//");
    EXPECT_EQ(TSYString::replaceString("abc", "", "x"), "abc");
    // The characters just outside the ASCII letters stay as they are, and so do the bytes of a
    // letter beyond ASCII.
    EXPECT_EQ(TSYString::toUpper("`az{é"), "`AZ{é");
    EXPECT_EQ(TSYString::toLower("@AZ["), "@az[");
    EXPECT_EQ(TSYString::stringByRemovingFirstIndex("") + TSYString::stringByRemovingLastIndex(""), "");
    // The format asks for 200000 characters, and the text is cut to 102399, one below 100 * 1024.
    EXPECT_EQ(TSYString::createWithFormat("%200000d", 1)->Text().size(), 102399U);
}

TEST(Texts, PathsAreCutAtTheirLastMark) {
    const struct {
        const char *path, *last, *folder, *stem, *extension;
    } cases[] = {
        {"a/b\\c.tar.gz", "c.tar.gz", "a/b", "a/b\\c.tar", "gz"},
        {"v1.0/name", "name", "v1.0", "v1", "0/name"},
        {"plain", "plain", "plain", "plain", "plain"},
    };
    // Both kinds of slash end a folder, but the extension starts at the last dot of the whole
    // path, even one in a folder's name: "v1.0/name" splits into "v1" and "0/name". Without a
    // mark, each function returns the whole text.
    for (const auto& row : cases) {
        const engine::String path(row.path);
        EXPECT_EQ(TSYString::GetLastPathComponent(path)->Text(), row.last);
        EXPECT_EQ(TSYString::GetStringByRemovingLastPathComponent(path)->Text(), row.folder);
        EXPECT_EQ(TSYString::GetStringByDeletingPathExtension(path)->Text(), row.stem);
        EXPECT_EQ(TSYString::GetFileExtensionFromPath(path)->Text(), row.extension);
    }
}

TEST(Dates, EachShowTheirOwnMomentInLocalTime) {
    // POSIX counts offsets westwards, so -5:30 lies east of UTC and noon UTC reads 17:30. The C
    // library takes up the new zone at tzset().
    setenv("TZ", "EAST-5:30", 1);
    tzset();
    const support::TestClock clock;
    const auto now = TSYDate::date();
    // 17:30:00 plus 7:01:05 is 00:31:05 on the next local day, a Thursday, which is 4 counted from
    // Sunday as 0. In UTC it would still be the 15th.
    const auto later = TSYDate::dateWithTimeIntervalSinceNow(7 * 3600 + 65);
    EXPECT_EQ(now->stringWithFormat("%F %T"), "2025-01-15 17:30:00");
    EXPECT_EQ(std::tuple(later->getYear(), later->getMonth(), later->getDay(), later->getWeekDay()),
              std::tuple(2025, 1, 16, 4));
    // A difference is a span, so the zone's 5:30 is not added to it.
    EXPECT_EQ(TSYDate::difference(*later, *now)->stringWithFormat("%T"), "07:01:05");
}

// An index outside the array still lets an object in, but removes and finds nothing. letters[3] is
// an address that was never added, so removing it changes nothing, and taking out the "b" leaves
// "a" and "c".
TEST(FixedArray, KeepsOrderAndRefusesWhatLiesOutside) {
    char letters[] = "abc";
    TSYArray array;
    array.AddObject(&letters[1]);
    array.AddObject(&letters[0], -4);
    array.AddObject(&letters[2], 99);
    array.RemoveObjectAtIndex(-1);
    array.RemoveObject(&letters[3]);
    array.RemoveObject(&letters[1]);
    EXPECT_EQ(array.GetIndexOfObject(&letters[0]), 0);
    EXPECT_EQ(array.ObjectAtIndex(1), &letters[2]);
    EXPECT_EQ(array.ObjectAtIndex(2), nullptr);
    EXPECT_EQ(array.ObjectAtIndex(-1), nullptr);

    // Two objects are in already, so 198 of the 300 insertions fit. They push "c" from index 1 to
    // 199, and the rest are refused without driving it out.
    for (int i = 0; i < 300; ++i) array.AddObject(letters, 0);
    EXPECT_EQ(array.Count(), 200);
    EXPECT_EQ(array.ObjectAtIndex(199), &letters[2]);
}

}  // namespace
