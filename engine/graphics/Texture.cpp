/*
 * Uploads a picture to GL and repeats that when the context has changed. Both constructors upload
 * at once through Restore, so they need a current context; later on, Name compares the context
 * numbers. The size getters make no such check and describe the latest upload.
 */
#include "engine/graphics/Texture.h"

#include "engine/graphics/GLState.h"

namespace engine {

Texture::Texture(Image image) : image_(std::move(image)) {
    Restore();
}

Texture::Texture(std::string file) : file_(std::move(file)) {
    Restore();
}

Texture::~Texture() {
    // In another context the same number may belong to a different texture, so the name is deleted
    // only in the context that made it.
    if (name_ != 0 && context_ == gl::ContextNumber()) gl::DeleteTexture(name_);
}

GLuint Texture::Name() {
    if (context_ != gl::ContextNumber()) Restore();
    return name_;
}

Image Texture::ReadPixels() {
    // Comes before the image is sized, since a restore can change width_ and height_.
    const GLuint name = Name();
    Image image{width_, height_, std::vector<std::uint8_t>(std::size_t{Image::kBytesPerPixel} * width_ * height_)};
    if (IsEmpty()) return image;
    GLint previous = 0;
    GLuint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

void Texture::Restore() {
    // Recorded before loading, so a file that cannot be read is not tried again until the next
    // context. The old name is dropped without deletion, having gone with its context.
    context_ = gl::ContextNumber();
    name_ = 0;
    width_ = height_ = 0;
    if (image_) return Upload(*image_);
    if (file_.empty()) return;
    if (const auto image = Image::Load(file_)) Upload(*image);
}

void Texture::Upload(const Image& image) {
    if (image.pixels.empty()) return;
    width_ = image.width;
    height_ = image.height;
    glGenTextures(1, &name_);
    gl::BindTexture(name_);
    // Clamped and without mipmaps, OpenGL ES 2.0 takes a texture of any size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace engine
