// Rebinding the game's commands from the key grid: the capture state the
// window procedure fills and the frame-type 5 procedure that applies it.
#pragma once

// 0 idle, 1 waiting for a key, 2 a key was captured into GlobKmd_KnoSmenKey.
extern int GlobKmd_KnoSmenFlag;
extern int GlobKmd_KnoSmenKey;
// Command (0..15) and key version (0..2) being rebound.
extern int GlobKmd_KnoSmen_NomKmd, GlobKmd_KnoSmen_Vers;

// Arms the capture for a command and version; ignored while armed, out of
// range clears it.
void StartSet_Kmd_KnoVers(int command, int version);
// One step of a rebinding (frame type 5).
void Set_Kmd_KnoVers();
// Rewrites the key lines of all 16 commands in text group 0.
void KmdGrid_UpdateKeyLines();

// The key grid's mouse icon: picture number and place (0 none).
extern int Menu_DopMouseIcon, Menu_DopMouseIconX, Menu_DopMouseIconY;
// Both hints of a grid line from text group 1; 1 for an enabled command.
int UpdateHint_KmdGrid(int line);
// Icon of the mouse key in the grid cell under the mouse, 0 none.
int SpeMouseIconInControl(int line, int x, int width);
// Frame type 4: hints, mouse icon and the click that starts a rebinding.
void KmdGrid_FrmUpdate();
