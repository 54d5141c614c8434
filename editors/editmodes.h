// One frame of each editor mode and of the material/shader test screen, and
// the transitions among the editors.
#pragma once

struct IKmd2;

namespace ippi_zor1 {
int Edit1_Step();
int EditMdl_Step();
int EditLands_Step();
int Shaders_Step();
int Edit1_ToEditMdl();
int EditMdl_ToEdit1();
int Edit1_ToEditLands();
int EditLands_ToEdit1();
}  // namespace ippi_zor1

// 1 when the 8 key is down without Shift, Ctrl and J.
int spe_ik_8Mult();

// The level editor's four commands and the test screen's fourteen.
IKmd2* inerZOR1Edit1Kmd();
IKmd2* inerZOR1ShadersKmd();

// Test seam: the next call of each step reads its definition file again.
void EditModes_ResetFirstCalls();
