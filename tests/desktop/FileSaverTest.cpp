/*
 * Calls the Java file saver through JNI and checks its work on disk from C++. One test saves,
 * appends, unpacks and fetches files in the documents folder; the other passes names that lead out
 * of it and expects nothing to change. Each test needs its own JavaSide before the first call.
 */
#include <gmock/gmock.h>

#include "engine/jni/JavaClass.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Zip.h"

namespace {

using namespace support;
namespace fs = std::filesystem;

const engine::jni::JavaClass kFileSaver{"com/tessaly/tsyjavalib/TSYFileSaver"};

TEST(JavaFileSaver, KeepsFilesOfAnyNameInTheDocumentsFolder) {
    const TestPackage package(ZipEntries{{"pack.zip", ZipBytes({{"art/paw.txt", "packed"}})}});
    const JavaSide java;

    // The paw lies beyond 16 bits, so Java keeps it as two chars, and JNI's modified UTF-8 spells
    // it otherwise than plain UTF-8.
    kFileSaver.Call("SaveFileContentToDocuments", "café/🐾.txt", "old");
    kFileSaver.Call("SaveFileContentToDocuments", "café/🐾.txt", "néw");
    kFileSaver.Call("AppendFileContentToDocuments", "café/🐾.txt", " 🐾");
    EXPECT_EQ(ReadFile(java.Document("café/🐾.txt")), "néw 🐾");
    EXPECT_EQ(kFileSaver.Call<std::string>("getFileContents", "café/🐾.txt"), "néw 🐾");

    kFileSaver.Call("CopyFromAssets", "pack.zip");
    kFileSaver.Call("ExtractFiles", "pack.zip", java.Document("machine"));
    kFileSaver.Call("RemoveFileInDocuments", "pack.zip");
    EXPECT_EQ(ReadFile(java.Document("machine/art/paw.txt")), "packed");
    EXPECT_FALSE(fs::exists(java.Document("pack.zip")));

    WriteFile(java.DataPath() / "downloads/new.png", "picture");
    EXPECT_TRUE(kFileSaver.Call<bool>("SaveFileToDocumentsFromDownloads", "new.png"));
    EXPECT_FALSE(kFileSaver.Call<bool>("SaveFileToDocumentsFromDownloads", "new.png"));
    EXPECT_EQ(ReadFile(java.Document("new.png")), "picture");
}

TEST(JavaFileSaver, RefusesNamesThatLeaveTheDocumentsFolder) {
    const JavaSide java;
    const fs::path precious = java.DataPath() / "documents-old";
    WriteFile(precious, "precious");

    // All three mean the same file beside the documents folder. Its name starts alike, so
    // comparing only the start of a path would let it through.
    for (const std::string name : {"../documents-old", "a/../../documents-old", precious.c_str()}) {
        SCOPED_TRACE(name);
        kFileSaver.Call("SaveFileContentToDocuments", name, "overwritten");
        kFileSaver.Call("AppendFileContentToDocuments", name, "appended");
        kFileSaver.Call("RemoveFileInDocuments", name);
        kFileSaver.Call("CreateFolderInPath", name + "-folder");
        EXPECT_EQ(kFileSaver.Call<std::string>("getFilePathInDocuments", name), "");
        EXPECT_EQ(kFileSaver.Call<std::string>("getFileContents", name), "");
    }
    kFileSaver.Call("RemoveFileInDocuments", "");
    // The target name is a good one, so the refusal must come from the address.
    kFileSaver.Call("SaveFileContentFromURL", "file://" + precious.string(), "stolen");

    EXPECT_EQ(ReadFile(precious), "precious");
    EXPECT_FALSE(fs::exists(precious.string() + "-folder"));
    // is_empty throws when the folder is missing, so this also shows that removing the empty name
    // left the folder itself.
    EXPECT_TRUE(fs::is_empty(java.Document("")));
}

}  // namespace
