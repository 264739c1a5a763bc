#include "engine/jni/Jni.h"

#include <atomic>

#include "engine/core/Utf8.h"
#include "engine/jni/JavaClass.h"

namespace engine::jni {
namespace {

std::atomic<JavaVM*> javaVM{nullptr};

// Keeps a native thread attached for the rest of its life; as a daemon, so that it never holds up the VM's exit.
class Attachment {
public:
    explicit Attachment(JavaVM* vm) : vm_(vm) {
#ifdef __ANDROID__
        vm_->AttachCurrentThreadAsDaemon(&env_, nullptr);
#else
        vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env_), nullptr);
#endif
    }
    ~Attachment() {
        if (env_) vm_->DetachCurrentThread();
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    JNIEnv* Env() const {
        return env_;
    }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
};

}  // namespace

void SetJavaVM(JavaVM* vm) {
    javaVM = vm;
    if (JNIEnv* env = Env()) JavaClass::FindAll(env);
}

JNIEnv* Env() {
    JavaVM* vm = javaVM.load();
    if (!vm) return nullptr;
    if (void* env = nullptr; vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) return static_cast<JNIEnv*>(env);
    thread_local const Attachment attachment(vm);
    return attachment.Env();
}

bool ClearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Through UTF-16, because JNI's own UTF-8 functions use a modified form and may abort on anything else.
LocalRef<jstring> ToJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    return {env, env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()))};
}

LocalRef<jobjectArray> ToJava(JNIEnv* env, std::span<const std::string> texts) {
    const LocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
    const auto count = static_cast<jsize>(texts.size());
    LocalRef<jobjectArray> array(env, env->NewObjectArray(count, stringClass.get(), nullptr));
    for (jsize i = 0; i < count && !env->ExceptionCheck(); ++i) {
        env->SetObjectArrayElement(array.get(), i, ToJava(env, texts[i]).get());
    }
    return array;
}

std::string ToString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return Utf16ToUtf8(units);
}

std::vector<std::string> ToStrings(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> strings;
    const jsize count = texts ? env->GetArrayLength(texts) : 0;
    for (jsize i = 0; i < count; ++i) {
        const LocalRef<jstring> text(env, static_cast<jstring>(env->GetObjectArrayElement(texts, i)));
        strings.push_back(ToString(env, text.get()));
    }
    return strings;
}

}  // namespace engine::jni
