// Status-bar message queue, its special formats and its pacing.
#include "game/statbar.h"

#include <climits>

#include "app/config.h"
#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/game.h"
#include "render/tbuf.h"

// Feeds the status bar one message at a time, in English and in the local language.
// GameStatBar_OneWaySendSys shows a message at once when the bar is idle and otherwise queues it.
// GameStatBar_UpdPacing then runs the shown time and the gap, and calls GameStatBar_NowIn_ProcUp
// to bring up the next one. Positive numbers are plain base messages; negative ones select a
// format with live values.
int GameStatBar_NowIn = 0;
int GameStatBar_2NextMsg[3][2] = {};
int GameStatBar_WaitOff = 0;
int OneWaySendSys_WaitRepeat = 0;
int GameStatBar_Gap = 0;
int InfoHero_Int = 0;
int KapkanInfo_NeedRed = 0, KapkanInfo_NeedYellow = 0, KapkanInfo_NeedGreen = 0,
    KapkanInfo_NeedBlue = 0;

namespace {

// The last accepted message, which may still be waiting in the queue rather than showing.
int anLastMsg = 0;

void ShowPositive(int message, int ms) {
  TBufUpdate(0, GameStatBarEng_TBuf, " %s", MsgBaseForceEng(message));
  TBufUpdate(0, GameStatBarLoc_TBuf, " %s", MsgBaseForceLoc(message));
  GameStatBar_WaitOff = ms;
}

// The sign picks the path; 0 counts as a plain base message.
void Show(int message, int ms) {
  if (message < 0)
    GameStatBar_OneWaySpec(message, ms);
  else
    ShowPositive(message, ms);
}

// "<format>" of base message `base` with up to four ints, into both buffers.
void Both(const char* format, int base, int a, int b = 0, int c = 0, int d = 0) {
  // Formats that take fewer than four numbers leave the rest unread, so "%s (%d)" uses a alone.
  TBufUpdate(0, GameStatBarEng_TBuf, format, MsgBaseForceEng(base), a, b, c, d);
  TBufUpdate(0, GameStatBarLoc_TBuf, format, MsgBaseForceLoc(base), a, b, c, d);
}

}  // namespace

int GameStatBar_LastMsg() { return anLastMsg; }

void GameStatBar_OneWaySendSys(int message, int ms) {
  if (org2n[org2::Msg_SimpleKubs] == 0 && ((message >= -15 && message <= -11) || message == 52))
    return;
  if (GameStatBar_NowIn > 3) return;
  // Only the latest accepted message is compared, so A, B, A passes all three times while A, A
  // loses the second.
  if (OneWaySendSys_WaitRepeat > 0 && message == anLastMsg && message != -31) return;
  anLastMsg = message;
  OneWaySendSys_WaitRepeat = 9000;
  if (ms < 1200) ms = 1200;
  if (ms > 6000) ms = 6000;
  // NowIn stays at 1 or more through the gap, so a message posted then still queues. With NowIn 1
  // it goes to row 0, with NowIn 3 to row 2, the last one.
  if (GameStatBar_NowIn >= 1) {
    GameStatBar_2NextMsg[GameStatBar_NowIn - 1][0] = message;
    GameStatBar_2NextMsg[GameStatBar_NowIn - 1][1] = ms;
    ++GameStatBar_NowIn;
    return;
  }
  GameStatBar_NowIn = 1;
  Show(message, ms);
}

void GameStatBar_NowIn_ProcUp() {
  --GameStatBar_NowIn;
  if (GameStatBar_NowIn <= 0) {
    GameStatBar_NowIn = 0;
    return;
  }
  const int message = GameStatBar_2NextMsg[0][0];
  const int ms = GameStatBar_2NextMsg[0][1];
  // Decided when the message leaves the queue, not when it was posted, so the lap state at that
  // moment counts.
  if (message == 78 && Glob_Race1_InFirstLap)
    ShowPositive(106, 2000);
  else
    Show(message, ms);
  // Row 2 keeps its old content after the shift. That does no harm, because NowIn alone says how
  // many rows are valid.
  for (int i = 0; i < 2; ++i) {
    GameStatBar_2NextMsg[i][0] = GameStatBar_2NextMsg[i + 1][0];
    GameStatBar_2NextMsg[i][1] = GameStatBar_2NextMsg[i + 1][1];
  }
}

