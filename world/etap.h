// The stage tree: stage, locations, groups and object records with their
// slots, placement, update and draw walks, picking and files.
#pragma once
#include <cstdio>
#include <string>

#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "world/wrk.h"

struct t_Svet;
struct t_VPortKam;

// Record magics and the end mark "FEND".
const unsigned EtapMagic = 5000555, LocMagic = 5111555, VvdMagic = 5222555, Fgr3Magic = 5333555;
const unsigned EtapFendMark = 0x444E4546u;

// File-name form of a name: every character but ASCII letters, digits, '_'
// and '-' becomes '_'.
std::string EtapSafeFileName(const char* name);

// One object record; free while Wrk is null.
struct Fgr3 {
  int n[180];     // per-behaviour ints: n[2] active, n[4] behaviour number
  float nf[97];   // per-behaviour floats
  t_Wrk* Wrk;     // behaviour (owned by WrkOne), null = free
  int LogIndex;
  int LinkNom[21];      // entry 0 the parent
  Fgr3* LinkPtr[21];    // entry 0 the parent
  t_Svet* mpSvet[8];

  Fgr3();
  int isFree() const { return Wrk == nullptr; }
  // Zeroes everything, n[88] := -1, n[24] := 1, Wrk := null.
  void ClearAll();
  void ResetBase();
  // all = 0 keeps entry 0 (the parent).
  void ClearLogIndexAndLinks(int all);
  void Reset_mpSvet();
  // Gives the record the behaviour nom of the group (runs InitFC1, InitFC2);
  // 0 when the group has no such behaviour.
  int InitWrk(int nom, int group);
  // 0 when the source has no behaviour; n and nf but the protected slots.
  int Copy(const Fgr3* src);
  void Copy_n_IgnorYch(const Fgr3* src);
  void Copy_nf_IgnorYch(const Fgr3* src);
  void CopyBase(const Fgr3*) {}
  void LinkNomTo(int, Fgr3*) {}
  void Fgr3MainUpd();
  void Fgr3MainUpdForDraw();
  void Fgr3LogRea(int reaction);

  // One record at the file position (n[84] in 1..99 is raised by 100 first);
  // 0 for a null file or a failed write.
  int Save_AddToFile(std::FILE* f, int index);
  // One record from the tape (offset -1: from its position). Refused (0, the
  // record unchanged but free) for a wrong magic or count, a record that does
  // not fit the tape, or an n[4] that names no behaviour. storedIndex gets the
  // record's index.
  int Load_ReadLenta(ByteLenta& t, int offset = -1, int* storedIndex = nullptr);
  // Null file / tape: the folder form under the current folder; otherwise the
  // single stream. A free record saves nothing; a missing folder loads nothing.
  int _Save(int index, std::FILE* f);
  int _Load(int index, ByteLenta* t);
  int AloneFileMetka(int index) const;
};

struct Vvd3_IntSbor {
  int VD[5];
  int Id;          // group number 1..25; 0 = free
  int FgrKlv;      // object slots, 1..500
  unsigned Code;   // four characters
};

// A group of object records, slots 1..FgrKlv (0 is a spare).
struct Vvd3 : Vvd3_IntSbor {
  str3int Name;
  Fgr3* Fgrs;    // FgrKlv + 1 records, owned; null until built
  int NextFree;  // round-robin cursor 1..FgrKlv

  Vvd3();
  ~Vvd3();
  Vvd3(const Vvd3&) = delete;
  Vvd3& operator=(const Vvd3&) = delete;

  int isFree() const { return Id == 0; }
  static int validVVodaID(int id) { return id >= 1 && id <= 25; }
  // Refused (Main_Done, 0) when built already, slots not 1..500, id not
  // 1..25 or no name.
  int InitUpSlots(unsigned short slots, unsigned code, unsigned id, const char* name);
  // VD and every record; Id kept.
  void ClearAll();

  Fgr3* Get__fgrslot_p(int i);
  int GetFrom0Free_fgrslot(int clear);
  int GetNextFree_fgrslot(int clear);
  Fgr3* GetFrom0Free_fgrslot_p(int clear);
  Fgr3* GetNextFree_fgrslot_p(int clear);
  int next1();
  int nowFindFree_next1();
  void Clear_fgrslotAll();

  // The first free record from slot 1 with behaviour nom; null when refused.
  Fgr3* TryAddIn_(int nom);
  void VvodaUpd();
  void VvodaUpdForDraw();
  void Vvd_Frustum() {}
  void DrawPolyForSelect() {}

  int Save_AddToFile(std::FILE* f, int index);
  int Load_ReadLenta(ByteLenta& t, int offset = -1, int* storedIndex = nullptr);
  int _Save(int index, std::FILE* f);
  int _Load(int index, ByteLenta* t);
  int AloneFileMetka(int index) const;
};

struct Loc3_IntSbor {
  int LD[4];
  int Id;          // location number 1..7; 0 = free
  int VvdKlv;      // group slots, 26 (groups 1..25 usable)
  unsigned Code;   // four characters
};

