#pragma once

#include <string>

#include "engine/core/Array.h"

namespace tessaly {

// The file service. The documents folder and writing to it belong to the Java side; reading and unpacking are native.
// Safe from any thread, and never throws.
class TSYFileSaverAdapter {
public:
    static void SaveFileContentToDocuments(const std::string& file, const std::string& content);
    static void AppendContentToFileInDocuments(const std::string& file, const std::string& content);
    static void SaveFileContentFromURL(const std::string& url, const std::string& file);
    static bool SaveFileToDocumentsFromDownloads(const std::string& file);
    static void CreateFolderInPath(const std::string& path);
    static void CopyFromAssets(const std::string& file);
    static void RemoveFileInDocuments(const std::string& file);
    static std::string GetFilePathInDocuments(const std::string& name);
    static std::string GetUserAgent();
    static void TestFunction();

    // Android has no such flag.
    static void RemoveFromBackupFlag(const std::string& /*path*/) {}
    static std::string GetFilePathInBundle(const std::string& name, const std::string& extension);

    // A path that begins with a slash is a file on disk, any other an asset of the application package.
    static bool FileExistAtPath(const std::string& path);
    // The text up to its first NUL byte; empty when the file cannot be read.
    static std::string GetFileFileContent(const std::string& path);
    // Always an empty array on this platform.
    static engine::Ref<engine::Array> GetFileFileContent(const std::string& name, const std::string& extension);

    // Unpacks a zip archive over what the folder holds. After a failure, the files finished before it stay.
    static bool ExtractFilesIn(const std::string& zipFile, const std::string& folder);
};

}  // namespace tessaly
