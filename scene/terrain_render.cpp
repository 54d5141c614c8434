// Terrain drawing: per-frame patch visibility, the buffer and memory paths,
// the projected overlay, the editor's lit drawing and the plain polygons.
#include <GL/gl.h>
#include <GL/glext.h>

#include "app/globals.h"
#include "app/zormodes.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/glext2.h"
#include "render/glstate.h"
#include "render/light.h"
#include "render/material.h"
#include "scene/scene.h"
#include "world/world.h"

namespace {

// The entry point is null where buffer objects are unsupported, and then there is no binding to
// change. Binding 0 makes later array pointers count as memory addresses instead of buffer
// offsets.
void bindArray(unsigned id) {
  if (glx2::glBindBufferARB != nullptr) glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, id);
}

void unbindBuffers() {
  if (glx2::glBindBufferARB == nullptr) return;
  glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
  glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
}

// Views the flat float array as rows of three for the array calls. Nothing is copied, so the array
// has to outlive the draw.
const float (*asV3(const float* p))[3] { return reinterpret_cast<const float(*)[3]>(p); }
const float (*asUV(const float* p))[2] { return reinterpret_cast<const float(*)[2]>(p); }

// Outside the editor the polygon mode is left alone. Inside it, lines appear only if both the
// argument and the wire switch ask for them; otherwise front faces are filled.
void editorPolygonMode(int lineWhenWire) {
  if (!AktivIPPI_ResidentOfEditor()) return;
  glPolygonMode(GL_FRONT, lineWhenWire && org2n[org2::TerraWireMode] != 0 ? GL_LINE : GL_FILL);
}

void editorPolygonFill() {
  if (AktivIPPI_ResidentOfEditor()) glPolygonMode(GL_FRONT, GL_FILL);
}

}  // namespace

// ---- visibility ----

void cTerra::UseFrustum() {
  // Without patches there is nothing to test, so the piece is marked as not visible.
  if (loaded == 0 || patches == nullptr) {
    anyVisible = 0;
    return;
  }
  for (int k = 1; k <= patchCount; ++k) {
    cLoskut& p = patches[k];
    // Patch boxes are local to the piece, so its centre is added for the world-space test.
    // Disabled patches skip the test and come out invisible.
    const int in = p.enabled != 0 &&
                   Fru1.CubeInFrustum(p.box.x + box.x, p.box.y + box.y, p.box.z + box.z,
                                      p.box.hx);
    p.visible = in ? 1 : 0;
    if (in) anyVisible = 1;
  }
}

void cTerra::UseLogik() {
  if (loaded == 0) anyVisible = 0;
}

// Shows every enabled patch whatever the frustum test said; disabled patches keep the flag they
// had.
void cTerra::UseLoskutsAll() {
  if (patches == nullptr) return;
  for (int k = 1; k <= patchCount; ++k)
    if (patches[k].enabled != 0) patches[k].visible = 1;
}

// ---- drawing ----

void cTerra::DrawStripVBO(int patch) const {
  // Does not check the patch number, so callers must pass one from 1 to patchCount.
  const cLoskut& p = patches[patch];
  if (!OGL::Bind_ElemARB(p.vboIndex)) return;
  // With an index buffer bound, the null pointer means offset 0 in that buffer.
  glDrawElements(GL_TRIANGLE_STRIP, p.indexCount, GL_UNSIGNED_INT, nullptr);
}

// Needs the element buffer binding to be 0, or the index pointer would be taken as a buffer
// offset. That is why the buffer paths end with unbindBuffers.
void cTerra::DrawStripRAM(int patch) const {
  const cLoskut& p = patches[patch];
  if (p.indices == nullptr || p.indexCount <= 0) return;
  glDrawElements(GL_TRIANGLE_STRIP, p.indexCount, GL_UNSIGNED_INT, p.indices);
}

int cTerra::PatchOK(int patch) const {
  return loaded != 0 && patches != nullptr && patch >= 1 && patch <= patchCount ? 1 : 0;
}