// A location with its groups 0..VvdKlv.
struct Loc3 : Loc3_IntSbor {
  str3int Name;
  Vvd3* Vvds;    // VvdKlv + 1 groups, owned; null until built
  int NextFree;

  Loc3();
  ~Loc3();
  Loc3(const Loc3&) = delete;
  Loc3& operator=(const Loc3&) = delete;

  int isFree() const { return Id == 0; }
  static int validLocID(int id) { return id >= 1 && id <= 7; }
  // Refused (logged, Main_Done, 0) when built already, count not 1..42 or id
  // not 1..7.
  int LocInitUpSlots(unsigned short count, unsigned code, unsigned id, const str3int& name);
  // Builds group `group` (1..25, within VvdKlv; others ignored, 1); 0 when
  // the location has no groups or the group refuses.
  int VvodaX_UpSlots(unsigned short slots, unsigned code, unsigned group, const str3int& name);
  // LD and every group; Id kept.
  void ClearAll();

  Vvd3* Get__vslot_p(int i);
  int GetFrom0Free_vslot(int clear);
  int GetNextFree_vslot(int clear);
  Vvd3* GetFrom0Free_vslot_p(int clear);
  Vvd3* GetNextFree_vslot_p(int clear);
  int next1();
  int nowFindFree_next1();
  void Clear_vslotAll();

  Fgr3* VvodaX_GetSetFgrWrk(unsigned short group, int nom);
  // A new record with the source's behaviour, copied from it; 1 or 0.
  int VvodaX_GetSetFgr(unsigned short group, const Fgr3* src);
  void LocationUpd();
  void LocationUpdForDraw();
  void Loc_Frustum() {}
  // GL selection round (x, y); the nearest hit's name, 0 for none.
  int LocSelectObj(int x, int y, t_VPortKam* vp);
  void LocRenderForSelect();
  int AllVvd_FindFgrUnderKursor() { return 0; }

  int Save_AddToFile(std::FILE* f, int index);
  int Load_ReadLenta(ByteLenta& t, int offset = -1, int* storedIndex = nullptr);
  int _Save(int index, std::FILE* f);
  int _Load(int index, ByteLenta* t);
  int AloneFileMetka(int index) const;
};

// The stage: locations 1..LocKlv (0 is a spare).
struct t_Etap2 {
  int ED[3001];    // saved and loaded only
  float EF[3001];  // saved and loaded only
  int Inited;      // 1 once the shape is built
  int LocKlv;      // 7 once built
  unsigned Code;
  str3int Name;
  Loc3* Locs;      // LocKlv + 1, owned; null until built
  int NextFree;
  int FirstInitDone;  // 1 after a successful FirstInitALL

  t_Etap2();
  ~t_Etap2();
  t_Etap2(const t_Etap2&) = delete;
  t_Etap2& operator=(const t_Etap2&) = delete;

  Loc3* Get__locslot_p(int i);
  int GetFrom0Free_locslot(int clear);
  int GetNextFree_locslot(int clear);
  Loc3* GetFrom0Free_locslot_p(int clear);
  Loc3* GetNextFree_locslot_p(int clear);
  int next1();
  int nowFindFree_next1();
  void Clear_locslotAll();
  void Clear_ED();
  void Clear_EF();
  void ClearAll();

  Fgr3* Fgr3_GetSetInLocVvd(int loc, int group, int nom);
  // Location 1, then with flag 0 every location; 0 when not built.
  int _Upd1(int flag);
  // Draw walk of every location and the listed quads in 2D; 0 when not
  // built or no viewport.
  int _Upd2_Draw(t_VPortKam* vp);
  int _Upd2_DrawLoc(int loc, t_VPortKam* vp);
  int _Upd0_Kmd();
  void Upd0_TryUnderKursor() {}
  int Etp2_DrawFgrBcg() { return 1; }

  // Reads the layout "base/etapsys1" (built from its ".txt" when missing),
  // builds and clears the shape, then loads the menu stage or builds, saves
  // and reloads the default one. Once: later calls answer 0.
  int FirstInitALL();
  // Layout text path + ".txt" to the binary path; 0 when the text does not
  // open or is short, the counts are too large (logged) or the binary cannot
  // be written.
  int FirstInitALL_TxtToBin(const std::string& path);
  int _SaveMenu();
  int _LoadMenu();
  // The default menu stage in location 1; 0 before the shape is built.
  int Set_ZeroMenu();
  // Whole stage in folder form (index 0) or one stream (index not 0).
  int _Save1(const std::string& folder, int index);
  int _Load1(const std::string& folder, const std::string& tag);

  int Save_AddToFile(std::FILE* f, int index);
  // From offset 0: 2 when the stored index is not 0, else 1; 0 refused.
  int Load_ReadLenta(ByteLenta& t);

 private:
  int drawSetUp(t_VPortKam* vp);
};
extern t_Etap2 MainEtap;
// Folder of the menu stage, "MenuEtLoc".
extern std::string nameMenuEtapLocation;

// Back to the start folder, the whole-stage load of "anMap1", back again.
int anBlock_TryEtap2();
