/*
 * Turns a finished game's score and time into a row of the live level's records table.
 * ProcessAchInfo steps zor1_AchFinGame, which waits, tries the result on the copy AchTab_Pauz and,
 * if it places, polls UserNmAchTable_InputDone until a name is ready. Then the result goes into
 * AchTab1 itself, which is written to its file and printed again. ListRecords_Update makes the
 * same kind of trial for the pause frame. GLob_InputNameActive links the sequence with the name
 * entry: the sequence goes idle once it is back at zero.
 */
#include "menu/results.h"

#include <cstring>
#include <string>

#include "app/config.h"
#include "app/keys.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "foundation/clock.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "game/count.h"
#include "game/frame.h"
#include "menu/menu.h"
#include "render/tbuf.h"
#include "world/arena.h"

int zor1_LookRes = 0, Glob_MayUseAchTable = 0;
int ListRecords_PlayerPlace = 0, ListRecords_In1 = 1, ListRecords_In2 = 2, ListRecords_In3 = 3,
    ListRecords_In4 = 19, ListRecords_In5 = 20;
char UserNmAchTable[64] = {0};
int Glob_FinTablePlace = 0;
int GameResultFon_Part = 1, Wait_AfterAchTableTry = 0;

namespace {

// Rows of the records tables in text group 5.
const int AchGroup = 5, AchFirstLine = 21;

int ResultScore() { return Count1.Get_RecScores(); }
// The time column: 30 minutes less the time left.
int ResultTime() { return 1800000 - ArenV[1].TimeLeft; }

// Picks one of eight names, such as zod or xet; both callers have zeroed the array first.
void DefaultName() {
  UserNmAchTable[0] = Rand2(0, 1) ? 'z' : 'x';
  UserNmAchTable[1] = Rand2(0, 1) ? 'o' : 'e';
  UserNmAchTable[2] = Rand2(0, 1) ? 'd' : 't';
  UserNmAchTable[3] = 0;
}

}  // namespace

// State 1 leads to 2 and 3, then to 5 if the result places or 0 if not. The call that falls back
// to 0 still returns 1; the next one returns 0.
int zor1_AchFinGame(int& state) {
  static int wait1 = 0;
  switch (state) {
    case 0:
      return 0;
    case 1:
      wait1 = 3000;
      state = 2;
      break;
    case 2:
      zn::ToZero(wait1);
      if (wait1 == 0) state = 3;
      break;
    case 3:
      LvlGrid::AchTab1_ForLiveLevel();
      AchTab_Pauz = AchTab1;
      // The trial row goes into the copy, so AchTab1 stays unchanged while there is no name, or if
      // the result does not place.
      Glob_FinTablePlace = AchTab_Pauz.TryAddNewResult("abc", ResultScore(), ResultTime(), 0);
      if (Glob_FinTablePlace > 0) {
        state = 5;
        nsMKeys::nFlushProc();
        GLob_InputNameActive = 2;
      } else {
        state = 0;
        GLob_InputNameActive = 0;
      }
      break;
    case 5:
      if (GLob_InputNameActive == 0) {
        state = 0;
        break;
      }
      if (UserNmAchTable_InputDone() == 1) {
        // Name entry spans several calls, so the live level's table is selected again before the
        // real insertion.
        LvlGrid::AchTab1_ForLiveLevel();
        if (AchTab1.TryAddNewResult(UserNmAchTable, ResultScore(), ResultTime(), 0) > 0) {
          const std::string file = LvlGrid::RecordsLvlFileName(ArenV[1].LevelNom);
          // The table shows the row; the status line says when it is not on disk.
          if (!LvlGrid::FileRecTableMix_Wrt(file)) {
            const std::string text = std::string(MsgBase(210)) + " " + file;
            MenuStatusText(text.c_str());
          }
          AchTab1.UpdateTBufs_RecTable(AchGroup, AchFirstLine, 0);
        }
      }
      break;
    default:
      break;
  }
  return 1;
}

