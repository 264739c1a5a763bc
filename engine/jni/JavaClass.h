#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/jni/JavaTypes.h"

namespace engine::jni {

// A Java class whose static methods are called with C++ values, from any thread:
//
//     const JavaClass kStore{"com/example/Store"};
//     bool sound = kStore.Call<bool>("GetBoolean", "sound", true);  // (Ljava/lang/String;Z)Z
//
// The signature follows from the types (see JavaTypes.h). Define each one at namespace scope, so that it is found
// while the library loads.
class JavaClass {
public:
    explicit JavaClass(const char* path) noexcept;
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    // A missing class or method, and a Java exception, are logged and give false, 0 or nothing.
    template <typename Result = void, typename... Args>
    Result Call(const char* method, const Args&... args) const {
        if constexpr (std::is_void_v<Result>) {
            TryCall(method, args...);
        } else {
            return TryCall<Result>(method, args...).value_or(Result{});
        }
    }

    // The same, but gives none where Call gives its default.
    template <typename Result = Void, typename... Args>
    std::optional<Result> TryCall(const char* method, const Args&... args) const {
        static const std::string signature =
            (std::string("(") + ... + JavaTypeOf<Args>::kSignature) + ")" + JavaType<Result>::kSignature;
        const auto found = FindMethod(method, signature.c_str());
        if (!found) return std::nullopt;

        const std::tuple held{JavaTypeOf<Args>::ToJava(found->env, args)...};
        const auto values = std::apply(
            [](const auto&... each) { return std::array<jvalue, sizeof...(Args) + 1>{AsValue(each)...}; }, held);
        if (Threw(found->env, method)) return std::nullopt;

        Result result = JavaType<Result>::Invoke(*found, values.data());
        if (Threw(found->env, method)) return std::nullopt;
        return result;
    }

    static void FindAll(JNIEnv* env);

private:
    std::optional<StaticMethod> FindMethod(const char* method, const char* signature) const;
    bool Threw(JNIEnv* env, const char* method) const;

    const char* path_;
    mutable std::atomic<jclass> class_{nullptr};
    const JavaClass* next_;  // all of them form a list, for FindAll
};

}  // namespace engine::jni
