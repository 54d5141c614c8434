/*
 * Finds out which OpenGL and window-system extensions the driver names and loads the entry points
 * that go with them. initExtensions takes the two extension strings from the current context and
 * the device context and hands them to initExtensionsFromLists, which sets the flags through two
 * name tables and then fetches pointers group by group. Init_Extensions afterwards turns a few of
 * those flags into switch-table entries, so it must run second. The flags and pointers are globals
 * shared by the whole program, and a pointer should be used only after its extension's flag has
 * been tested.
 */
#include "render/glext2.h"

#include <cstring>

#include "foundation/log.h"
#include "foundation/switches.h"
#include "platform/platform.h"

namespace glx2 {

// These flags are false until initExtensionsFromLists has run, so an early test reads as not
// supported. A new flag needs its extern line in the header, its definition here and a row in
// kGlExt or kWglExt; without the row it would stay false.
bool GL_ARB_depth_texture_supported = false;
bool GL_ARB_fragment_program_supported = false;
bool GL_ARB_fragment_shader_supported = false;
bool GL_ARB_multisample_supported = false;
bool GL_ARB_multitexture_supported = false;
bool GL_ARB_occlusion_query_supported = false;
bool GL_ARB_shader_objects_supported = false;
bool GL_ARB_shading_language_100_supported = false;
bool GL_ARB_shadow_supported = false;
bool GL_ARB_shadow_ambient_supported = false;
bool GL_ARB_texture_compression_supported = false;
bool GL_ARB_texture_cube_map_supported = false;
bool GL_ARB_texture_env_add_supported = false;
bool GL_ARB_texture_env_combine_supported = false;
bool GL_ARB_texture_env_crossbar_supported = false;
bool GL_ARB_texture_env_dot3_supported = false;
bool GL_ARB_transpose_matrix_supported = false;
bool GL_ARB_vertex_blend_supported = false;
bool GL_ARB_vertex_buffer_object_supported = false;
bool GL_ARB_vertex_program_supported = false;
bool GL_ARB_vertex_shader_supported = false;
bool GL_ATI_envmap_bumpmap_supported = false;
bool GL_ATI_fragment_shader_supported = false;
bool GL_ATI_pn_triangles_supported = false;
bool GL_ATI_texture_compression_3dc_supported = false;
bool GL_ATI_texture_float_supported = false;
bool GL_ATI_texture_mirror_once_supported = false;
bool GL_ATI_vertex_streams_supported = false;
bool GL_EXT_blend_color_supported = false;
bool GL_EXT_blend_func_separate_supported = false;
bool GL_EXT_blend_minmax_supported = false;
bool GL_EXT_blend_subtract_supported = false;
bool GL_EXT_draw_range_elements_supported = false;
bool GL_EXT_fog_coord_supported = false;
bool GL_EXT_packed_pixels_supported = false;
bool GL_EXT_polygon_offset_supported = false;
bool GL_EXT_separate_specular_color_supported = false;
bool GL_EXT_stencil_wrap_supported = false;
bool GL_EXT_texture3D_supported = false;
bool GL_EXT_texture_compression_s3tc_supported = false;
bool GL_EXT_texture_edge_clamp_supported = false;
bool GL_EXT_texture_filter_anisotropic_supported = false;
bool GL_EXT_texture_lod_bias_supported = false;
bool GL_EXT_texture_rectangle_supported = false;
bool GL_HP_occlusion_test_supported = false;
bool GL_NV_blend_square_supported = false;
bool GL_NV_occlusion_query_supported = false;
bool GL_NV_register_combiners_supported = false;
bool GL_NV_texture_env_combine4_supported = false;
bool GL_SGIS_generate_mipmap_supported = false;
// Unlike the GL flags, the ones tested through kWglExt may be found in either of the two extension
// strings.
bool WGL_ARB_pbuffer_supported = false;
bool WGL_ARB_pixel_format_supported = false;
bool WGL_ARB_make_current_read_supported = false;
bool WGL_ARB_multisample_supported = false;
bool WGL_ARB_render_texture_supported = false;
bool WGL_ATI_pixel_format_float_supported = false;
bool WGL_EXT_swap_control_supported = false;
// Has no table row: it records whether a window-system string was passed at all, even an empty
// one.
bool WGL_ARB_extensions_string_supported = false;

// The header declares the pointers from the same ZOR_GLX2_ALL list, and initExtensionsFromLists
// clears them from it, so declaration, definition and reset stay in step. Fetching goes through
// the separate group macros.
#define ZOR_GLX2_DEFINE(type, name) type name = nullptr;
ZOR_GLX2_ALL(ZOR_GLX2_DEFINE)
#undef ZOR_GLX2_DEFINE

namespace {

// Ties an extension's name to the global that reports it, so one loop can test a whole table and
// write the results through the pointers.
struct ExtFlag {
  const char* name;
  bool* flag;
};

// GL extensions in the order they are tested.
const ExtFlag kGlExt[] = {
    {"GL_ARB_depth_texture", &GL_ARB_depth_texture_supported},
    {"GL_ARB_fragment_program", &GL_ARB_fragment_program_supported},
    {"GL_ARB_fragment_shader", &GL_ARB_fragment_shader_supported},
    {"GL_ARB_multisample", &GL_ARB_multisample_supported},
    {"GL_ARB_multitexture", &GL_ARB_multitexture_supported},
    {"GL_ARB_occlusion_query", &GL_ARB_occlusion_query_supported},
    {"GL_ARB_shader_objects", &GL_ARB_shader_objects_supported},
    {"GL_ARB_shading_language_100", &GL_ARB_shading_language_100_supported},
    {"GL_ARB_shadow", &GL_ARB_shadow_supported},
    {"GL_ARB_shadow_ambient", &GL_ARB_shadow_ambient_supported},
    {"GL_ARB_texture_compression", &GL_ARB_texture_compression_supported},
    {"GL_ARB_texture_cube_map", &GL_ARB_texture_cube_map_supported},
    {"GL_ARB_texture_env_add", &GL_ARB_texture_env_add_supported},
    {"GL_ARB_texture_env_combine", &GL_ARB_texture_env_combine_supported},
    {"GL_ARB_texture_env_crossbar", &GL_ARB_texture_env_crossbar_supported},
    {"GL_ARB_texture_env_dot3", &GL_ARB_texture_env_dot3_supported},
    {"GL_ARB_transpose_matrix", &GL_ARB_transpose_matrix_supported},
    {"GL_ARB_vertex_blend", &GL_ARB_vertex_blend_supported},
    {"GL_ARB_vertex_buffer_object", &GL_ARB_vertex_buffer_object_supported},
    {"GL_ARB_vertex_program", &GL_ARB_vertex_program_supported},
    {"GL_ARB_vertex_shader", &GL_ARB_vertex_shader_supported},
    {"GL_ATI_envmap_bumpmap", &GL_ATI_envmap_bumpmap_supported},
    {"GL_ATI_fragment_shader", &GL_ATI_fragment_shader_supported},
    {"GL_ATI_pn_triangles", &GL_ATI_pn_triangles_supported},
    {"GL_ATI_texture_compression_3dc", &GL_ATI_texture_compression_3dc_supported},
    {"GL_ATI_texture_float", &GL_ATI_texture_float_supported},
    {"GL_ATI_texture_mirror_once", &GL_ATI_texture_mirror_once_supported},
    {"GL_ATI_vertex_streams", &GL_ATI_vertex_streams_supported},
    {"GL_EXT_blend_color", &GL_EXT_blend_color_supported},
    {"GL_EXT_blend_func_separate", &GL_EXT_blend_func_separate_supported},
    {"GL_EXT_blend_minmax", &GL_EXT_blend_minmax_supported},
    {"GL_EXT_blend_subtract", &GL_EXT_blend_subtract_supported},
    {"GL_EXT_draw_range_elements", &GL_EXT_draw_range_elements_supported},
    {"GL_EXT_fog_coord", &GL_EXT_fog_coord_supported},
    {"GL_EXT_packed_pixels", &GL_EXT_packed_pixels_supported},
    {"GL_EXT_polygon_offset", &GL_EXT_polygon_offset_supported},
    {"GL_EXT_separate_specular_color", &GL_EXT_separate_specular_color_supported},
    {"GL_EXT_stencil_wrap", &GL_EXT_stencil_wrap_supported},
    {"GL_EXT_texture3D", &GL_EXT_texture3D_supported},
    {"GL_EXT_texture_compression_s3tc", &GL_EXT_texture_compression_s3tc_supported},
    {"GL_EXT_texture_edge_clamp", &GL_EXT_texture_edge_clamp_supported},
    {"GL_EXT_texture_filter_anisotropic", &GL_EXT_texture_filter_anisotropic_supported},
    {"GL_EXT_texture_lod_bias", &GL_EXT_texture_lod_bias_supported},
    {"GL_EXT_texture_rectangle", &GL_EXT_texture_rectangle_supported},
    {"GL_HP_occlusion_test", &GL_HP_occlusion_test_supported},
    {"GL_NV_blend_square", &GL_NV_blend_square_supported},
    {"GL_NV_occlusion_query", &GL_NV_occlusion_query_supported},
    {"GL_NV_register_combiners", &GL_NV_register_combiners_supported},
    {"GL_NV_texture_env_combine4", &GL_NV_texture_env_combine4_supported},
    {"GL_SGIS_generate_mipmap", &GL_SGIS_generate_mipmap_supported},};

// Window-system extensions: the window-system list first, then the GL list.
const ExtFlag kWglExt[] = {
    {"WGL_ARB_pbuffer", &WGL_ARB_pbuffer_supported},
    {"WGL_ARB_pixel_format", &WGL_ARB_pixel_format_supported},
    {"WGL_ARB_make_current_read", &WGL_ARB_make_current_read_supported},
    {"WGL_ARB_multisample", &WGL_ARB_multisample_supported},
    {"WGL_ARB_render_texture", &WGL_ARB_render_texture_supported},
    {"WGL_ATI_pixel_format_float", &WGL_ATI_pixel_format_float_supported},
    {"WGL_EXT_swap_control", &WGL_EXT_swap_control_supported},};

// The single way to the platform's address lookup; the macro below casts the untyped result to
// each pointer's own type.
void* lookup(const char* name) {
  return plat::GetGLProcAddress(name);
}

// The stringised name is the bare entry-point name, without the namespace, which is the form the
// driver knows. The same token serves as variable and lookup string, so the two cannot drift
// apart.
#define ZOR_GLX2_FETCH(type, name) name = reinterpret_cast<type>(lookup(#name));
#define ZOR_GLX2_CLEAR(type, name) name = nullptr;

}  // namespace

// Works on plain strings, so the flags can be computed from any pair of lists, while the fetches
// still go to the loaded GL library. It can be run again, for instance after a new context: each
// flag is assigned afresh and the pointers start from null. The order matters, because the fetches
// below depend on flags set by the first loop.
void initExtensionsFromLists(const char* glList, const char* wglList) {
  // Without this reset, a second run with fewer extensions would leave pointers from the first run
  // in place.
  ZOR_GLX2_ALL(ZOR_GLX2_CLEAR)

  WGL_ARB_extensions_string_supported = wglList != nullptr;

  // Assigns true as well as false, so no flag survives from an earlier run. The edge-clamp alias
  // has to come after this loop, which would otherwise overwrite it.
  for (const ExtFlag& e : kGlExt) *e.flag = findExtension(glList, e.name);
  // One flag for both names of the edge clamp.
  if (findExtension(glList, "GL_SGIS_texture_edge_clamp")) GL_EXT_texture_edge_clamp_supported = true;

  // From here on each group is fetched only when its extension is listed, and its pointers stay
  // null otherwise. Extensions that add only constants or formats, such as GL_ARB_depth_texture,
  // need just their flag and have no group.
  if (GL_ARB_multisample_supported) { ZOR_GLX2_ARB_MULTISAMPLE(ZOR_GLX2_FETCH) }
  if (GL_ARB_multitexture_supported) { ZOR_GLX2_ARB_MULTITEXTURE(ZOR_GLX2_FETCH) }
  if (GL_ARB_occlusion_query_supported) { ZOR_GLX2_ARB_OCCLUSION_QUERY(ZOR_GLX2_FETCH) }
  if (GL_ARB_shader_objects_supported) { ZOR_GLX2_ARB_SHADER_OBJECTS(ZOR_GLX2_FETCH) }
  if (GL_ARB_texture_compression_supported) { ZOR_GLX2_ARB_TEXTURE_COMPRESSION(ZOR_GLX2_FETCH) }
  if (GL_ARB_transpose_matrix_supported) { ZOR_GLX2_ARB_TRANSPOSE_MATRIX(ZOR_GLX2_FETCH) }
  if (GL_ARB_vertex_blend_supported) { ZOR_GLX2_ARB_VERTEX_BLEND(ZOR_GLX2_FETCH) }
  if (GL_ARB_vertex_buffer_object_supported) { ZOR_GLX2_ARB_VERTEX_BUFFER_OBJECT(ZOR_GLX2_FETCH) }
  // Vertex and fragment programs share the same calls for creating, binding and loading a program,
  // so either extension is enough.
  if (GL_ARB_vertex_program_supported || GL_ARB_fragment_program_supported) {
    ZOR_GLX2_ARB_PROGRAM(ZOR_GLX2_FETCH)
  }
  if (GL_ARB_vertex_shader_supported) { ZOR_GLX2_ARB_VERTEX_SHADER(ZOR_GLX2_FETCH) }
  // Generic vertex attributes are used by assembly vertex programs and by vertex shaders alike, so
  // either extension brings them in.
  if (GL_ARB_vertex_program_supported || GL_ARB_vertex_shader_supported) {
    ZOR_GLX2_ARB_VERTEX_ATTRIB(ZOR_GLX2_FETCH)
  }
  if (GL_ATI_envmap_bumpmap_supported) { ZOR_GLX2_ATI_ENVMAP_BUMPMAP(ZOR_GLX2_FETCH) }
  if (GL_ATI_fragment_shader_supported) { ZOR_GLX2_ATI_FRAGMENT_SHADER(ZOR_GLX2_FETCH) }
  if (GL_ATI_pn_triangles_supported) { ZOR_GLX2_ATI_PN_TRIANGLES(ZOR_GLX2_FETCH) }
  if (GL_ATI_vertex_streams_supported) { ZOR_GLX2_ATI_VERTEX_STREAMS(ZOR_GLX2_FETCH) }
  if (GL_EXT_blend_color_supported) { ZOR_GLX2_EXT_BLEND_COLOR(ZOR_GLX2_FETCH) }
  if (GL_EXT_blend_func_separate_supported) { ZOR_GLX2_EXT_BLEND_FUNC_SEPARATE(ZOR_GLX2_FETCH) }
  // Both extensions set their mode through the same blend-equation call.
  if (GL_EXT_blend_minmax_supported || GL_EXT_blend_subtract_supported) {
    ZOR_GLX2_EXT_BLEND_EQUATION(ZOR_GLX2_FETCH)
  }
  if (GL_EXT_draw_range_elements_supported) { ZOR_GLX2_EXT_DRAW_RANGE_ELEMENTS(ZOR_GLX2_FETCH) }
  if (GL_EXT_fog_coord_supported) { ZOR_GLX2_EXT_FOG_COORD(ZOR_GLX2_FETCH) }
  if (GL_EXT_polygon_offset_supported) { ZOR_GLX2_EXT_POLYGON_OFFSET(ZOR_GLX2_FETCH) }
  if (GL_EXT_texture3D_supported) { ZOR_GLX2_EXT_TEXTURE3D(ZOR_GLX2_FETCH) }
  if (GL_NV_occlusion_query_supported) { ZOR_GLX2_NV_OCCLUSION_QUERY(ZOR_GLX2_FETCH) }
  if (GL_NV_register_combiners_supported) { ZOR_GLX2_NV_REGISTER_COMBINERS(ZOR_GLX2_FETCH) }

  // A null window-system list simply finds nothing, and the GL list then decides alone.
  for (const ExtFlag& e : kWglExt)
    *e.flag = findExtension(wglList, e.name) || findExtension(glList, e.name);
}

#undef ZOR_GLX2_FETCH
#undef ZOR_GLX2_CLEAR

}  // namespace glx2

