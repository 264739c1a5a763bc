/*
 * Passes writing, downloads and folder work to one Java class, and does reading, existence checks
 * and unpacking natively. The two halves meet in full paths: GetFilePathInDocuments asks Java
 * where a file lies, and the native calls take the answer. No state is kept between calls.
 */
#include "TSYEngine/Files/TSYFileSaverAdapter.h"

#include "TSYEngine/Files/ZipArchive.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/JavaClass.h"

namespace tessaly {

namespace {

// This class and the method names below are given as text, so a rename on the Java side still
// compiles here.
const engine::jni::JavaClass kFileSaver{"com/tessaly/tsyjavalib/TSYFileSaver"};

}  // namespace

void TSYFileSaverAdapter::SaveFileContentToDocuments(const std::string& file, const std::string& content) {
    kFileSaver.Call("SaveFileContentToDocuments", file, content);
}

void TSYFileSaverAdapter::AppendContentToFileInDocuments(const std::string& file, const std::string& content) {
    kFileSaver.Call("AppendFileContentToDocuments", file, content);
}

void TSYFileSaverAdapter::SaveFileContentFromURL(const std::string& url, const std::string& file) {
    kFileSaver.Call("SaveFileContentFromURL", url, file);
}

bool TSYFileSaverAdapter::SaveFileToDocumentsFromDownloads(const std::string& file) {
    return kFileSaver.Call<bool>("SaveFileToDocumentsFromDownloads", file);
}

void TSYFileSaverAdapter::CreateFolderInPath(const std::string& path) {
    kFileSaver.Call("CreateFolderInPath", path);
}

void TSYFileSaverAdapter::CopyFromAssets(const std::string& file) {
    kFileSaver.Call("CopyFromAssets", file);
}

void TSYFileSaverAdapter::RemoveFileInDocuments(const std::string& file) {
    kFileSaver.Call("RemoveFileInDocuments", file);
}

std::string TSYFileSaverAdapter::GetFilePathInDocuments(const std::string& name) {
    return kFileSaver.Call<std::string>("getFilePathInDocuments", name);
}

std::string TSYFileSaverAdapter::GetUserAgent() {
    return kFileSaver.Call<std::string>("getUserAgent");
}

void TSYFileSaverAdapter::TestFunction() {
    kFileSaver.Call("testFunction");
}

std::string TSYFileSaverAdapter::GetFilePathInBundle(const std::string& name, const std::string& extension) {
    // Joins "logo" and "png" to "logo.png", without checking that the file is there.
    return name + "." + extension;
}

bool TSYFileSaverAdapter::FileExistAtPath(const std::string& path) {
    return engine::files::Exists(path);
}

std::string TSYFileSaverAdapter::GetFileFileContent(const std::string& path) {
    // A file that cannot be read looks like an empty one to the caller.
    const std::string content = engine::files::Read(path).value_or("");
    // With no NUL, find gives npos and substr keeps the whole text.
    return content.substr(0, content.find('\0'));
}

engine::Ref<engine::Array> TSYFileSaverAdapter::GetFileFileContent(const std::string& /*name*/,
                                                                   const std::string& /*extension*/) {
    return engine::MakeRef<engine::Array>();
}

bool TSYFileSaverAdapter::ExtractFilesIn(const std::string& zipFile, const std::string& folder) {
    ZipArchive archive;
    // Stops at the first step that fails. The close is then skipped here, and the archive's
    // destructor does it.
    return archive.UnzipOpenFile(zipFile) && archive.UnzipFileTo(folder, true) && archive.UnzipCloseFile();
}

}  // namespace tessaly
