// STAND-IN for the land editor's commands, until it lands.
#pragma once

// Stand-in: the land editor's commands 156..209; does nothing and answers 1
// (the ticks are refreshed).
int EditLands_ProcMsg(int id);