int UserNmAchTable_InputDone() {
  switch (GLob_InputNameActive) {
    case 2:
      // A refused start leaves the value at 2 and the next call tries again. After a start it is
      // 3, which no case handles, so calls return 0 until it becomes 50 or 100.
      if (!nsUniIS::TryStart(6, 0)) return 0;
      TBufUpdate(0, UserName_TBuf, "%s: ???", MsgBase(167));
      GLob_InputNameActive = 3;
      InputUserName_StringE = 1;
      return 0;
    case 50: {
      std::memset(UserNmAchTable, 0, sizeof UserNmAchTable);
      GLob_InputNameActive = 0;
      const size_t n = nsUniIS::_String.size();
      // Up to 15 bytes fit a record's name, and the zeroed array ends the copied text. Any other
      // length gets a default name.
      if (n >= 2 && n <= 15)
        std::memcpy(UserNmAchTable, nsUniIS::_String.data(), n);
      else
        DefaultName();
      return 1;
    }
    case 100:
      std::memset(UserNmAchTable, 0, sizeof UserNmAchTable);
      GLob_InputNameActive = 0;
      DefaultName();
      return 1;
    default:
      return 0;
  }
}

void ListRecords_SetPlaces(int p) {
  // Place 0 keeps these values; 7 gives 1, 6, 7, 8, 9. The last branch stops at 18, where p + 2
  // reaches place 20.
  int in[5] = {1, 2, 3, 19, 20};
  if (p == 1 || p == 2) {
    const int v[5] = {1, 2, 3, 4, 5};
    std::memcpy(in, v, sizeof in);
  } else if (p == 19 || p == 20) {
    const int v[5] = {1, 17, 18, 19, 20};
    std::memcpy(in, v, sizeof in);
  } else if (p >= 3 && p <= 18) {
    const int v[5] = {1, p - 1, p, p + 1, p + 2};
    std::memcpy(in, v, sizeof in);
  }
  ListRecords_In1 = in[0];
  ListRecords_In2 = in[1];
  ListRecords_In3 = in[2];
  ListRecords_In4 = in[3];
  ListRecords_In5 = in[4];
}

void ListRecords_Update() {
  // Lines printed for another level (a preview) are replaced even when the
  // result does not place.
  const int shownLevel = LvlGrid::AchTab1_Level;
  LvlGrid::AchTab1_ForLiveLevel();
  AchTab_Pauz = AchTab1;
  ListRecords_PlayerPlace =
      AchTab_Pauz.TryAddNewResult(" > * * * <", ResultScore(), ResultTime(), 0);
  ListRecords_SetPlaces(ListRecords_PlayerPlace);
  if (ListRecords_PlayerPlace > 0 || shownLevel != LvlGrid::AchTab1_Level)
    AchTab_Pauz.UpdateTBufs_RecTable(AchGroup, AchFirstLine, 0);
}

void _Menu_Sbor::ProcessAchInfo() {
  if (Glob_MayUseAchTable == 0) {
    GLob_InputNameActive = 0;
    Wait_AfterAchTableTry = 1580;
    return;
  }
  // Each running step sets the countdown again, so it holds the full 1580 when the sequence goes
  // idle.
  if (zor1_AchFinGame(zor1_LookRes) == 1) Wait_AfterAchTableTry = 1580;
}

void _Menu_Sbor::InitLoad_GameResultTex() {
  const int r = G_EtapResult;
  bool ok = false;
  if (r >= 1 && r <= 5)
    ok = menu::imgFonGameOver.LoadImg(
        NameTypeImageUni("menu/fon/game_over0" + std::to_string(r) + ".u"), "");
  // A result outside 1..5 or a failed load gets an empty picture, so GenTexture still has one to
  // work from.
  if (!ok) menu::imgFonGameOver.InitEmpty(8, 8, 24);
  menu::imgFonGameOver.GenTexture(0, 0);
}

void _Menu_Sbor::Delete_GameResultTex() {
  menu::imgFonGameOver.SbrosTex();
  menu::imgFonGameOver.SbrosPix();
}
