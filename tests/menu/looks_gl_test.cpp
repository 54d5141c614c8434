// Menu button looks through the recording seam: the state choice, title
// offsets, rank titles and tick boxes.
#include <vector>

#include "game/hero.h"
#include "menu_fixture.h"
#include "render/screen.h"

namespace {

// One call of MenuLookSeam: the button, the kind of look, its code and the colour passed along.
struct Note {
  int kno, what, code, r, g, b;
};
// The list sits at namespace scope because the recording lambda captures nothing and can reach
// only such variables.
std::vector<Note> gNotes;

// Menu drawing is observed through MenuLookSeam, which SetUp points at a recorder filling gNotes,
// so tests check what was chosen and not pixels. A test usually isolates one button with Solo,
// draws with _Menu_Sbor::DrawAllKno and picks the kind of note it wants with Of. The 2D mode
// opened in SetUp is closed in TearDown, where the seam is also removed and the hero and skill
// values are put back.
class LooksTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (!gr_TBuf[0]) {
      ASSERT_EQ(gr_TBuf_Create(0, 10), 1);
    }
    gNotes.clear();
    MenuLookSeam = [](int kno, int what, int code, int r, int g, int b) {
      gNotes.push_back({kno, what, code, r, g, b});
    };
    savedHero_ = HeroV[1];
    MenuAlterStatusBar = 0;
    // Hints and the alternative status text start switched off, so a hint seen later comes from
    // the test's own drawing.
    menu::NowHint1_E = menu::NowHint2_E = 0;
    ASSERT_EQ(Begin2D(0, Ekran.W, 0, Ekran.H), 1);
  }
  void TearDown() override {
    End2D();
    MenuLookSeam = nullptr;
    HeroV[1] = savedHero_;
    skiMotorArmor_wasRgUp = ski1_now = ski1_wasRgUp = 0;
    MenuFixture::TearDown();
  }
  // Only button i takes part, with these state values and look codes.
  static int* Solo(int i, int render, int e, int press, int norm, int svet, int push, int dsbl) {
    // With both flags cleared on all buttons first, state notes can come only from button i. The
    // returned array lets the caller set further fields, such as hints or the title switch.
    for (int k = 0; k <= menu::pKnopki_Last; ++k) Kno(k).n[tMK::E] = Kno(k).n[tMK::RenderE] = 0;
    int* n = Kno(i).n;
    n[tMK::RenderE] = render;
    n[tMK::E] = e;
    n[tMK::PressOn] = press;
    n[tMK::NormVid_Case] = norm;
    n[tMK::SvetVid_Case] = svet;
    n[tMK::PushVid_Case] = push;
    n[tMK::DsblVid_Case] = dsbl;
    return n;
  }
  // Picks the notes of one kind, in the order they were recorded.
  static std::vector<Note> Of(int what) {
    std::vector<Note> out;
    for (const Note& n : gNotes)
      if (n.what == what) out.push_back(n);
    return out;
  }
  Hero_vars savedHero_;
};

