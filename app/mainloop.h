// Process start-up, the message loop, frame timing and shut-down.
#pragma once

struct t_FPS {
    int FpsLast = 0;     // frames counted in the last full second
    int FrameMilli = 0;  // duration of the last frame
    int FrameCount = 0;  // frames since the current second began
    int SecondMark = 0;  // clock at the start of the current second
    int LastMilli = 0;   // clock at the last frame
};

extern t_FPS FPS0;
extern int Main_Done;
extern short PrintFPS_TBuf;

// Start-up, loop, shut-down; the process status: 0, or 1 when the start stopped.
int WinMain();
int WinProg_PrepOK();
bool Start1();
void ProcFPS(t_FPS& fps);
void NormFrmRerSec();
// Messages, then a frame while the window is active, a 500 ms sleep while it
// is not; ends on WM_QUIT, or after the frame that set entry 3.
void MessageLoop();
int PrivetUser();
int WinProgStartOverlap(const char* name);

// Screenshot file name for counter n (the date and clock come from the helpers).
void ScreenShotName(char* out, int size, int counter);
