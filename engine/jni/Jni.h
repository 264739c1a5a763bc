#pragma once

#include <jni.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::jni {

// For JNI_OnLoad. Also finds every JavaClass, which a native thread could not do later.
void SetJavaVM(JavaVM* vm);

// This thread's environment, or none without a VM. A native thread is attached at first use and detached as it ends.
JNIEnv* Env();

// Clears a pending Java exception, and tells whether there was one.
bool ClearException(JNIEnv* env);

// Owns one local reference.
template <typename T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T object) : env_(env), object_(object) {}
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), object_(std::exchange(other.object_, nullptr)) {}
    ~LocalRef() {
        if (object_) env_->DeleteLocalRef(object_);
    }

    T get() const { return object_; }

private:
    JNIEnv* env_;
    T object_;
};

// Texts are standard UTF-8 on this side; a byte that is not becomes U+FFFD. A null string or array reads as empty.
LocalRef<jstring> ToJava(JNIEnv* env, std::string_view text);
LocalRef<jobjectArray> ToJava(JNIEnv* env, std::span<const std::string> texts);
std::string ToString(JNIEnv* env, jstring text);
std::vector<std::string> ToStrings(JNIEnv* env, jobjectArray texts);

}  // namespace engine::jni
