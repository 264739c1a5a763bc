/*
 * Checks reading from the package and from disk, and the settings that are kept in a file. Damage
 * is made by changing bytes of a good archive or cutting a good settings file short, and the code
 * must then report no content or fall back to defaults instead of giving out wrong data.
 */
#include <gmock/gmock.h>

#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "tests/support/LogWatcher.h"
#include "tests/support/Zip.h"

namespace engine {
namespace {

using namespace support;

TEST(Files, RelativeNamesComeFromThePackageAndAbsoluteOnesFromDisk) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string binary("a\0b", 3);
    const TestPackage package(ZipEntries{{"folder/packed.bin", binary}});
    const TempFolder folder;

    EXPECT_EQ(files::Read("folder/packed.bin"), binary);
    EXPECT_EQ(files::Read(files::FullPath("folder/packed.bin")), binary);
    EXPECT_EQ(files::Read(folder.Write("loose.bin", binary)), binary);
    // The first name differs from the packed one only in its capital letter; the second is an
    // absolute path to a file that was never written.
    for (const std::string& missing : {std::string("folder/Packed.bin"), folder / "packed.bin"}) {
        EXPECT_FALSE(files::Exists(missing));
        EXPECT_EQ(files::Read(missing), std::nullopt);
    }
    EXPECT_EQ(files::Read(folder.Path().string()), std::nullopt);
}

TEST(Files, ADamagedPackageOrEntryIsNotRead) {
    const TempFolder folder;
    EXPECT_FALSE(files::SetPackagePath(folder.Write("text.zip", "not an archive")));
    EXPECT_EQ(files::Read("a"), std::nullopt);

    std::string bytes = ZipBytes({{"assets/a", "some content to be damaged"}});
    // The first match is the name in the entry's local header. The name takes 8 bytes, so the
    // flipped bit lies 6 bytes past its end, and the archive's directory stays whole: opening
    // succeeds and only reading fails.
    bytes[bytes.find("assets/a") + 14] ^= 1;
    ASSERT_TRUE(files::SetPackagePath(folder.Write("damaged.zip", bytes)));
    EXPECT_EQ(files::Read("a"), std::nullopt);

    // A stored entry whose headers claim a byte more than it holds, with and without a byte of it flipped.
    const std::string content = "stored as it is";
    std::string longer = ZipBytes({{"assets/a", content, true}});
    ASSERT_TRUE(files::SetPackagePath(folder.Write("stored.zip", longer)));
    ASSERT_EQ(files::Read("a"), content);
    // The uncompressed size is at byte 22 of a local header and byte 24 of a directory entry. Both
    // go from 15 to 16, while the compressed size stays 15.
    for (const auto& [header, sizeAt] : {std::pair{"PK\3\4", 22}, std::pair{"PK\1\2", 24}}) {
        ++longer[longer.find(header) + sizeAt];
    }
    std::string flipped = longer;
    flipped[flipped.find(content)] ^= 1;
    for (const auto& [name, damaged] : {std::pair{"longer.zip", longer}, std::pair{"flipped.zip", flipped}}) {
        ASSERT_TRUE(files::SetPackagePath(folder.Write(name, damaged)));
        EXPECT_EQ(files::Read("a"), std::nullopt) << name;
    }
}

TEST(Settings, OutliveARestartAndADamagedFileStartsEmpty) {
    const TempFolder folder;
    const std::string path = folder / "settings.xml";
    const std::string awkward = "<a & \"b\">\n\u00E9";
    SettingsStore store(path);
    store.Set("key", awkward);
    ASSERT_TRUE(store.Flush());
    // A second store on the same path can know the value only from the file.
    EXPECT_EQ(SettingsStore(path).Get("key"), awkward);

    const LogWatcher log;
    const std::string whole = ReadFile(path);
    WriteFile(path, whole.substr(0, whole.size() - 4));
    EXPECT_EQ(SettingsStore(path).Get("key", "fallback"), "fallback");
    EXPECT_TRUE(log.Saw("damaged"));

    // The folder `missing` does not exist, so there is nowhere to write the file.
    SettingsStore homeless(folder / "missing/settings.xml");
    homeless.Set("key", "value");
    EXPECT_FALSE(homeless.Flush());
}

}  // namespace
}  // namespace engine
