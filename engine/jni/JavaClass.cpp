#include "engine/jni/JavaClass.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine::jni {
namespace {

// Grows only while static objects are constructed, before any thread reads it.
const JavaClass* newestClass = nullptr;

}  // namespace

JavaClass::JavaClass(const char* path) noexcept : path_(path), next_(std::exchange(newestClass, this)) {}

void JavaClass::FindAll(JNIEnv* env) {
    for (const JavaClass* each = newestClass; each; each = each->next_) {
        if (each->class_.load()) continue;
        const LocalRef<jclass> found(env, env->FindClass(each->path_));
        if (!ClearException(env)) each->class_ = static_cast<jclass>(env->NewGlobalRef(found.get()));
    }
}

std::optional<StaticMethod> JavaClass::FindMethod(const char* method, const char* signature) const {
    JNIEnv* env = Env();
    const jclass owner = class_.load();
    if (env && owner) {
        const jmethodID id = env->GetStaticMethodID(owner, method, signature);
        if (!ClearException(env)) return StaticMethod{env, owner, id};
    }
    Log("Java method not found: %s.%s%s", path_, method, signature);
    return std::nullopt;
}

bool JavaClass::Threw(JNIEnv* env, const char* method) const {
    if (!ClearException(env)) return false;
    Log("Java method threw: %s.%s", path_, method);
    return true;
}

}  // namespace engine::jni
