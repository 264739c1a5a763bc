#include "bonusgames/doubleornothing/DoNBasicObject.h"

#include <GLES2/gl2.h>

#include "engine/graphics/MatrixStack.h"

namespace tessaly {

// Quads are wound counter-clockwise towards the viewer, so culling back faces hides a turned-away side.
void DoNBasicObject::PreDraw() {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    engine::matrix::RotateX(rotationX_);
    engine::matrix::RotateY(rotationY_);
    engine::matrix::RotateZ(rotationZ_);
}

void DoNBasicObject::PostDraw() {
    glDisable(GL_CULL_FACE);
}

}  // namespace tessaly
