#pragma once

#include <string>

// The static methods of the Java class EventLogManager, for EventsLogAdapter.
namespace vodezeri {

void SetUserIDJni(const std::string& id);
void StartSessionJni(const std::string& loggingKey, int mode);
void StopSessionJni();
void EnableDebugJni();
void DisableDebugJni();
void CustomEventJni(const std::string& name, const std::string& kind, const std::string& label,
                    const std::string& value, const std::string& level, const std::string& extra);
void sendEventJni(const std::string& category, const std::string& action, const std::string& name, int amount);

}  // namespace vodezeri