TEST_F(LooksTest, StateTableChoosesTheLookOfEachState) {
  const int i = 8;
  // Each row gives the button's flags, its four look codes and the expected note. Disabled beats
  // hover, and pressed beats hover and also suppresses the hints. A code of 0 draws nothing, yet a
  // hovered button with lit code 0 still sets its hints. With render 0 and e 1 the button is a hot
  // zone, seen only while hovered.
  struct Case {
    const char* name;
    int render, e, press, hovered;
    int norm, svet, push, dsbl;
    int wantWhat, wantCode;  // 0: nothing drawn
    bool hints;
  } cases[] = {
      {"normal", 1, 1, 0, 0, 1, 2, 1, 1, MenuLook::Norm, 1, false},
      {"hovered", 1, 1, 0, 1, 1, 2, 1, 1, MenuLook::Svet, 2, true},
      {"hovered with lit code 0", 1, 1, 0, 1, 1, 0, 1, 1, 0, 0, true},
      {"hovered and pressed", 1, 1, 1, 1, 1, 2, 1, 1, MenuLook::Push, 1, false},
      {"hovered, pressed code 0", 1, 1, 1, 1, 1, 2, 0, 1, 0, 0, false},
      {"disabled", 1, 0, 0, 1, 1, 2, 1, 2, MenuLook::Dsbl, 2, false},
      {"hot zone", 0, 1, 0, 1, 1, 3, 1, 1, MenuLook::Svet, 3, true},
      {"hot zone not hovered", 0, 1, 0, 0, 1, 3, 1, 1, 0, 0, false},
      {"hidden and disabled", 0, 0, 0, 1, 1, 3, 1, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    int* n = Solo(i, c.render, c.e, c.press, c.norm, c.svet, c.push, c.dsbl);
    n[tMK::Hint1_EngTBufNom] = n[tMK::Hint1_LocTBufNom] = 7;
    menu::NowHint1_E = 0;
    gNotes.clear();
    // Hover is not a flag of the button but the index handed to DrawAllKno, with -1 for no button.
    _Menu_Sbor::DrawAllKno(c.hovered ? i : -1);
    std::vector<Note> states;
    // Drawing can record titles and ticks too, so only notes in the range of the state looks are
    // counted.
    for (const Note& note : gNotes)
      if (note.what >= MenuLook::Norm && note.what <= MenuLook::Dsbl) states.push_back(note);
    if (c.wantWhat == 0) {
      EXPECT_TRUE(states.empty()) << c.name;
    } else {
      ASSERT_EQ(states.size(), 1u) << c.name;
      EXPECT_EQ(states[0].kno, i) << c.name;
      EXPECT_EQ(states[0].what, c.wantWhat) << c.name;
      EXPECT_EQ(states[0].code, c.wantCode) << c.name;
    }
    EXPECT_EQ(menu::NowHint1_E, c.hints ? 1 : 0) << c.name;
  }
  // A hot zone sets no hints while the status bar shows another text.
  Solo(i, 0, 1, 0, 1, 3, 1, 1);
  menu::NowHint1_E = 0;
  MenuAlterStatusBar = 100;
  _Menu_Sbor::DrawAllKno(i);
  EXPECT_EQ(menu::NowHint1_E, 0);
}

TEST_F(LooksTest, TitleOffsetsClampToTheByteRange) {
  int* n = Kno(8).n;
  n[tMK::Ttl_E] = 1;
  // The sum is limited at both ends: 240 + 40 = 280 becomes 255, and 20 - 200 = -180 becomes 0.
  struct Case {
    int base, offset, want;
  } cases[] = {{240, 40, 255}, {20, -200, 0}, {100, 50, 150}, {255, 0, 255}};
  for (const Case& c : cases) {
    n[tMK::Ttl_R] = n[tMK::Ttl_G] = n[tMK::Ttl_B] = c.base;
    gNotes.clear();
    _Menu_Sbor::KnoTitul_Default(Kno(8), c.offset, c.offset, c.offset);
    const std::vector<Note> t = Of(MenuLook::Titul);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].r, c.want) << c.base << " + " << c.offset;
    EXPECT_EQ(t[0].g, c.want);
    EXPECT_EQ(t[0].b, c.want);
  }
}

