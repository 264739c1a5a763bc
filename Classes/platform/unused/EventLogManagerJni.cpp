/*
 * Passes each call straight on to a static method of one Java class, with strings and integers as
 * arguments and no state but the class handle.
 */
#include "platform/unused/EventLogManagerJni.h"

#include "engine/jni/JavaClass.h"

namespace vodezeri {
namespace {

const engine::jni::JavaClass kEventLog{"com/varivovuzura/Pawfall/EventLogManager"};

}  // namespace

void SetUserIDJni(const std::string& id) {
    kEventLog.Call("SetUserID", id);
}

void StartSessionJni(const std::string& loggingKey, int mode) {
    kEventLog.Call("StartSession", loggingKey, mode);
}

void StopSessionJni() {
    kEventLog.Call("StopSession");
}

void EnableDebugJni() {
    kEventLog.Call("EnableDebug");
}

void DisableDebugJni() {
    kEventLog.Call("DisableDebug");
}

// Goes to the Java method LogEvent. The strings are passed by position, so a changed order here
// would put values in the wrong fields.
void CustomEventJni(const std::string& name, const std::string& kind, const std::string& label,
                    const std::string& value, const std::string& level, const std::string& extra) {
    kEventLog.Call("LogEvent", name, kind, label, value, level, extra);
}

void sendEventJni(const std::string& category, const std::string& action, const std::string& name, int amount) {
    kEventLog.Call("SendEvent", category, action, name, amount);
}

}  // namespace vodezeri