// Buffers are used only if they are switched on, not barred by hand, and the vertex upload left a
// buffer name; in any other case the arrays in memory are drawn.
void cTerra::Render() {
  if (loaded == 0) return;
  if (org2n[org2::UseVBO] > 0 && vboVerts != 0 && org2n[org2::ManualZapretVBO] == 0)
    Render_WayVBO();
  else
    Render_WayRAM();
}

// Client array state is pushed here and popped even when the vertex buffer cannot be bound, so the
// stack stays balanced. The translation covers all patches, as their vertices are local to the
// piece.
void cTerra::Render_WayVBO() {
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  if (OGL::KlientVertex(vboVerts)) {
    if (org2n[org2::DrawLandsWithColorBuf] > 0) OGL::KlientColorBytes(vboColors);
    glPushMatrix();
    glTranslatef(box.x, box.y, box.z);
    for (int k = 1; k <= patchCount; ++k)
      if (patches[k].enabled != 0 && patches[k].visible != 0) RenderLoskut_WayVBO(k, 1);
    glPopMatrix();
  }
  glPopClientAttrib();
  // Clears both bindings so that later drawing from memory does not have its pointers read as
  // offsets.
  unbindBuffers();
}

// With full at 0 only the bare strip is drawn, under whatever state the caller has set. Otherwise
// the third or fourth texture switch selects the longer path.
void cTerra::RenderLoskut_WayVBO(int patch, int full) {
  if (!PatchOK(patch)) return;
  if (full == 0) {
    DrawStripVBO(patch);
    return;
  }
  if (org2n[org2::ProbLand0_UseTex3] != 0 || org2n[org2::ProbLand0_UseTex4] != 0)
    RenderLoskut_WayVBO_ExtraTex(patch);
  else
    RenderLoskut_WayVBO_Min(patch);
}

