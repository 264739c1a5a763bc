#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/jni/Jni.h"

// How each C++ type crosses to Java and back: bool, int, std::int64_t, float, double, any text, and a vector of
// strings. Used by JavaClass.
namespace engine::jni {

struct StaticMethod {
    JNIEnv* env;
    jclass owner;
    jmethodID id;
};

// The result of a method that has none.
struct Void {};

template <typename T>
struct JavaType;

template <typename T>
using JavaTypeOf = JavaType<std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>>;

template <>
struct JavaType<Void> {
    static constexpr const char* kSignature = "V";
    static Void Invoke(const StaticMethod& method, const jvalue* args) {
        method.env->CallStaticVoidMethodA(method.owner, method.id, args);
        return {};
    }
};

template <typename T, char Letter, auto Field, auto CallMethod>
struct JavaPrimitive {
    static constexpr char kSignature[] = {Letter, '\0'};
    static jvalue ToJava(JNIEnv*, T value) {
        jvalue java{};
        java.*Field = value;
        return java;
    }
    static T Invoke(const StaticMethod& method, const jvalue* args) {
        return static_cast<T>((method.env->*CallMethod)(method.owner, method.id, args));
    }
};

template <>
struct JavaType<bool> : JavaPrimitive<bool, 'Z', &jvalue::z, &JNIEnv::CallStaticBooleanMethodA> {};
template <>
struct JavaType<int> : JavaPrimitive<int, 'I', &jvalue::i, &JNIEnv::CallStaticIntMethodA> {};
template <>
struct JavaType<std::int64_t> : JavaPrimitive<std::int64_t, 'J', &jvalue::j, &JNIEnv::CallStaticLongMethodA> {};
template <>
struct JavaType<float> : JavaPrimitive<float, 'F', &jvalue::f, &JNIEnv::CallStaticFloatMethodA> {};
template <>
struct JavaType<double> : JavaPrimitive<double, 'D', &jvalue::d, &JNIEnv::CallStaticDoubleMethodA> {};

// A method that threw returns null, so its result is never looked into.
template <typename T>
LocalRef<T> InvokeForObject(const StaticMethod& method, const jvalue* args) {
    const jobject result = method.env->CallStaticObjectMethodA(method.owner, method.id, args);
    return {method.env, method.env->ExceptionCheck() ? nullptr : static_cast<T>(result)};
}

template <>
struct JavaType<std::string> {
    static constexpr const char* kSignature = "Ljava/lang/String;";
    static LocalRef<jstring> ToJava(JNIEnv* env, std::string_view text) { return jni::ToJava(env, text); }
    static std::string Invoke(const StaticMethod& method, const jvalue* args) {
        return ToString(method.env, InvokeForObject<jstring>(method, args).get());
    }
};

template <>
struct JavaType<std::vector<std::string>> {
    static constexpr const char* kSignature = "[Ljava/lang/String;";
    static LocalRef<jobjectArray> ToJava(JNIEnv* env, const std::vector<std::string>& texts) {
        return jni::ToJava(env, texts);
    }
    static std::vector<std::string> Invoke(const StaticMethod& method, const jvalue* args) {
        return ToStrings(method.env, InvokeForObject<jobjectArray>(method, args).get());
    }
};

inline jvalue AsValue(jvalue value) {
    return value;
}

template <typename T>
jvalue AsValue(const LocalRef<T>& object) {
    return {.l = object.get()};
}

}  // namespace engine::jni