void GameStatBar_OneWaySpec(int message, int ms) {
  switch (message) {
    // The number stands before the text here, which Both cannot do since it passes the text first.
    case -1:
      TBufUpdate(0, GameStatBarEng_TBuf, " %d %s", RaceOne_TekLapLeft, MsgBaseForceEng(79));
      TBufUpdate(0, GameStatBarLoc_TBuf, " %d %s", RaceOne_TekLapLeft, MsgBaseForceLoc(79));
      break;
    case -10:
      TBufUpdate(0, GameStatBarEng_TBuf, "+ %s", MsgBaseForceEng(35));
      TBufUpdate(0, GameStatBarLoc_TBuf, "+ %s", MsgBaseForceLoc(35));
      break;
    case -11:
    case -12:
    case -13:
    case -14:
    case -15:
      // Maps -11..-15 to base messages 45..49; the callee sets the shown time itself, hence the
      // return.
      GameStatBar_OWSpecEn(34 - message, ms);
      return;
    case -20:
      Both("%s: %3d %3d %3d %3d", 105, KapkanInfo_NeedRed, KapkanInfo_NeedYellow,
           KapkanInfo_NeedGreen, KapkanInfo_NeedBlue);
      break;
    case -31:
      Both("%s (%d)", 40, org2n[org2::Medal_Kub_FastCure]);
      break;
    case -32:
      Both("%s (%d)", 194, Glob_CaptainRang);
      break;
    case -33:
      Both("%s (%d/%d)", 195, Glob_CaptainRang, Glob_Captain_ReservSkilPoints);
      break;
    default:
      // From -101 down, the number without its sign is the base message: -150 shows message 150
      // with InfoHero_Int. Numbers returned here set no time, and GameStatBar_UpdPacing then
      // supplies the gap.
      if (message > -101) return;
      // Numbers come from level data; the lowest int has no positive twin.
      Both("%s: %2d", message == INT_MIN ? INT_MAX : -message, InfoHero_Int);
      break;
  }
  GameStatBar_WaitOff = ms;
}

void GameStatBar_OWSpecEn(int base, int ms) {
  const char* format = org2n[org2::Medal_Kub_Double] > 0 ? "++ %s" : "+ %s";
  TBufUpdate(0, GameStatBarEng_TBuf, format, MsgBaseForceEng(base));
  TBufUpdate(0, GameStatBarLoc_TBuf, format, MsgBaseForceLoc(base));
  GameStatBar_WaitOff = ms;
}

// The repeat guard and the last message are left as they are, and so is the text in the buffers.
void ResetStatusBarSystem() {
  for (auto& w : GameStatBar_2NextMsg) w[0] = w[1] = 0;
  GameStatBar_NowIn = 0;
  GameStatBar_WaitOff = 0;
  GameStatBar_Gap = 0;
}

void GameStatBar_UpdPacing() {
  // One phase per step: a 1200 ms message is followed by the next after about 1700 ms, and any
  // overshoot is dropped.
  if (GameStatBar_WaitOff > 0) {
    GameStatBar_WaitOff -= gFrameTime;
    if (GameStatBar_WaitOff <= 0) {
      GameStatBar_WaitOff = 0;
      GameStatBar_Gap = 500;
    }
  } else if (GameStatBar_Gap > 0) {
    GameStatBar_Gap -= gFrameTime;
    if (GameStatBar_Gap <= 0) {
      GameStatBar_Gap = 0;
      GameStatBar_NowIn_ProcUp();
    }
  } else if (GameStatBar_NowIn >= 1) {
    // A shown line that set no time (a negative number without a format).
    GameStatBar_Gap = 500;
  }
  zn::ToZero(OneWaySendSys_WaitRepeat, gFrameTime);
}
