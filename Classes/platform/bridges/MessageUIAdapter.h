#pragma once

#include <string>

#include "engine/core/Object.h"

namespace tessaly {

// The Java side's composers for e-mail and text messages.
class MessageUIAdapter : public engine::Object {
public:
    bool IsMessagingSupported() const;
    bool IsEmailingSupported() const { return true; }
    void ShowEmailUI(const std::string& body) const;
    void ShowMessageUI() const;
};

}  // namespace tessaly
