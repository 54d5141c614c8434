/*
 * Checks the path from an extension list to the renderer's switches. findExtension looks a name up
 * in a list, initExtensionsFromLists turns made-up lists into the glx2 flags and entry points, and
 * Init_Extensions turns those flags into values in org2n. The lookup is tested from a table
 * without a context, the rest on a live one. Flags, entry points and switches are global, so the
 * lists have to be set before Init_Extensions is called, and the fixture puts the driver's own
 * state back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "render/glext2.h"

namespace {

struct FindCase {
  const char* label;
  const char* list;
  const char* name;
  bool found;
};

class FindExtensionTable : public ::testing::TestWithParam<FindCase> {};

// A hit counts only when a blank or the end of the list follows it, and a failed hit must not end
// the search: in LastInList the name first turns up inside GL_ARB_shadow_ambient and is accepted
// at its second place.
TEST_P(FindExtensionTable, WholeNamesOnly) {
  const FindCase& c = GetParam();
  EXPECT_EQ(findExtension(c.list, c.name), c.found) << "'" << (c.list ? c.list : "(null)")
                                                     << "' / " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindExtensionTable,
    ::testing::Values(
        // A prefix of a longer name is no match.
        FindCase{"PrefixOfLonger", "GL_ARB_shadow_ambient GL_EXT_fog_coord", "GL_ARB_shadow", false},
        FindCase{"LastInList", "GL_ARB_shadow_ambient GL_ARB_shadow", "GL_ARB_shadow", true},
        FindCase{"BlankAfter", "GL_ARB_shadow_ambient GL_ARB_shadow ", "GL_ARB_shadow", true},
        FindCase{"OnlyLonger", "GL_ARB_shadow_ambient", "GL_ARB_shadow", false},
        // The character before a hit does not count.
        FindCase{"CharBeforeIgnored", "WGL_EXT_swap_control ", "GL_EXT_swap_control", true},
        FindCase{"SecondName", "GL_ARB_texture_env_combine GL_ARB_multitexture", "GL_ARB_multitexture", true},
        FindCase{"OnlyLongerTwice", "GL_ARB_multitexture_x GL_ARB_multitexture_y", "GL_ARB_multitexture", false},
        FindCase{"EmptyList", "", "GL_ARB_multitexture", false},
        FindCase{"NullList", nullptr, "GL_ARB_multitexture", false},
        // An empty name never matches (and never loops).
        FindCase{"EmptyName", "GL_A GL_B", "", false},
        FindCase{"EmptyBoth", "", "", false}),
    [](const ::testing::TestParamInfo<FindCase>& i) { return std::string(i.param.label); });

}  // namespace

#include "render_gl.h"

namespace {

class ExtensionsGl : public RenderGl {
 protected:
  void SetUp() override {
    RenderGl::SetUp();
    for (int i : {int(org2::MultiTexE), int(org2::MultiTexUnits), int(org2::UseVBO),
                  int(org2::UseShadowARB), int(org2::UseDepthTextureARB)})
      saved_[i] = org2n[i];
  }
  void TearDown() override {
    // The switches and the table go back before the base TearDown, since reading the real table
    // needs the device context from Dc().
    for (const auto& s : saved_) org2n[s.first] = s.second;
    initExtensions(Dc());  // the real table again
    RenderGl::TearDown();
  }
  std::map<int, int> saved_;
};

TEST_F(ExtensionsGl, RealDriverMeetsTheRequirements) {
  EXPECT_TRUE(glx2::GL_ARB_multitexture_supported);
  EXPECT_TRUE(glx2::GL_ARB_vertex_buffer_object_supported);
  EXPECT_NE(glx2::glActiveTextureARB, nullptr);
  EXPECT_NE(glx2::glBindBufferARB, nullptr);
  ASSERT_EQ(Init_Extensions(1, 1), 1);
  EXPECT_EQ(org2n[org2::UseVBO], 1);
  EXPECT_EQ(org2n[org2::MultiTexE], 1);
  EXPECT_GE(org2n[org2::MultiTexUnits], 2);
}

TEST_F(ExtensionsGl, MissingBuffersFailBeforeMultitexture) {
  glx2::initExtensionsFromLists("GL_ARB_multitexture GL_ARB_vertex_buffer_object_x", nullptr);
  EXPECT_FALSE(glx2::GL_ARB_vertex_buffer_object_supported);
  EXPECT_EQ(glx2::glBindBufferARB, nullptr);
  // 77 is a marker: finding it again after the call shows that the missing buffers ended
  // Init_Extensions before it touched the multitexture switches.
  org2n[org2::MultiTexE] = 77;
  org2n[org2::MultiTexUnits] = 77;
  org2n[org2::UseVBO] = 0;
  EXPECT_EQ(Init_Extensions(1, 1), 0);
  EXPECT_EQ(org2n[org2::MultiTexE], 77);
  EXPECT_EQ(org2n[org2::MultiTexUnits], 77);
  EXPECT_EQ(org2n[org2::UseVBO], 0);
  // Not asking for buffers, multitexture alone is enough.
  EXPECT_EQ(Init_Extensions(1, 0), 1);
  EXPECT_EQ(org2n[org2::MultiTexE], 1);
}

TEST_F(ExtensionsGl, MissingMultitextureFails) {
  glx2::initExtensionsFromLists("GL_ARB_vertex_buffer_object GL_ARB_shadow_ambient", nullptr);
  EXPECT_EQ(glx2::glActiveTextureARB, nullptr);
  org2n[org2::MultiTexE] = 77;
  org2n[org2::UseShadowARB] = 0;
  EXPECT_EQ(Init_Extensions(1, 1), 0);
  // Buffers are handled first and succeed, so their switch is already 1 when multitexture fails
  // and clears its own two values.
  EXPECT_EQ(org2n[org2::UseVBO], 1);
  EXPECT_EQ(org2n[org2::MultiTexE], 0);
  EXPECT_EQ(org2n[org2::MultiTexUnits], 0);
  EXPECT_EQ(org2n[org2::UseShadowARB], 0);
  // Multitexture not asked for: fine, switches cleared.
  EXPECT_EQ(Init_Extensions(0, 1), 1);
}

TEST_F(ExtensionsGl, ShadowAndDepthTextureSetTheirSwitches) {
  glx2::initExtensionsFromLists("GL_ARB_shadow GL_ARB_depth_texture", nullptr);
  org2n[org2::UseShadowARB] = 0;
  org2n[org2::UseDepthTextureARB] = 0;
  // Nothing is required here, so the call succeeds although the list has neither buffers nor
  // multitexture, and the two switches still follow the list.
  EXPECT_EQ(Init_Extensions(0, 0), 1);
  EXPECT_EQ(org2n[org2::UseShadowARB], 1);
  EXPECT_EQ(org2n[org2::UseDepthTextureARB], 1);
}

TEST_F(ExtensionsGl, FlagsAndGroupsFollowTheLists) {
  glx2::initExtensionsFromLists(
      "GL_SGIS_texture_edge_clamp GL_ARB_fragment_program WGL_ARB_pbuffer", nullptr);
  // The list holds the SGIS name, and that alone is enough to set the flag named after EXT.
  EXPECT_TRUE(glx2::GL_EXT_texture_edge_clamp_supported);
  EXPECT_FALSE(glx2::GL_ARB_vertex_program_supported);
  // Fragment program alone brings the program entry points, not the attribs.
  EXPECT_NE(glx2::glProgramStringARB, nullptr);
  EXPECT_NE(glx2::glIsProgramARB, nullptr);
  EXPECT_EQ(glx2::glVertexAttrib1fARB, nullptr);
  // A window-system name in the GL list is found; no window-system list.
  EXPECT_TRUE(glx2::WGL_ARB_pbuffer_supported);
  EXPECT_FALSE(glx2::WGL_EXT_swap_control_supported);
  EXPECT_FALSE(glx2::WGL_ARB_extensions_string_supported);

  glx2::initExtensionsFromLists(nullptr, "WGL_EXT_swap_control WGL_ARB_multisample");
  EXPECT_FALSE(glx2::GL_EXT_texture_edge_clamp_supported);
  EXPECT_EQ(glx2::glProgramStringARB, nullptr);
  EXPECT_TRUE(glx2::WGL_EXT_swap_control_supported);
  EXPECT_TRUE(glx2::WGL_ARB_multisample_supported);
  EXPECT_FALSE(glx2::WGL_ARB_pbuffer_supported);
  // This flag follows the presence of a window-system list: the list does not contain the name,
  // and with a null list above the flag was false.
  EXPECT_TRUE(glx2::WGL_ARB_extensions_string_supported);
}

}  // namespace
