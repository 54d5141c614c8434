// The parts of the keyboard and mouse state that ask the platform: scan
// codes, the asynchronous key state, the cursor and the wheel message.
#include "app/keys.h"
#include "foundation/switches.h"
#include "platform/window.h"
#include "render/screen.h"

// The main window, made by the window set-up.
extern plat::Wnd hWnd;

namespace nsMKeys {
void KScanCodeInitProc() {
  for (int v = 0; v < 256; v++)
    KScanCode[v] = static_cast<unsigned char>(plat::MapVirtualKey(v, plat::MAPVK_VK_TO_VSC) & 0xFF);
}

int ASyncKey(int key) {
  if (key <= 0) return 0;
  return (plat::GetAsyncKeyState(key) & 0x8000) ? 1 : 0;
}
}  // namespace nsMKeys

plat::Rect GClientScreen = {0, 0, 0, 0};

namespace {
// Number of a registered window message; this platform registers none.
unsigned RegisterWheelMessage(const char*) { return 0; }
}  // namespace

int SetExtraWheelMB(int) {
  Main_ExtraZMouseStatus = 1;
  uMSH_MOUSEWHEEL = RegisterWheelMessage("MSWHEEL_ROLLMSG");
  if (uMSH_MOUSEWHEEL == 0) {
    Main_ExtraZMouseStatus = 0;
    return 0;
  }
  return 1;
}

int MouseX(short relative, short enable) {
  if (enable != 1) return 0;
  plat::Point p = {0, 0};
  plat::GetCursorPos(&p);
  int x = p.x;
  if (relative != 0 && !Ekran.FullScreen) {
    plat::GetWindowRect(hWnd, &GClientScreen);
    x -= GClientScreen.left;
  }
  return x < 0 ? 0 : x;
}

int MouseY(short relative, short enable) {
  if (enable != 1) return 0;
  plat::Point p = {0, 0};
  plat::GetCursorPos(&p);
  int y = p.y;
  if (relative != 0 && !Ekran.FullScreen) {
    plat::GetWindowRect(hWnd, &GClientScreen);
    y -= GClientScreen.top;
  }
  y = static_cast<int>(Ekran.H) - y;
  return y < 0 ? 0 : y;
}

void MouseCoordRoot() {
  gMX = MouseX(0, 1) + 1;
  gMY = MouseY(0, 1);
}

namespace nsSwapKursor {
void ProcBegin(int x, int y, int value) {
  if (org2n[org2::MouseControlView] != 0) {
    mouseCtrl = 1;
    org2n[org2::MouseControlView] = 0;
  } else {
    mouseCtrl = 0;
  }
  if (org2n[org2::Kursor1Mute] == 0) {
    kursor1 = 1;
    org2n[org2::Kursor1Mute] = 1;
  } else {
    kursor1 = 0;
  }
  plat::SetCursorPos(x, y);
  plat::ShowCursor(1);
  org2n[org2::WinExtraToolsOn] = value;
}

void ProcEnd() {
  org2n[org2::WinExtraToolsOn] = 0;
  // Back from root coordinates (x + 1, y upward) to the screen's.
  plat::SetCursorPos(gMX - 1, static_cast<int>(Ekran.H) - gMY);
  if (mouseCtrl) org2n[org2::MouseControlView] = 1;
  if (kursor1) org2n[org2::Kursor1Mute] = 0;
  if (org2n[org2::Kursor0Mute] > 0) plat::ShowCursor(0);
}
}  // namespace nsSwapKursor
