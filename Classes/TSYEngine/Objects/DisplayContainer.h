#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace tessaly {

// Owns drawable objects and draws them in order, the last on top. Children come from MakeRef: an object that is a
// plain member is drawn by its owner instead.
class DisplayContainer : public engine::Object {
public:
    static constexpr int kNotFound = -1;

    // Each makes a child and appends it; the result is valid while the child stays in the list.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        const auto child = engine::MakeRef<T>(std::forward<Args>(args)...);
        addDisplayChild(child);
        return *child;
    }
    // The frame where its sheet places it.
    TSYBasicObject& AddSprite(std::string_view frame) { return Add<TSYBasicObject>(frame); }
    TSYBasicObject& AddSprite(std::string_view frame, engine::Point centre) {
        return Add<TSYBasicObject>(frame, centre);
    }

    void addDisplayChild(engine::Ref<TSYBasicObject> child);
    void removeDisplayChild(const TSYBasicObject* child);
    void removeAllDisplayChildren();
    // An index past the end means the end.
    void setIndex(std::size_t index, const TSYBasicObject* child);
    void setToTop(const TSYBasicObject* child);
    int getIndexOfDisplayChild(const TSYBasicObject* child) const;
    const std::vector<engine::Ref<TSYBasicObject>>& GetDisplayChildren() const { return children_; }

    // Stops at the first empty entry.
    void Draw();

private:
    std::vector<engine::Ref<TSYBasicObject>> children_;
};

}  // namespace tessaly
