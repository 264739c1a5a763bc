#include <gtest/gtest.h>

#include <map>
#include <random>

#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "TSYEngine/Files/TSYUserDefaults.h"
#include "TSYEngine/Files/ZipArchive.h"
#include "TSYEngine/Utilities/TSYString.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Zip.h"

namespace {

using support::ReadFile;
using support::WriteFile;
using tessaly::TSYString;
using tessaly::TSYUserDefaults;
using Files = tessaly::TSYFileSaverAdapter;
using Tree = std::map<std::string, std::string>;

constexpr std::size_t kMebibyte = 1 << 20;

// Overwrites `width` bytes from `at` with the value, lowest byte first as zip headers store
// numbers: 40 in two bytes becomes 28 00 in hex. The string must already reach that far, since
// nothing is appended.
void PutNumber(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Bytes that do not compress.
std::string Noise(std::size_t size) {
    // The size is also the seed, so a given size yields the same bytes on every run.
    std::mt19937 random(size);
    std::string noise(size, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    return noise;
}

// An archive of the one entry "copy00" whose directory record stands `times` over, as "copy00", "copy01" and so on,
// every copy pointing at the same data.
std::string WithRepeatedRecord(const std::string& zip, int times) {
    // The directory follows the entry data, so searching from the back finds the record itself and
    // not chance bytes in the content.
    const std::size_t record = zip.rfind("PK\1\2");
    const std::size_t end = zip.rfind("PK\5\6");
    std::string records;
    for (int copy = 0; copy < times; ++copy) {
        std::string same = zip.substr(record, end - record);
        // Only the two digits after "copy" change, so the record keeps its length and its pointer
        // to the data. Two digits suffice for up to 100 copies.
        same.replace(same.find("copy00") + 4, 2,
                     {static_cast<char>('0' + copy / 10), static_cast<char>('0' + copy % 10)});
        records += same;
    }
    std::string tail = zip.substr(end);
    PutNumber(tail, 8, times, 2);  // the entries on this disk and in all
    PutNumber(tail, 10, times, 2);
    // The directory has grown and its size must follow. Its start is unchanged, because the copies
    // begin where the single record began, so that field is left alone.
    PutNumber(tail, 12, records.size(), 4);
    return zip.substr(0, record) + records + tail;
}

// An archive of one stored entry whose local header and directory record both claim this size.
std::string Claiming(std::uint32_t size, const std::string& content) {
    std::string zip = support::ZipBytes({{.name = "claimed", .content = content, .stored = true}});
    // These are the offsets of the unpacked size in the two kinds of header. The packed size
    // beside it stays true, so only the claim about the content is wrong.
    for (const auto& [header, sizeAt] : {std::pair{"PK\3\4", 22}, std::pair{"PK\1\2", 24}}) {
        PutNumber(zip, zip.find(header) + sizeAt, size, 4);
    }
    return zip;
}

class Documents : public testing::Test {
protected:
    // The archive lies in the scratch folder, outside Documents, and so does not turn up in the
    // file lists below.
    bool Extract(const std::string& zipBytes) {
        return Files::ExtractFilesIn(scratch_.Write("archive.zip", zipBytes), java_.Document("out"));
    }

    // Folders are left out, and the order is whatever the file system gives. Compare the result
    // directly only where one file is expected.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(java_.Document(""))) {
            if (!entry.is_directory()) names.push_back(relative(entry.path(), java_.Document("")));
        }
        return names;
    }

    // The map sorts by name, which makes the comparison independent of the listing order.
    Tree AllFiles() const {
        Tree tree;
        for (const std::string& name : FileNames()) tree[name] = ReadFile(java_.Document(name));
        return tree;
    }

    support::TestPackage package_{support::ZipEntries{{"packed.txt", "packed"}}};
    support::JavaSide java_;
    support::TempFolder scratch_;
};

TEST_F(Documents, AreWrittenByJavaAndReadNatively) {
    Files::SaveFileContentToDocuments("note", "one");
    // The length of 11 takes in the zero byte and "hidden" after it. The text read back ends
    // before that zero.
    Files::AppendContentToFileInDocuments("note", std::string(" two\0hidden", 11));
    EXPECT_EQ(Files::GetFileFileContent(Files::GetFilePathInDocuments("note")), "one two");
    // A bare name is not looked up in Documents; callers have to build the path first.
    EXPECT_FALSE(Files::FileExistAtPath("note"));
    Files::RemoveFileInDocuments("note");
    EXPECT_EQ(Files::GetFileFileContent(java_.Document("note")), "");

    EXPECT_TRUE(Files::FileExistAtPath(Files::GetFilePathInBundle("packed", "txt")));
    EXPECT_FALSE(Files::FileExistAtPath(java_.Document("packed.txt")));
    Files::CopyFromAssets("packed.txt");
    EXPECT_EQ(AllFiles(), (Tree{{"packed.txt", "packed"}}));

    // The Java side fails the test if it lacks one of these.
    Files::TestFunction();
    Files::SaveFileContentFromURL("http://127.0.0.1:1/", "never");
    EXPECT_FALSE(Files::SaveFileToDocumentsFromDownloads("never"));
}

TEST_F(Documents, ArchivesUnpackOnlyInsideTheirFolder) {
    const std::string big(10'000, 'b');
    // Backslashes count as separators. The first two entries would both land as "up" beside "out",
    // and the third names an absolute path; all three are skipped without failing the call. A name
    // that merely begins with two dots is ordinary.
    EXPECT_TRUE(Extract(support::ZipBytes({{"../up", "x"},
                                           {"a\\..\\..\\up", "x"},
                                           {java_.Document("absolute"), "x"},
                                           {"empty\\", ""},
                                           {"a\\b\\big", big},
                                           {"a/..dots", ""}})));
    EXPECT_EQ(AllFiles(), (Tree{{"out/a/b/big", big}, {"out/a/..dots", ""}}));
    // An empty folder does not show in AllFiles, so it needs a check of its own.
    EXPECT_TRUE(std::filesystem::is_directory(java_.Document("out/empty")));
}

TEST_F(Documents, ArchivesOverwriteOnlyWhenAsked) {
    WriteFile(java_.Document("out/file"), "old");
    tessaly::ZipArchive archive;
    ASSERT_TRUE(archive.UnzipOpenFile(support::WriteZip(scratch_ / "a.zip", {{"file", "new"}})));
    // False has to come first: after an overwriting pass the file would read "new" either way.
    // Leaving an existing file alone still counts as success.
    for (const bool overwrite : {false, true}) {
        EXPECT_TRUE(archive.UnzipFileTo(java_.Document("out"), overwrite));
        EXPECT_EQ(AllFiles(), (Tree{{"out/file", overwrite ? "new" : "old"}}));
    }
}

TEST_F(Documents, DamagedArchivesFailAndLeaveNoHalfFile) {
    const std::string good = support::ZipBytes({{"first", "1"}, {"second", std::string(100'000, 'z')}});
    // Works on a fresh copy each time, so damages do not add up.
    const auto damagedAt = [&](std::size_t position) { return std::string(good).replace(position, 1, "!"); };
    WriteFile(java_.Document("out/second"), "old");

    EXPECT_FALSE(Extract("not a zip"));
    EXPECT_FALSE(Extract(good.substr(0, good.size() / 2)));
    EXPECT_FALSE(Extract(damagedAt(good.size() / 2))) << "checksum";
    EXPECT_FALSE(Extract(damagedAt(good.rfind("PK\1\2")))) << "directory";
    // The first entry makes a folder of the very name that the second needs for a file.
    EXPECT_FALSE(Extract(support::ZipBytes({{"folder/", ""}, {"folder", "cannot be written"}})));
    // An intact entry ahead of the damage stays unpacked, while the old "second" survives the
    // failed attempts to replace it.
    EXPECT_EQ(AllFiles(), (Tree{{"out/first", "1"}, {"out/second", "old"}}));
}

// Each archive oversteps one bound, or claims sizes that its entry does not hold. The largest machine archive that the
// game ships unpacks to 1.6 MB in 22 files.
TEST_F(Documents, ArchivesBeyondAMachinesWorthAreRefusedBeforeAnythingIsWritten) {
    const std::string zeros(kMebibyte, '\0');
    support::ZipEntries thousandAndOne;
    for (int entry = 0; entry <= 1000; ++entry) thousandAndOne.push_back({"entry" + std::to_string(entry), ""});
    // The cases are sized to break one bound at a time. The noise and zeros make 65 MiB, but the
    // noise keeps the archive above 1 MiB and the ratio below a hundred. The 40 shared copies come
    // to only 4 MB, about forty times the archive, so the sharing itself must be noticed.
    const std::pair<const char*, std::string> cases[] = {
        {"over a hundred times its size", support::ZipBytes({{.name = "zeros", .content = zeros, .squeezed = true}})},
        {"over 64 MiB",
         support::ZipBytes({{.name = "noise", .content = Noise(kMebibyte), .stored = true},
                            {.name = "zeros", .content = std::string(64 * kMebibyte, '\0'), .squeezed = true}})},
        {"entries that share their data",
         WithRepeatedRecord(support::ZipBytes({{"copy00", Noise(100'000), true}}), 40)},
        {"over a thousand entries", support::ZipBytes(thousandAndOne)},
        {"an entry that claims less than it holds", Claiming(1000, Noise(100'000))},
        {"an entry that claims more than it holds", Claiming(1U << 31, Noise(100'000))},
    };
    WriteFile(java_.Document("out/kept"), "old");
    for (const auto& [kind, zip] : cases) {
        EXPECT_FALSE(Extract(zip)) << kind;
        EXPECT_EQ(FileNames(), std::vector<std::string>{"out/kept"}) << kind;
    }
    EXPECT_EQ(ReadFile(java_.Document("out/kept")), "old");
}

TEST_F(Documents, UserDefaultsAreSavedJustBeforeEveryTwentiethChange) {
    const std::string file = java_.Document("standardUserDefaults.json");
    WriteFile(file, "[damaged");
    TSYUserDefaults defaults;
    // Change 20 first saves the state that change 19 left and is then applied in memory only;
    // change 40 does the same with 39. Until the first save the damaged file stays as it was.
    for (int change = 1; change <= 41; ++change) {
        defaults.setObject(TSYString::createWithInt(change), "n");
        EXPECT_EQ(ReadFile(file), change < 20 ? "[damaged" : change < 40 ? R"({"n":19})" : R"({"n":39})");
    }
    // A new object reads the file and so sees 39, although `defaults` already holds 41.
    EXPECT_EQ(engine::TextOf(TSYUserDefaults().getObject("n")), "39");

    // A plain engine string is not a value that can be saved. The whole save fails, and the file
    // keeps its last good content.
    defaults.setObject(engine::MakeRef<engine::String>("untyped"), "bad");
    EXPECT_FALSE(defaults.synchronize());
    EXPECT_EQ(ReadFile(file), R"({"n":39})");
    defaults.resetDefaults();
    EXPECT_EQ(ReadFile(file), "{}");
}

}  // namespace
