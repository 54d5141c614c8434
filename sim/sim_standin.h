// Stand-ins of the simulation live in sim_standin.cpp; their declarations
// are in sim.h, each marked there.
#pragma once
