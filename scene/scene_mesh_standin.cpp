// STAND-IN bodies of the model-group binding of RenderSys2 (scene_standin.h),
// until the render-order queues land.
#include "scene/scene.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "foundation/switches.h"
#include "render/glext2.h"
#include "render/mdlgru.h"

int RenderSys2::bindUseVBO = 0;

void RenderSys2::Bind_MGru(int group, int forceRAM) {
  if (group == Glob_D1g || group < 0 || group >= kMdlGruSlots) return;
  if (group == 1 && org2n[org2::NeedLoadEtapMeshOK] == 0) return;
  if (org2n[org2::GL_PushClientAll] != 0) return;
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  org2n[org2::GL_PushClientAll] = 1;
  Glob_D1g = group;
  if (org2n[org2::UseVBO] == 0) forceRAM = 1;
  if (forceRAM != 0) {
    MdlGVBO[group].SetPointerRAM();
    bindUseVBO = 0;
    priv_DrawMeshWayVBO = 0;
  } else {
    bindUseVBO = MdlGVBO[group].SetPointerVBO();
    priv_DrawMeshWayVBO = 1;
  }
}

void RenderSys2::BindClear_MGru() {
  if (org2n[org2::GL_PushClientAll] == 0) return;
  org2n[org2::GL_PushClientAll] = 0;
  glPopClientAttrib();
  Glob_D1g = -1;
  if (org2n[org2::UseVBO] != 0 && bindUseVBO != 0) {
    bindUseVBO = 0;
    if (glx2::glBindBufferARB != nullptr) {
      glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
      glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    }
  }
}
