#pragma once

#include "engine/core/Ref.h"
#include "engine/graphics/GLProgram.h"

namespace tessaly {

// The framework's two GL programs: texture times vertex colour, and the same times the alpha of a mask. Each reads its
// position, colour and texture coordinates from three consecutive attribute arrays. Game thread only.
class TSYShaderCache {
public:
    static constexpr GLuint kFirstArray = 0;
    static constexpr GLuint kFirstScratchArray = 3;
    static constexpr unsigned kArrays = 0b111u << kFirstArray;
    static constexpr unsigned kScratchArrays = 0b111u << kFirstScratchArray;

    static TSYShaderCache& sharedShaderCache();
    static void purgeSharedShaderCache();

    engine::GLProgram* getShader() const { return shader_.get(); }
    engine::GLProgram* getScratchShader() const { return scratchShader_.get(); }

    void LoadShader();
    void LoadScratchShader();
    void ReloadShader();

    // Enables the arrays whose bits are set and disables the others; GL hears only of the changes.
    static void EnableVertexAtributes(unsigned mask);

private:
    TSYShaderCache();

    engine::Ref<engine::GLProgram> shader_;
    engine::Ref<engine::GLProgram> scratchShader_;
};

}  // namespace tessaly
