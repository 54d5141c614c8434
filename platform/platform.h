// Public interface of platform/: the window system layer (windows, messages,
// input, OpenGL contexts, pixel buffers, message boxes, popup menus) on SDL2
// and GLX.
// Handles: plat::Wnd (window), plat::Dc (device context), plat::Glrc (GL
// context), plat::Pbuffer (off-screen buffer). Constants keep their usual
// values (plat::WM_KEYDOWN 0x100, plat::VK_ESCAPE 27, plat::IDYES 6, ...).
#pragma once
#include "platform/wintypes.h"
#include "platform/window.h"
#include "platform/gl.h"
#include "platform/system.h"
#include "platform/dialogs.h"
#include "platform/font.h"
#include "platform/menus.h"