TEST_F(LooksTest, RankTitlesShowTopValueAndMissingAllowance) {
  const int i = 49;
  // The normal and lit looks both carry code 49, so the rank title is drawn with and without
  // hover.
  int* n = Solo(i, 1, 1, 0, 49, 49, 0, 0);
  n[tMK::Ttl_E] = 1;
  // Unlit, the top rank 3 has its own colour whatever the allowance, and a lower rank without
  // allowance turns to 250, 50, 50. Lit, the missing allowance decides even at the top rank. In
  // the remaining cases the colour is 0, 0, 0, which leaves the button's own title colour in use.
  struct Case {
    const char* name;
    int rank, allowance, lit;
    int r, g, b;  // r 0: the button's title colour
  } cases[] = {
      {"top, no allowance", 3, 0, 0, 30, 240, 240},
      {"top, allowance", 3, 1, 0, 30, 240, 240},
      {"below, allowance", 1, 1, 0, 0, 0, 0},
      {"below, no allowance", 1, 0, 0, 250, 50, 50},
      {"lit at top, no allowance", 3, 0, 1, 250, 50, 50},
      {"lit, allowance", 3, 2, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    HeroV[1].rangMotor = c.rank;
    skiMotorArmor_wasRgUp = c.allowance;
    gNotes.clear();
    _Menu_Sbor::DrawAllKno(c.lit ? i : -1);
    const std::vector<Note> r = Of(MenuLook::Rang);
    ASSERT_EQ(r.size(), 1u) << c.name;
    EXPECT_EQ(r[0].r, c.r) << c.name;
    EXPECT_EQ(r[0].g, c.g) << c.name;
    EXPECT_EQ(r[0].b, c.b) << c.name;
  }
  // The text goes into line 0 of group 0, in the chosen language.
  org2n[org2::EngText] = 1;
  HeroV[1].rangMotor = 2;
  _Menu_Sbor::DrawAllKno(-1);
  EXPECT_STREQ(gr_TBuf[0][0].Text, "Mot:2");
  org2n[org2::EngText] = 0;
  _Menu_Sbor::DrawAllKno(-1);
  // The \xf2 escape stops before the colon, which is not a hexadecimal digit, so the text is one
  // raw byte followed by ":2".
  EXPECT_STREQ(gr_TBuf[0][0].Text, "Mo\xf2:2");
}

TEST_F(LooksTest, EachTickBoxFollowsItsSwitch) {
  // Codes 31 to 36 and 131 to 136 name the same switches in the same order, the first as lit codes
  // and the second as label codes. The grass rows hold distances, not flags: 301 counts as on and
  // 300 as off, so the box is ticked only above 300.
  struct Case {
    int code;
    int* sw;
    int on, off;
  } cases[] = {
      {8, &org2n[org2::KmdKeyZamen], 1, 0},
      {31, &org2n[org2::ManualZapretVBO], 1, 0},
      {32, &org2n[org2::GrassVisHafKvad], 400, 300},
      {33, &org2n[org2::GrasRVisHafKvad], 340, 200},
      {34, &org2n[org2::DrawFPS], 1, 0},
      {35, &speFlag_Use60FOV, 1, 0},
      {36, &speFlag_PoorSparks, 1, 0},
      {121, &org2n[org2::KmdKeyZamen], 1, 0},
      {122, &org2n[org2::KmdKeyZamen], 1, 0},
      {131, &org2n[org2::ManualZapretVBO], 1, 0},
      {132, &org2n[org2::GrassVisHafKvad], 301, 300},
      {133, &org2n[org2::GrasRVisHafKvad], 301, 300},
      {134, &org2n[org2::DrawFPS], 1, 0},
      {135, &speFlag_Use60FOV, 1, 0},
      {136, &speFlag_PoorSparks, 1, 0},
  };
  const int i = 33;
  for (const Case& c : cases) {
    // The switches are shared globals, so each one is put back after both of its positions have
    // been drawn.
    const int saved = *c.sw;
    for (int on = 0; on <= 1; ++on) {
      *c.sw = on ? c.on : c.off;
      // Lit codes below 100 show on hover, label codes as the normal look.
      if (c.code < 100)
        Solo(i, 1, 1, 0, 0, c.code, 0, 0);
      else
        Solo(i, 1, 1, 0, c.code, 0, 0, 0);
      gNotes.clear();
      // Lit codes need button i hovered to be drawn, while label codes sit in the normal look and
      // need no hover.
      _Menu_Sbor::DrawAllKno(c.code < 100 ? i : -1);
      const std::vector<Note> t = Of(MenuLook::Tick);
      ASSERT_EQ(t.size(), 1u) << c.code;
      // The code of a tick note is the position of the box, 1 for ticked and 0 for empty, not the
      // look code of the button.
      EXPECT_EQ(t[0].code, on) << c.code;
    }
    *c.sw = saved;
  }
  speFlag_Use60FOV = speFlag_PoorSparks = 0;
}

}  // namespace
