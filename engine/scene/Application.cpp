#include "engine/scene/Application.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/NotificationCenter.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application() {
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::Current() {
    return current;
}

TargetPlatform Application::GetTargetPlatform() {
#ifdef __ANDROID__
    return TargetPlatform::Android;
#else
    return TargetPlatform::Linux;
#endif
}

bool Application::Run() {
    const AutoreleasePool pool;
    return OnLaunch();
}

void RestoreGraphics() {
    gl::ContextRecreated();
    primitives::Reset();
    TextureCache::GetInstance().ReloadAll();
    NotificationCenter::GetInstance().Post(kComeToForegroundEvent);
    Director::GetInstance().SetGLDefaults();
}

}  // namespace engine