// Sets the state both textured buffer paths share, and AfterDrawElem switches the coordinate
// arrays off again. Call it before the strip is drawn.
void cTerra::WayVBO_Prep() {
  NomBlend(0);
  ColorMatF(1, 1, 1, 1);
  Svet::ProcCase(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  DefaultTexMix();
  OGL::TexCoord_StartKlient(0, vboUV1);
  if (org2n[org2::TerraTex2_E] != 0)
    OGL::TexCoord_StartKlient(1, vboUV2 != 0 ? vboUV2 : vboUV1);
  else
    OGL::TexCoord_KlientOFF(1);
}

void cTerra::RenderLoskut_WayVBO_Min(int patch) {
  if (!PatchOK(patch)) return;
  WayVBO_Prep();
  editorPolygonMode(1);
  DrawStripVBO(patch);
  AfterDrawElem(patch);
}

// Adds a scaled third texture and a light layer to the minimal path. Each sets up a texture matrix
// that has to be popped after the strip, so setup and cleanup depend on the same flags.
void cTerra::RenderLoskut_WayVBO_ExtraTex(int patch) {
  if (!PatchOK(patch)) return;
  WayVBO_Prep();
  const int useTex3 = org2n[org2::ProbLand0_UseTex3] != 0;
  if (useTex3) {
    OGL::TexCoord_StartKlient(2, vboUV1);
    USet_UnitSet(2, tex3Group, static_cast<unsigned>(tex3Index), tex3Env);
    OGL::TexRepeat(1);
    // A zero scale would squeeze all coordinates into one point, so it becomes 8, and the member
    // keeps that value for later draws.
    if (tex3Scale == 0) tex3Scale = 8;
    OGL::Tex_PushMatrix_Scale(tex3Scale, tex3Scale);
  } else {
    OGL::TexCoord_KlientOFF(2);
  }
  // The answer is kept because it decides after the draw whether unit 3's matrix, texture and
  // generated coordinates need undoing.
  const int light = needSvetoLayer(&SveKvad_box, &box);
  editorPolygonMode(1);
  DrawStripVBO(patch);
  if (useTex3) {
    OGL::TexCoord_KlientOFF(2);
    OGL::Tex_PopMatrix(2);
  }
  if (light) {
    OGL::Tex_PopMatrix(3);
    TexUnit(3, -1);
    OGL::Tex2DGenTC_Dis();
    TexUnit(0, 0);
  }
  AfterDrawElem(patch);
  Tex_KombiCase(0, -1, 0, -1, 0);
}

// The second texture is set up only if the piece has a second coordinate array in memory; the
// first is set in any case.
void cTerra::DefaultTexMix() {
  Tex_UnitSet(0, tex1Group, static_cast<unsigned>(tex1Index));
  OGL::TexRepeat(0);
  OGL::Layer_Modulate();
  if (uv2 != nullptr) {
    USet_UnitSet(1, tex2Group, static_cast<unsigned>(tex2Index), org2n[org2::ProbLand0_Env2]);
    OGL::TexRepeat(1);
    TexUnit(0, 0);
  }
}

// Must follow each textured strip: it switches off the coordinate arrays under the same switch
// that turned them on, and sets the first texture to repeat again. In the editor it may also draw
// the patch box, then returns front faces to fill.
void cTerra::AfterDrawElem(int patch) {
  OGL::TexCoord_KlientOFF(0);
  if (org2n[org2::TerraTex2_E] != 0) OGL::TexCoord_KlientOFF(1);
  Tex_UnitSet(0, tex1Group, static_cast<unsigned>(tex1Index));
  OGL::TexRepeat(1);
  if (AktivIPPI_ResidentOfEditor()) {
    if (org2n[org2::TerraLoskutBoxes] != 0 && PatchOK(patch)) Box0_Draw1(&patches[patch].box);
    glPolygonMode(GL_FRONT, GL_FILL);
  }
}

// The memory counterpart of Render_WayVBO. Buffer 0 is bound first so that the array addresses are
// taken as memory.
void cTerra::Render_WayRAM() {
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  bindArray(0);
  OGL::KlientVertex(asV3(verts));
  OGL::KlientNrm(asV3(smoothNormals));
  if (org2n[org2::DrawLandsWithColorBuf] > 0)
    OGL::KlientColorBytes(reinterpret_cast<const unsigned char(*)[3]>(colors));
  glPushMatrix();
  glTranslatef(box.x, box.y, box.z);
  for (int k = 1; k <= patchCount; ++k) {
    if (patches[k].enabled == 0) continue;
    if (patches[k].visible != 0) RenderLoskut(k, 1);
    // Does not look at visible, so enabled patches that failed the frustum test still get the
    // overlay.
    if (org2n[org2::LoskutAsProjOn] != 0) RenderLoskut_Proj(k);
  }
  glPopMatrix();
  glPopClientAttrib();
}

// Mirrors the minimal buffer path, with coordinates taken from memory. Unit 1 uses uv2 when it
// exists and uv1 otherwise.
void cTerra::RenderLoskut(int patch, int full) {
  if (!PatchOK(patch)) return;
  if (full == 0) {
    DrawStripRAM(patch);
    return;
  }
  const int tex2 = org2n[org2::TerraTex2_E] != 0;
  if (!tex2) OGL::TexCoord_KlientOFF(1);
  OGL::TexCoord_StartKlient(0, asUV(uv1));
  if (tex2) OGL::TexCoord_StartKlient(1, asUV(uv2 != nullptr ? uv2 : uv1));
  NomBlend(0);
  Svet::ProcCase(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  ColorMatF(1, 1, 1, 1);
  DefaultTexMix();
  editorPolygonMode(1);
  DrawStripRAM(patch);
  AfterDrawElem(patch);
}

// Draws the same strip a second time as an overlay on the ground.
void cTerra::RenderLoskut_Proj(int patch) {
  if (!PatchOK(patch)) return;
  OGL::TexCoord_KlientOFF(1);
  OGL::TexCoord_StartKlient(0, asUV(uv1));
  NomBlend(org2n[org2::temp_rect_Blend]);
  Svet::ProcCase(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  ColorMatF(1, 1, 1, 1);
  Tex_KombiCase(1, 0, org2n[org2::LoskutAsProj_Tex1], -1, 0);
  if (AktivIPPI_ResidentOfEditor()) glPolygonMode(GL_FRONT, GL_LINE);
  // Depth writes are off so the overlay leaves the ground's depth values alone, and the 0.1 lift
  // below stops the two equal surfaces from flickering against each other. Both are put back after
  // the strip.
  glDepthMask(GL_FALSE);
  glPushMatrix();
  glTranslatef(0, 0.1f, 0);
  DrawStripRAM(patch);
  glPopMatrix();
  glDepthMask(GL_TRUE);
  OGL::TexCoord_KlientOFF(0);
  editorPolygonFill();
}

void cTerra::Render2() {
  if (loaded == 0 || patches == nullptr) return;
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  bindArray(0);
  OGL::KlientVertex(asV3(verts));
  // Remembers whether the normals were missing, so that only those built for this call are freed
  // at the end. They must exist before KlientNrm takes their address and stay until the last strip
  // is drawn.
  const int built = smoothNormals == nullptr;
  if (built) SetSmoothNormals();
  OGL::KlientNrm(asV3(smoothNormals));
  for (int k = 1; k <= patchCount; ++k)
    if (patches[k].enabled != 0) RenderLoskut2(k);
  glPopClientAttrib();
  if (built) KillNormals();
}

// Shows shape and not texture: lighting on, coordinate arrays and textures off, and a test
// material bound. Front faces return to fill at the end, whatever the wire switch chose.
void cTerra::RenderLoskut2(int patch) {
  if (!PatchOK(patch)) return;
  OGL::TexCoord_KlientOFF(0);
  OGL::TexCoord_KlientOFF(1);
  NomBlend(0);
  glEnable(GL_LIGHTING);
  Fog_ProcCase(0, 1, 0, 0, 0);
  Material_RS::Bind(matTest1, 1);
  Tex_KombiCase(0, -1, 0, -1, 0);
  glPolygonMode(GL_FRONT, org2n[org2::TerraWireMode] != 0 ? GL_LINE : GL_FILL);
  DrawStripRAM(patch);
  if (org2n[org2::TerraLoskutBoxes] != 0) Box0_Draw1(&patches[patch].box);
  glPolygonMode(GL_FRONT, GL_FILL);
}

// Chooses between buffers and memory like Render, but does not consult the manual ban on buffers.
void cTerra::Render_Poly() {
  if (loaded == 0 || patches == nullptr) return;
  if (org2n[org2::UseVBO] > 0 && vboVerts != 0)
    Render_WayVBO_Poly();
  else
    Render_WayRAM_Poly();
}

void cTerra::Render_WayRAM_Poly() {
  if (loaded == 0 || patches == nullptr) return;
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  bindArray(0);
  OGL::KlientVertex(asV3(verts));
  glPushMatrix();
  glTranslatef(box.x, box.y, box.z);
  // Only enabled counts here, so patches outside the camera's view are drawn as well.
  for (int k = 1; k <= patchCount; ++k)
    if (patches[k].enabled != 0) DrawStripRAM(k);
  glPopMatrix();
  OGL::KlientVertexOFF();
  glPopClientAttrib();
}

// The bare strips of the enabled patches from the buffers, so that picking
// and the land-shadow bake see the ground on the buffer path too.
void cTerra::Render_WayVBO_Poly() {
  if (loaded == 0 || patches == nullptr) return;
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  // If the vertex buffer cannot be bound nothing is drawn, but the pop and the unbinding below
  // still run.
  if (OGL::KlientVertex(vboVerts)) {
    glPushMatrix();
    glTranslatef(box.x, box.y, box.z);
    for (int k = 1; k <= patchCount; ++k)
      if (patches[k].enabled != 0) DrawStripVBO(k);
    glPopMatrix();
    OGL::KlientVertexOFF();
  }
  glPopClientAttrib();
  unbindBuffers();
}

// Stops at the lower of the arena's last index and the array's, both inclusive, and passes over
// slots that hold no loaded piece.
void RenderArenaLands() {
  for (int i = 0; i <= ArenV[1].LandLast && i <= Land_Last; ++i)
    if (Land[i].loaded != 0) Land[i].Render();
}
