// A test fixture on one hidden window shared by a test binary, current in
// every test.
#pragma once
#include <gtest/gtest.h>

#include "support/gl_context.h"

// Spec gives kW, kH, kClass (the window class) and Proc (its procedure, or
// null).
template <class Spec>
class SharedGlWindow : public ::testing::Test {
 public:
  static const HiddenGl& Shared() {
    static const HiddenGl s = OpenHiddenGl(Spec::kW, Spec::kH, Spec::kClass, Spec::Proc);
    return s;
  }
  static plat::Wnd Window() { return Shared().wnd; }
  static plat::Dc Dc() { return Shared().dc; }

 protected:
  void SetUp() override {
    ASSERT_NE(Shared().rc, nullptr) << "no OpenGL context (is the test run under xvfb-run?)";
    ASSERT_EQ(plat::MakeCurrent(Shared().dc, Shared().rc), 1);
  }
};
