// The per-frame work of cubes, medals, ammunition boxes and zones allocates
// nothing: frames of a stage where every kind is touched, taken, activated
// and switched, counted through the sanitizer's allocation hooks.
#include <atomic>
#include <cstddef>
#include <cstdlib>

#include "app/resources.h"
#include "render/tbuf.h"
#include "sim/logic.h"
#include "sim_fixture.h"
#include "sim_sound.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

std::atomic<int> gCounting{0}, gAllocs{0};
void OnMalloc(const volatile void*, size_t) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocs.fetch_add(1, std::memory_order_relaxed);
}
void OnFree(const volatile void*) {}

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                      void (*)(const volatile void*));
const bool kHooks = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
#else
const bool kHooks = false;
#endif

// The game's text buffers (score and ammunition texts) as the game has them.
class PickupsAlloc : public SimWorld {
 protected:
  void SetUp() override {
    SimWorld::SetUp();
    LoadGeneral_InitTBufs();
  }
  void TearDown() override {
    gr_TBuf_SbrosAll();
    SimWorld::TearDown();
  }
};

TEST_F(PickupsAlloc, FramesOfTakesActivationsAndZonesAllocateNothing) {
  if (!kHooks) GTEST_SKIP() << "allocation hooks need the sanitizer build";
  simfx::SimSound sound;
  ASSERT_EQ(sound.Start(dir.File("").substr(0, dir.File("").size() - 1), true), 1) << Log();
  FlatGround();
  PlaceHero(mV3(0, 5, 0));
  for (int w = 1; w <= 5; ++w) HeroAruj[w].MaxKlv = 1000, HeroAruj[w].PribKlv = 1;
  Count1.General_Armor = 100000;
  // Cubes of the five kinds, prizes of several types, near and far.
  const int medalTypes[] = {1, 4, 7, 15, 17, 20, 21, 9};
  const int boxTypes[] = {2, 3, 5, 6};
  for (int i = 1; i <= 200; ++i) {
    const mV3 p(static_cast<float>((i % 20) * 8 - 80), 5, static_cast<float>((i / 20) * 8 - 40));
    t_Fgr& c = Live(Kub, i, wrk_Kubik + i % 5, p, 2, 2, 2);
    c.n[28] = 1 + i % 4;
    c.n[n_Fgr_ZvKan] = -1;
    c.n[42] = 1000;
    c.n[30] = c.n[n_Fgr__Wrk] == wrk_Kubik_Spring || c.n[n_Fgr__Wrk] == wrk_Kubik_Harvi ? 1 : 0;
    c.n[31] = 1000;
    c.n[38] = i % 17 == 0;  // a few falling stars
    t_Fgr& m = Live(Fish, i, i % 2 ? wrk_Medals : wrk_Patrons, p + mV3(0, 0, 4), 2, 2, 2);
    m.n[28] = i % 2 ? medalTypes[i % 8] : boxTypes[i % 4];
    m.n[n_Fgr_Uchot] = 1;
  }
  // Life zones without a body, each switching four cubes; some with a
  // reaction, a wait or a sound; a ring of them joined by link 1.
  for (int i = 1; i <= 100; ++i) {
    t_Fgr& z = Live(Zon, i, wrk_LZon, mV3(0, 5, static_cast<float>(i)), 5, 5, 5);
    z.n[n_Fgr_LifeStep] = 1;
    z.n[32] = i % 3 == 0 ? 105 : i % 3;
    z.n[n_Fgr_LogRCase] = i % 7 == 0 ? 18 : 0;
    z.n[34] = i % 5 == 0 ? 100 : 0;
    z.n[38] = 1;
    z.n[39] = 150080;
    z.n[41] = 3;
    z.n[n_Fgr_LZon_MsgNom] = i % 11 == 0 ? 41 : 0;
    for (int l = 2; l <= 8; ++l) z.LinkNorm(l, &Kub.fgr[1 + (i * 7 + l) % 200]);
  }
  for (int i = 1; i <= 100; ++i) Zon.fgr[i].LinkNorm(1, &Zon.fgr[i % 100 + 1]);
  auto touchSome = [&](int frame) {
    for (int i = 1; i <= 200; ++i) {
      if ((i + frame) % 9 != 0) continue;
      Kub.fgr[i].n[n_Fgr_CDWith_Wrk] = (i + frame) % 2 ? wrk_MainVert : wrk_Snar;
      Fish.fgr[i].n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
      Fish.fgr[i].n[n_Fgr_Status] = Fish.fgr[i].n[n_Fgr_Active] = 1;
      Kub.fgr[i].n[n_Fgr_Active] = 1;
    }
  };
  touchSome(0);
  Frames(3);  // first auras, sounds and messages
  // The hooks see an allocation.
  gCounting = 1;
  void* volatile probe = std::malloc(8);
  gCounting = 0;
  std::free(probe);
  ASSERT_EQ(gAllocs.load(), 1);
  const int cubes = Count1.KubScores;
  gAllocs = 0;
  gCounting = 1;
  for (int frame = 1; frame <= 60; ++frame) {
    touchSome(frame);
    Frame();
    if (frame % 10 == 0) FgrUpd_Sbor::LZonOff_FirstLinkLoopChain(&Zon.fgr[1]);
  }
  gCounting = 0;
  EXPECT_EQ(gAllocs.load(), 0);
  EXPECT_GT(Count1.KubScores, cubes + 100) << "cubes were taken";
  EXPECT_GT(simfx::SimSound::ChainOrders(0), 0);
}

}  // namespace