// Accepts a hit only when the name ends there, so a longer name with the same beginning does not
// count. Looking for GL_ARB_shadow in "GL_ARB_shadow_ambient GL_ARB_shadow", the first hit is
// followed by an underscore and passed over, and the second ends the list and gives true.
bool findExtension(const char* list, const char* name) {
  // The empty name needs its own test: strstr would find it at once, and a step of length 0 would
  // never move the search on.
  if (list == nullptr || name == nullptr || name[0] == '\0') return false;
  const std::size_t len = std::strlen(name);
  const char* p = list;
  while ((p = std::strstr(p, name)) != nullptr) {
    // Stays within the string: after a full match, p[len] is at the furthest the terminating zero.
    const char after = p[len];
    if (after == ' ' || after == '\0') return true;
    p += len;
  }
  return false;
}

// Needs the current context because glGetString returns null without one, and every flag read from
// the GL list alone would then be false.
void initExtensions(plat::Dc dc) {
  const char* glList = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  glx2::initExtensionsFromLists(glList, plat::GetExtensionsStringWS(dc));
}

// Reads the flags only, so initExtensions must have filled them. The two arguments are requests,
// and only their being above 0 matters. A failure leaves the entries set up to that point: with
// vertex buffers present but multitexture missing, the answer is 0 while UseVBO is already 1.
int Init_Extensions(int multiTex, int vbo) {
  // These two are optional: they are raised to 1 when found, and when missing the entry keeps its
  // earlier value without causing a failure.
  if (glx2::GL_ARB_depth_texture_supported) org2n[org2::UseDepthTextureARB] = 1;
  if (glx2::GL_ARB_shadow_supported) org2n[org2::UseShadowARB] = 1;
  if (vbo > 0) {
    // Returns before the multitexture entries are reset, so they keep their earlier values in this
    // case.
    if (!glx2::GL_ARB_vertex_buffer_object_supported) return 0;
    org2n[org2::UseVBO] = 1;
    LogInfo("\n GL_ARB_vertex_buffer_object_supported. \n");
  }
  // Cleared before the request is looked at, so multitexture reads as off with 0 units both when
  // it was not asked for and when it is missing.
  org2n[org2::MultiTexE] = 0;
  org2n[org2::MultiTexUnits] = 0;
  if (multiTex <= 0) return 1;
  if (!glx2::GL_ARB_multitexture_supported) return 0;
  org2n[org2::MultiTexE] = 1;
  // Starts at 0 because glGetIntegerv leaves the variable untouched on an error.
  GLint units = 0;
  glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
  org2n[org2::MultiTexUnits] = units;
  LogInfo("\n GL_ARB_multitexture_supported. (TexLayers:%d) \n", units);
  return 1;
}
