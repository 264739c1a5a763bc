#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace tessaly {

// One posted notification: its name and the data, if any, which it keeps alive.
class TSYNotificationObject : public engine::Object {
public:
    TSYNotificationObject(std::string name, engine::Ref<engine::Object> data)
        : name_(std::move(name)), data_(std::move(data)) {}

    const std::string& getName() const { return name_; }
    engine::Object* getData() const { return data_.get(); }
    void setData(engine::Ref<engine::Object> data) { data_ = std::move(data); }

private:
    std::string name_;
    engine::Ref<engine::Object> data_;
};

}  // namespace tessaly
