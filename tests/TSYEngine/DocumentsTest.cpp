#include <gtest/gtest.h>

#include <map>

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

class Documents : public testing::Test {
protected:
    bool Extract(const std::string& zipBytes) {
        return Files::ExtractFilesIn(scratch_.Write("archive.zip", zipBytes), java_.Document("out"));
    }

    Tree AllFiles() const {
        Tree tree;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(java_.Document(""))) {
            if (entry.is_regular_file()) tree[relative(entry.path(), java_.Document(""))] = ReadFile(entry.path());
        }
        return tree;
    }

    support::TestPackage package_{support::ZipEntries{{"packed.txt", "packed"}}};
    support::JavaSide java_;
    support::TempFolder scratch_;
};

TEST_F(Documents, AreWrittenByJavaAndReadNatively) {
    Files::SaveFileContentToDocuments("note", "one");
    Files::AppendContentToFileInDocuments("note", std::string(" two\0hidden", 11));
    EXPECT_EQ(Files::GetFileFileContent(Files::GetFilePathInDocuments("note")), "one two");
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
    EXPECT_TRUE(Extract(support::ZipBytes({{"../up", "x"},
                                           {"a\\..\\..\\up", "x"},
                                           {java_.Document("absolute"), "x"},
                                           {"empty\\", ""},
                                           {"a\\b\\big", big},
                                           {"a/..dots", ""}})));
    EXPECT_EQ(AllFiles(), (Tree{{"out/a/b/big", big}, {"out/a/..dots", ""}}));
    EXPECT_TRUE(std::filesystem::is_directory(java_.Document("out/empty")));
}

TEST_F(Documents, ArchivesOverwriteOnlyWhenAsked) {
    WriteFile(java_.Document("out/file"), "old");
    tessaly::ZipArchive archive;
    ASSERT_TRUE(archive.UnzipOpenFile(support::WriteZip(scratch_ / "a.zip", {{"file", "new"}})));
    for (const bool overwrite : {false, true}) {
        EXPECT_TRUE(archive.UnzipFileTo(java_.Document("out"), overwrite));
        EXPECT_EQ(AllFiles(), (Tree{{"out/file", overwrite ? "new" : "old"}}));
    }
}

TEST_F(Documents, DamagedArchivesFailAndLeaveNoHalfFile) {
    const std::string good = support::ZipBytes({{"first", "1"}, {"second", std::string(100'000, 'z')}});
    const auto damagedAt = [&](std::size_t position) { return std::string(good).replace(position, 1, "!"); };
    WriteFile(java_.Document("out/second"), "old");

    EXPECT_FALSE(Extract("not a zip"));
    EXPECT_FALSE(Extract(good.substr(0, good.size() / 2)));
    EXPECT_FALSE(Extract(damagedAt(good.size() / 2))) << "checksum";
    EXPECT_FALSE(Extract(damagedAt(good.rfind("PK\1\2")))) << "directory";
    EXPECT_FALSE(Extract(support::ZipBytes({{"folder/", ""}, {"folder", "cannot be written"}})));
    EXPECT_EQ(AllFiles(), (Tree{{"out/first", "1"}, {"out/second", "old"}}));
}

TEST_F(Documents, UserDefaultsAreSavedJustBeforeEveryTwentiethChange) {
    const std::string file = java_.Document("standardUserDefaults.json");
    WriteFile(file, "[damaged");
    TSYUserDefaults defaults;
    for (int change = 1; change <= 41; ++change) {
        defaults.setObject(TSYString::createWithInt(change), "n");
        EXPECT_EQ(ReadFile(file), change < 20 ? "[damaged" : change < 40 ? R"({"n":19})" : R"({"n":39})");
    }
    EXPECT_EQ(engine::TextOf(TSYUserDefaults().getObject("n")), "39");

    defaults.setObject(engine::MakeRef<engine::String>("untyped"), "bad");
    EXPECT_FALSE(defaults.synchronize());
    EXPECT_EQ(ReadFile(file), R"({"n":39})");
    defaults.resetDefaults();
    EXPECT_EQ(ReadFile(file), "{}");
}

}  // namespace
