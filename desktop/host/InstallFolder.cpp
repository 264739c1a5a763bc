/*
 * Finds the folder by asking the loader which file holds SetJavaVM, then resolving symbolic links
 * in that path.
 */
#include "desktop/host/InstallFolder.h"

#include <dlfcn.h>

#include "engine/jni/Jni.h"

namespace desktop {

std::filesystem::path InstallFolder() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&engine::jni::SetJavaVM), &library);
    return std::filesystem::canonical(library.dli_fname).parent_path();
}

}  // namespace desktop
