// The benchmarks' GL: one hidden 512 x 512 window with a compatibility
// context and the extension table, opened once.
#pragma once
#include "platform/platform.h"
#include "render/glext2.h"

namespace benchgl {

const int kW = 512, kH = 512;

// 1 once the context is current; later calls answer the first result.
inline bool OpenGl() {
  static int state = 0;
  if (state != 0) return state > 0;
  state = -1;
  if (!plat::PlatformInit()) return false;
  plat::WndClass wc = {"zorBench", plat::CS_OWNDC, nullptr, 0};
  plat::RegisterClass(wc);
  plat::Wnd w = plat::CreateWindowEx(0, "zorBench", "bench", plat::WS_POPUP, 0, 0, kW, kH);
  if (!w) return false;
  plat::Dc dc = plat::GetDC(w);
  plat::PixelFormatDescriptor pfd = {
      plat::PFD_DRAW_TO_WINDOW | plat::PFD_SUPPORT_OPENGL | plat::PFD_DOUBLEBUFFER, 32, 24, 8};
  const int f = plat::ChoosePixelFormat(dc, pfd);
  if (!f || !plat::SetPixelFormat(dc, f)) return false;
  plat::Glrc rc = plat::CreateContext(dc, nullptr);
  if (!rc || !plat::MakeCurrent(dc, rc)) return false;
  initExtensions(dc);
  state = 1;
  return true;
}

}  // namespace benchgl
