// Extension table: one flag per tested extension, one pointer per fetched
// entry point. Everything lives in namespace glx2 so that no name clashes
// with the symbols libGL exports; call as glx2::glActiveTextureARB(...).
#pragma once
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/wintypes.h"
#include "render/glext2_names.h"

namespace glx2 {

// Flags: true when the driver offers the extension.
extern bool GL_ARB_depth_texture_supported;
extern bool GL_ARB_fragment_program_supported;
extern bool GL_ARB_fragment_shader_supported;
extern bool GL_ARB_multisample_supported;
extern bool GL_ARB_multitexture_supported;
extern bool GL_ARB_occlusion_query_supported;
extern bool GL_ARB_shader_objects_supported;
extern bool GL_ARB_shading_language_100_supported;
extern bool GL_ARB_shadow_supported;
extern bool GL_ARB_shadow_ambient_supported;
extern bool GL_ARB_texture_compression_supported;
extern bool GL_ARB_texture_cube_map_supported;
extern bool GL_ARB_texture_env_add_supported;
extern bool GL_ARB_texture_env_combine_supported;
extern bool GL_ARB_texture_env_crossbar_supported;
extern bool GL_ARB_texture_env_dot3_supported;
extern bool GL_ARB_transpose_matrix_supported;
extern bool GL_ARB_vertex_blend_supported;
extern bool GL_ARB_vertex_buffer_object_supported;
extern bool GL_ARB_vertex_program_supported;
extern bool GL_ARB_vertex_shader_supported;
extern bool GL_ATI_envmap_bumpmap_supported;
extern bool GL_ATI_fragment_shader_supported;
extern bool GL_ATI_pn_triangles_supported;
extern bool GL_ATI_texture_compression_3dc_supported;
extern bool GL_ATI_texture_float_supported;
extern bool GL_ATI_texture_mirror_once_supported;
extern bool GL_ATI_vertex_streams_supported;
extern bool GL_EXT_blend_color_supported;
extern bool GL_EXT_blend_func_separate_supported;
extern bool GL_EXT_blend_minmax_supported;
extern bool GL_EXT_blend_subtract_supported;
extern bool GL_EXT_draw_range_elements_supported;
extern bool GL_EXT_fog_coord_supported;
extern bool GL_EXT_packed_pixels_supported;
extern bool GL_EXT_polygon_offset_supported;
extern bool GL_EXT_separate_specular_color_supported;
extern bool GL_EXT_stencil_wrap_supported;
extern bool GL_EXT_texture3D_supported;
extern bool GL_EXT_texture_compression_s3tc_supported;
extern bool GL_EXT_texture_edge_clamp_supported;
extern bool GL_EXT_texture_filter_anisotropic_supported;
extern bool GL_EXT_texture_lod_bias_supported;
extern bool GL_EXT_texture_rectangle_supported;
extern bool GL_HP_occlusion_test_supported;
extern bool GL_NV_blend_square_supported;
extern bool GL_NV_occlusion_query_supported;
extern bool GL_NV_register_combiners_supported;
extern bool GL_NV_texture_env_combine4_supported;
extern bool GL_SGIS_generate_mipmap_supported;
extern bool WGL_ARB_pbuffer_supported;
extern bool WGL_ARB_pixel_format_supported;
extern bool WGL_ARB_make_current_read_supported;
extern bool WGL_ARB_multisample_supported;
extern bool WGL_ARB_render_texture_supported;
extern bool WGL_ATI_pixel_format_float_supported;
extern bool WGL_EXT_swap_control_supported;
// True when a window-system extension string could be fetched.
extern bool WGL_ARB_extensions_string_supported;

// Entry points, null until fetched (and when their extension is missing).
#define ZOR_GLX2_DECLARE(type, name) extern type name;
ZOR_GLX2_ALL(ZOR_GLX2_DECLARE)
#undef ZOR_GLX2_DECLARE

// Fills the table from the given extension lists (either may be null):
// the GL list for GL extensions, the window-system list first and then the
// GL list for WGL ones. Fetching needs a GL library that is loaded.
void initExtensionsFromLists(const char* glList, const char* wglList);

}  // namespace glx2

// True when name occurs in the blank-separated list followed by a blank or
// the end of the list. A null list or an empty name gives false.
bool findExtension(const char* list, const char* name);
// Fills the extension table for the device context; needs a current
// rendering context. Window-system entry points (pixel buffers, swap
// interval) are the platform layer's own calls and are not fetched here.
void initExtensions(plat::Dc dc);
// Turns the extensions the program relies on into switch-table entries;
// 1, or 0 when a requested one (multiTex > 0, vbo > 0) is missing.
int Init_Extensions(int multiTex, int vbo);
