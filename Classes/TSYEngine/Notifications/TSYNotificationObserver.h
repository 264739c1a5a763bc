#pragma once

#include <utility>

#include "TSYEngine/Utilities/Callback.h"

namespace tessaly {

// One registration with the notification centre. It keeps neither its target nor its default object alive.
class TSYNotificationObserver : public engine::Object {
public:
    using Handler = Callback<engine::Object*>;

    TSYNotificationObserver(Handler handler, engine::Object* defaultObject)
        : handler_(std::move(handler)), defaultObject_(defaultObject) {}

    bool HasTarget() const { return handler_.Target() != nullptr; }
    bool ContainsTarget(const engine::Object* object) const { return handler_.Target() == object; }
    void ProcessNotificationObserver(engine::Object* data) const { handler_(data ? data : defaultObject_.get()); }

private:
    Handler handler_;
    engine::WeakRef<engine::Object> defaultObject_;
};

}  // namespace tessaly
