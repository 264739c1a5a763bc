#pragma once

#include <string>

#include "TSYEngine/Textures/TSYTexture2D.h"

namespace tessaly {

// One use of a cached texture, given back by the destructor or by assigning another lease. The texture is freed by the
// next clean-up, which every screen's destructor runs.
class TextureLease {
public:
    TextureLease() = default;
    explicit TextureLease(std::string name);
    TextureLease(TextureLease&& other) noexcept = default;
    TextureLease& operator=(TextureLease other) noexcept;
    ~TextureLease();

    // None for an empty lease.
    TSYTexture2D* get() const { return texture_.get(); }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    engine::Ref<TSYTexture2D> texture_;
};

// Loads a sheet's frames and leases its texture, so that sprites can be made from its frame names.
class SheetLease {
public:
    // Frames are small and usually stay. Sheets whose folder names recur in other sheets, like a machine's, must go.
    enum class Frames { Keep, RemoveAtEnd };

    SheetLease() = default;
    explicit SheetLease(const std::string& name, Frames frames = Frames::Keep);
    SheetLease(SheetLease&& other) noexcept = default;
    SheetLease& operator=(SheetLease other) noexcept;
    ~SheetLease();

    TSYTexture2D* GetTexture() const { return texture_.get(); }

private:
    TextureLease texture_;
    Frames frames_ = Frames::Keep;
};

}  // namespace tessaly
