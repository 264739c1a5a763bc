#include <gmock/gmock.h>

#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "tests/support/LogWatcher.h"
#include "tests/support/Zip.h"

namespace engine {
namespace {

using namespace support;

TEST(Files, RelativeNamesComeFromThePackageAndAbsoluteOnesFromDisk) {
    const std::string binary("a\0b", 3);
    const TestPackage package(ZipEntries{{"folder/packed.bin", binary}});
    const TempFolder folder;

    EXPECT_EQ(files::Read("folder/packed.bin"), binary);
    EXPECT_EQ(files::Read(files::FullPath("folder/packed.bin")), binary);
    EXPECT_EQ(files::Read(folder.Write("loose.bin", binary)), binary);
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
    bytes[bytes.find("assets/a") + 14] ^= 1;
    ASSERT_TRUE(files::SetPackagePath(folder.Write("damaged.zip", bytes)));
    EXPECT_EQ(files::Read("a"), std::nullopt);
}

TEST(Settings, OutliveARestartAndADamagedFileStartsEmpty) {
    const TempFolder folder;
    const std::string path = folder / "settings.xml";
    const std::string awkward = "<a & \"b\">\n\u00E9";
    SettingsStore store(path);
    store.Set("key", awkward);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(path).Get("key"), awkward);

    const LogWatcher log;
    const std::string whole = ReadFile(path);
    WriteFile(path, whole.substr(0, whole.size() - 4));
    EXPECT_EQ(SettingsStore(path).Get("key", "fallback"), "fallback");
    EXPECT_TRUE(log.Saw("damaged"));

    SettingsStore homeless(folder / "missing/settings.xml");
    homeless.Set("key", "value");
    EXPECT_FALSE(homeless.Flush());
}

}  // namespace
}  // namespace engine
