// The program's modes: the application elements, the menu and game steps,
// the transitions among menu, game, test screen and level editor, and the
// queries of the current mode.
#pragma once
#include "render/panel.h"

struct IKmd2;

struct Pro_ZOR_Elements {
  int zapas;
  t_LinesPole1 EditLin1;  // the level editor's line panel

  Pro_ZOR_Elements();
  // Behaviour tables, stage tree, the modes and the line panel; 1 / 0.
  int init_Sbor();
  void DrawFPSec() const;
  void EditLin1_Draw(const t_LinesPole1* panel) const;
};
extern Pro_ZOR_Elements ZOR_ELS;
extern Pro_ZOR_Elements* NowProj;

namespace ippi_zor1 {
int Menu_Step();
int Game_Step();
int Menu_ToGame();
int Menu_ToShaders();
int Game_ToMenu();
int Game_ToEdit1();
int Shaders_ToMenu();
int Edit1_ToGame();
}  // namespace ippi_zor1

// Sets an editor command up as the switch-table console command.
void Pro_zor__InitKmdCallOrg(IKmd2& command, int id);
// Click handler of the level editor's line panel.
void EditLin1_KnoCases(int line);

// Puts the cursor on a point of the main window (y counted downward).
void CursorTo(int x, int y);
void CursorToCentre();

int AktivIPPI_ResidentOfGame();
int AktivIPPI_ResidentOfEditor();

// Second keys of the hero's movement commands saved while the level editor runs.
extern int ik_ForwVers2_fromEd, ik_BackVers2_fromEd, ik_LeftVers2_fromEd, ik_RightVers2_fromEd;
// First menu frame of the run not yet drawn.
extern int Menu_FirstFrame;
