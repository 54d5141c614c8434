// STAND-INS for the per-kind figure drawing until its looks land (see scene/fgrdraw.h).
#include <GL/gl.h>

#include <cmath>
#include <new>

#include "foundation/helpers.h"
#include "foundation/log.h"
#include "scene/scene.h"
#include "world/world.h"

// Drawing stand-ins: only noted.
void FgrDraw_Sbor::OnlyDekor(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::OnlyDekor"); }
void FgrDraw_Sbor::DekorFly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::DekorFly"); }
void FgrDraw_Sbor::WarFly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::WarFly"); }
void FgrDraw_Sbor::WarBall(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::WarBall"); }
void FgrDraw_Sbor::GromBallSpr(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GromBallSpr"); }
void FgrDraw_Sbor::GromBall(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GromBall"); }
void FgrDraw_Sbor::Snar1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Snar1"); }
void FgrDraw_Sbor::Bomb1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Bomb1"); }
void FgrDraw_Sbor::PowerSnar_LandSvet(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::PowerSnar_LandSvet"); }
void FgrDraw_Sbor::PowerSnar(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::PowerSnar"); }
void FgrDraw_Sbor::SnarV1_LandSvet(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::SnarV1_LandSvet"); }
void FgrDraw_Sbor::SnarVrag1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::SnarVrag1"); }
void FgrDraw_Sbor::Vrag1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Vrag1"); }
void FgrDraw_Sbor::AnSpawner(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::AnSpawner"); }
void FgrDraw_Sbor::Medals(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Medals"); }
