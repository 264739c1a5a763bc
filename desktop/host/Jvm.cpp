/*
 * Creates the Java VM and carries the Java side's native calls to the Shell that is set at the
 * time. Start makes the VM, registers the natives and then loads the activity's class, in that
 * order. Requests to the shell pass through AskShell, which reads the pointer under the mutex in
 * State; SetShell changes it under the same mutex. What the VM prints comes in through PrintForVm
 * and shares that state.
 */
#include "desktop/host/Jvm.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "desktop/host/InstallFolder.h"
#include "engine/core/Log.h"
#include "engine/jni/Jni.h"

namespace desktop::jvm {
namespace {

using engine::jni::LocalRef;
using engine::jni::ToString;

// Java threads outlive the static destructors, so this is never destroyed.
struct State {
    // Recursive because PrintForVm holds it while AskShell takes it again, and because a shell's
    // method may make the VM print on the same thread.
    std::recursive_mutex mutex;
    Shell* shell = nullptr;
    std::string unfinishedLine;
};

State& GetState() {
    static auto& state = *new State;
    return state;
}

// Holds the lock for the whole request, so SetShell cannot return while another thread is still
// inside the old shell. Without a shell the answer is an empty Result: false for IsOnline, nothing
// for the void requests.
template <typename Result, typename... Parameters, typename... Args>
Result AskShell(Result (Shell::*request)(Parameters...), const Args&... args) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    return state.shell ? (state.shell->*request)(args...) : Result();
}

// The VM prints a line in several pieces.
[[gnu::format(printf, 2, 0)]] jint JNICALL PrintForVm(FILE* /*stream*/, const char* format, va_list args) {
    // A piece of more than 1023 characters is cut to fit the buffer, while the returned length is
    // that of the whole text.
    std::array<char, 1024> piece{};
    const int length = std::vsnprintf(piece.data(), piece.size(), format, args);

    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    std::string& text = state.unfinishedLine;
    text += piece.data();
    // Hands over whole lines and keeps the rest for the next piece. After "Warn" and then
    // "ing\nNext", it reports "Warning" and leaves "Next" in the state.
    for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n')) {
        AskShell(&Shell::ReportJvmLine, text.substr(0, end));
        text.erase(0, end + 1);
    }
    return length;
}

// The casts hide the function's type from the compiler, so each signature string must be matched
// to its function's parameters by hand.
template <typename Function>
JNINativeMethod Native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

void WriteLog(JNIEnv* env, jclass, jstring line) {
    // The line is an argument, not the format, so a percent sign in it is printed as it stands.
    engine::Log("%s", ToString(env, line).c_str());
}

jboolean IsOnline(JNIEnv*, jclass) {
    return AskShell(&Shell::IsOnline);
}

void KeepScreenOn(JNIEnv*, jclass, jboolean keepOn) {
    AskShell(&Shell::KeepScreenOn, keepOn != JNI_FALSE);
}

void Quit(JNIEnv*, jclass) {
    AskShell(&Shell::Quit);
}

void OpenLink(JNIEnv* env, jclass, jstring url) {
    AskShell(&Shell::OpenLink, ToString(env, url));
}

void ShowDialog(JNIEnv* env, jclass, jstring title, jstring message, jobjectArray buttons) {
    AskShell(&Shell::ShowDialog,
             Dialog{ToString(env, title), ToString(env, message), engine::jni::ToStrings(env, buttons)});
}

bool RegisterShellNatives(JNIEnv* env) {
    const std::array natives{
        Native("log", "(Ljava/lang/String;)V", WriteLog),
        Native("isOnline", "()Z", IsOnline),
        Native("keepScreenOn", "(Z)V", KeepScreenOn),
        Native("quit", "()V", Quit),
        Native("nativeOpenLink", "(Ljava/lang/String;)V", OpenLink),
        Native("nativeShowDialog", "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V", ShowDialog),
    };
    // When the class is not found this is null and a Java exception is pending, which Start
    // prints.
    const LocalRef shell(env, env->FindClass("com/tessaly/desktop/Shell"));
    return shell.get() && env->RegisterNatives(shell.get(), natives.data(), natives.size()) == JNI_OK;
}

// The activity's class initialiser calls System.loadLibrary.
bool LoadLibrary(JNIEnv* env) {
    return LocalRef(env, env->FindClass("com/varivovuzura/Pawfall/PawfallActivity")).get() != nullptr;
}

// The VM takes the encoding of file names from the environment's locale, and makes that locale the process's. The
// library's names are UTF-8 and its numbers are written with a point, whatever the player's language.
class Utf8Locale {
public:
    Utf8Locale() {
        if (const char* value = std::getenv(kVariable)) previous_ = value;
        setenv(kVariable, "C.UTF-8", 1);
    }
    // Only the environment variable is put back, so programs started later get the player's own
    // language. A value that was empty is removed, which means the same to the C library.
    ~Utf8Locale() { previous_.empty() ? unsetenv(kVariable) : setenv(kVariable, previous_.c_str(), 1); }

private:
    static constexpr char kVariable[] = "LC_ALL";
    std::string previous_;
};

JNIEnv* CreateVm(JniChecks checks) {
    const std::filesystem::path folder = InstallFolder();
    // The Java side does little: a small, quick-starting VM that leaves the signals to the host.
    std::vector<std::string> texts{"-Xrs",
                                   "-Xmx32m",
                                   "-XX:+UseSerialGC",
                                   "-XX:TieredStopAtLevel=1",
                                   "-XX:-UsePerfData",
                                   "-Djava.class.path=" + (folder / "pawfall.jar").string(),
                                   "-Djava.library.path=" + folder.string()};
    if (checks == JniChecks::On) texts.emplace_back("-Xcheck:jni");

    // The first option carries a function instead of a text. The others point into `texts`, which
    // must not grow or go away before the VM is created.
    std::vector<JavaVMOption> options{{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(PrintForVm)}};
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    // The last value makes the VM refuse to start on an option that it does not know, rather than
    // skip it.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    // Has to live across JNI_CreateJavaVM, which reads the locale, and restores the variable even
    // when the throw below leaves the function.
    const Utf8Locale locale;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start the Java VM");
    return static_cast<JNIEnv*>(env);
}

}  // namespace

void Start(JniChecks checks) {
    static JNIEnv* env = nullptr;
    if (env) return;
    env = CreateVm(checks);
    // The natives are in place before the activity's class initialiser runs.
    if (!RegisterShellNatives(env) || !LoadLibrary(env)) {
        // Prints the Java exception with its cause; the C++ one names only the folder.
        env->ExceptionDescribe();
        throw std::runtime_error("cannot load pawfall.jar and libpawfall.so from " + InstallFolder().string());
    }
}

void SetShell(Shell* shell) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.shell = shell;
}

}  // namespace desktop::jvm
