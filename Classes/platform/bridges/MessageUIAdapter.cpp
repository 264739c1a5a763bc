/*
 * Passes each request straight to the matching function of MiscManagerJni, without going through
 * MiscAdapter or keeping state.
 */
#include "platform/bridges/MessageUIAdapter.h"

#include "platform/bridges/MiscManagerJni.h"

namespace tessaly {

bool MessageUIAdapter::IsMessagingSupported() const {
    return IsMessagingSupportedJni();
}

void MessageUIAdapter::ShowEmailUI(const std::string& body) const {
    ShowEmailUIJni(body);
}

void MessageUIAdapter::ShowMessageUI() const {
    ShowMessageUIJni();
}

}  // namespace tessaly
