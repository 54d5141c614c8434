// The level editor's typed-value input: state machine, entered-value checks
// and the input line's drawing.
#pragma once

struct t_Fgr;

// -1 idle; -100/-200/-300/-400 an orgFn entry; -102/-202/-302/-402 an int
// parameter of the selection; -103/-203/-303/-403 a float parameter; -104/-204
// the mesh number; -101/-201 a text setting.
extern int Glob_vvodF;
extern int Glob_InpF9_OrgFYch;   // orgFn index being edited
extern int InputFor_TBufOutput;  // text setting 1..10 of state -101, 0 none

void ippi_Edit1_InputRootStep1();
void ippi_Edit1_InputRootStep2();
void ippi_E1_InputFor_TBufOutput();
void ippi_E1_InputFor_TBufOutput2();
// Apply an entered value to f (nothing for null, an index outside the
// record or a read-only int parameter).
void Fgr_After_IntInput(t_Fgr* f, int index, int value);
void Fgr_After_FloInput(t_Fgr* f, int index, float value);
// Consequences of a changed float parameter: angles, and the box raised to
// the radius nf[29] or the height nf[49].
void Fgr_ProverNewZnaNF(t_Fgr* f, int index);
// Check and report a stepped parameter of the selection (the mesh number is
// clamped to the loaded meshes, 0 when there is none); 0 without a
// selection or for an index outside the record.
int EditFiguraProps_n_Prover(int index);
int EditFiguraProps_nf_Prover(int index);
void RenderInputString();
