#pragma once

#include <GLES2/gl2.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/graphics/GLProgram.h"
#include "engine/graphics/Image.h"

namespace engine {

// A picture in GL, at its own size and premultiplied by alpha, with the program that draws it. It uploads itself
// again when it is used in a new GL context.
class Texture : public Object {
public:
    // A texture without a picture.
    Texture() = default;
    // Keeps the image in memory, to outlive the context.
    explicit Texture(Image image);
    // Reads a PNG file (see FileUtils.h), now and for each new context. Empty when it cannot be read.
    explicit Texture(std::string file);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool IsEmpty() const { return width_ == 0; }
    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }
    // 0 for an empty texture.
    GLuint Name();
    // The picture as GL holds it, read through an off-screen framebuffer.
    Image ReadPixels();

    GLProgram* Program() const { return program_.get(); }
    void SetProgram(Ref<GLProgram> program) { program_ = std::move(program); }

private:
    void Restore();
    void Upload(const Image& image);

    std::string file_;
    std::optional<Image> image_;
    Ref<GLProgram> program_;
    GLuint name_ = 0;
    int width_ = 0;
    int height_ = 0;
    int context_ = 0;
};

}  // namespace engine
