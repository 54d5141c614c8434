// FreeType fonts turned into OpenGL display lists.
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <GL/gl.h>
#include <GL/glu.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "foundation/helpers.h"
#include "platform/system.h"

namespace plat {

// Turns FreeType faces into OpenGL display lists, either as one-bit bitmaps or as tessellated,
// optionally extruded outlines. CreateFont resolves a request to a file through FaceFile and
// Locate, opens it and fixes its pixel size; the list builders and TextWidth then load glyphs from
// that face by way of CodePoint. For outlines, FreeType's decomposition fills an OutlineSink with
// flattened contours, which Face and Sides draw into the open list. The fonts share one FreeType
// library handle, started by the first CreateFont and closed by the last DeleteFont. Each glyph
// load overwrites the face's single glyph slot, so results must be read before the next load.
struct FontRec {
    FT_Face face;
    std::string path;
    int emPx;  // em size in pixels of the bitmap glyphs
    // Whole pixels; descent is stored as a positive distance below the baseline.
    int ascent, descent;
    short advance[256];  // bitmap advance per code, -1 until asked
};

namespace {

FT_Library gLib = nullptr;
// Number of open fonts. When it falls back to zero, gLib is closed and set to null.
int gFontCount = 0;
std::string gFolder;

const char* const kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

// Accepts regular files only, so a folder that happens to carry the requested name is passed over.
bool FileExists(const std::string& p) {
    struct stat st;
    return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Has(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// First existing file of a name in the search folders.
std::string Locate(const std::string& name) {
    if (name.empty()) return "";
    // An absolute path is taken as it is or refused; the search folders play no part.
    if (name[0] == '/') return FileExists(name) ? name : "";
    std::vector<std::string> dirs;
    if (!gFolder.empty()) dirs.push_back(gFolder);
    if (const char* env = std::getenv("ZOR_FONT_DIR"))
        if (*env) dirs.push_back(env);
    dirs.push_back(kDejaVuDir);
    // Each folder is copied so that a slash can be added. Empty strings are kept out of the list
    // above, which is what makes back() valid here.
    for (std::string d : dirs) {
        if (d.back() != '/') d += '/';
        if (FileExists(d + name)) return d + name;
    }
    return "";
}

// Face file for a request.
std::string FaceFile(const char* faceName, int weight, int italic) {
    const std::string low = TextLowerS(faceName ? faceName : "");
    // The size test keeps size() - 4 from wrapping on short names and asks for at least one
    // character before the extension.
    if (low.size() > 4 && (low.compare(low.size() - 4, 4, ".ttf") == 0 ||
                           low.compare(low.size() - 4, 4, ".otf") == 0)) {
        // The lookup gets the name as the caller spelled it, not the lowered copy, because file
        // names can be case-sensitive.
        const std::string p = Locate(faceName);
        // A named file that is not found does not end the request: its name goes on to the family
        // match, so a missing "x-mono.ttf" still yields DejaVuSansMono.
        if (!p.empty()) return p;
    }
    std::string family = "DejaVuSans";
    bool serif = false;
    // The order of the tests decides mixed names: mono wins over serif, and "sans serif" stays
    // sans because the serif test excludes names holding "sans".
    if (Has(low, "mono") || Has(low, "courier") || Has(low, "consol") || Has(low, "fixed"))
        family = "DejaVuSansMono";
    else if ((Has(low, "serif") && !Has(low, "sans")) || Has(low, "times") || Has(low, "georgia")) {
        family = "DejaVuSerif";
        serif = true;
    } else if (Has(low, "condensed") || Has(low, "narrow"))
        family = "DejaVuSansCondensed";
    const bool bold = weight >= 600;
    std::string style;
    // The serif family calls its slanted files Italic, the others Oblique, so the suffix has to
    // follow the family.
    if (bold && italic) style = serif ? "-BoldItalic" : "-BoldOblique";
    else if (bold) style = "-Bold";
    else if (italic) style = serif ? "-Italic" : "-Oblique";
    // Falls back in steps: the exact style, the plain face of the family, then plain DejaVuSans.
    // An empty result makes CreateFont return null.
    std::string p = Locate(family + style + ".ttf");
    if (p.empty()) p = Locate(family + ".ttf");
    if (p.empty()) p = Locate("DejaVuSans.ttf");
    return p;
}

// Unicode code point of a glyph code; 0 for none.
unsigned CodePoint(int code) {
    // Zero tells callers that there is no glyph. The range check also ensures that the cast below
    // loses nothing.
    if (code < 32 || code > 255 || code == 127) return 0;
    return CodepointFromCp1251(static_cast<unsigned char>(code));
}

// ---- outlines ----

struct Pt {
    double x, y;
};

// State carried between the FreeType outline callbacks. The current point is kept in last because
// a curve callback receives only its control and end points. Points are stored already scaled to
// em units, the same units as deviation.
struct OutlineSink {
    std::vector<std::vector<Pt>> contours;
    double scale;      // font units to em
    double deviation;  // em
    Pt last;
};

Pt ToPt(const FT_Vector* v, double s) { return Pt{v->x * s, v->y * s}; }

// Number of straight steps for a curve, growing with the square root of its second difference.
// With a length of 0.5 and a deviation of 1/64, 0.5 / 0.125 = 4 and the root gives 2 steps. A
// straight curve gives 0 and is raised to 1; 32 is the ceiling. The deviation must be above zero,
// which UseFontOutlines ensures.
int Segments(double ddx, double ddy, double deviation) {
    const double d = std::sqrt(ddx * ddx + ddy * ddy);
    int n = int(std::ceil(std::sqrt(d / (8.0 * deviation))));
    if (n < 1) n = 1;
    if (n > 32) n = 32;
    return n;
}

// Starts a new contour. Like the other callbacks it returns 0, because any other value would make
// FreeType stop the decomposition.
int MoveTo(const FT_Vector* to, void* user) {
    OutlineSink* s = static_cast<OutlineSink*>(user);
    s->contours.emplace_back();
    s->last = ToPt(to, s->scale);
    s->contours.back().push_back(s->last);
    return 0;
}

int LineTo(const FT_Vector* to, void* user) {
    OutlineSink* s = static_cast<OutlineSink*>(user);
    if (s->contours.empty()) s->contours.emplace_back();
    s->last = ToPt(to, s->scale);
    s->contours.back().push_back(s->last);
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    OutlineSink* s = static_cast<OutlineSink*>(user);
    if (s->contours.empty()) s->contours.emplace_back();
    const Pt p0 = s->last, p1 = ToPt(control, s->scale), p2 = ToPt(to, s->scale);
    const int n = Segments(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y, s->deviation);
    // Starts at 1 because p0 is already in the contour as the previous point. At i = n, u is 0, so
    // the last point lands on p2.
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        s->contours.back().push_back(
            Pt{u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
    }
    s->last = p2;
    return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    OutlineSink* s = static_cast<OutlineSink*>(user);
    if (s->contours.empty()) s->contours.emplace_back();
    const Pt p0 = s->last, p1 = ToPt(c1, s->scale), p2 = ToPt(c2, s->scale), p3 = ToPt(to, s->scale);
    // Absolute second differences of both ends of the curve are added, so the opposite bends of an
    // S-shaped curve cannot cancel and leave it with too few steps.
    const double ax = std::fabs(p0.x - 2 * p1.x + p2.x) + std::fabs(p1.x - 2 * p2.x + p3.x);
    const double ay = std::fabs(p0.y - 2 * p1.y + p2.y) + std::fabs(p1.y - 2 * p2.y + p3.y);
    const int n = Segments(ax * 1.5, ay * 1.5, s->deviation);
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        s->contours.back().push_back(Pt{a * p0.x + b * p1.x + c * p2.x + d * p3.x,
                                        a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    s->last = p3;
    return 0;
}

// Tessellator vertex storage: stable addresses until the polygon ends.
// Each vertex is one block of three, so its coordinates stay contiguous.
struct TessData {
    // A deque leaves its elements in place on push_back, whereas a growing vector would move them
    // and invalidate the pointers GLU already holds.
    std::deque<std::array<GLdouble, 3>> store;
    GLdouble* Add(double x, double y, double z) {
        store.push_back({x, y, z});
        return store.back().data();
    }
};

// These callbacks replay the tessellator's output as immediate-mode calls, which the display list
// being compiled records.
void GLAPIENTRY TessBegin(GLenum type) { glBegin(type); }
void GLAPIENTRY TessEnd() { glEnd(); }
void GLAPIENTRY TessVertex(void* v) { glVertex3dv(static_cast<const GLdouble*>(v)); }
// GLU calls this where edges cross or points merge and a new vertex is needed. The vertex goes
// into the same TessData as the others so that it lives until the polygon ends. The weights are
// ignored because a vertex carries nothing but its position.
void GLAPIENTRY TessCombine(GLdouble coords[3], void* /*data*/[4], GLfloat /*w*/[4], void** out,
                            void* user) {
    *out = static_cast<TessData*>(user)->Add(coords[0], coords[1], coords[2]);
}
void GLAPIENTRY TessError(GLenum) {}

typedef void(GLAPIENTRY* TessFn)();

// One filled face of the contours at depth z, facing +z (up) or -z.
void Face(GLUtesselator* tess, const std::vector<std::vector<Pt>>& contours, double z, bool up) {
    // Must outlive gluTessEndPolygon, since GLU keeps pointers into it until then.
    TessData data;
    glNormal3f(0, 0, up ? 1.0f : -1.0f);
    // Giving the normal spares GLU from estimating one and sets the winding of its triangles:
    // counter-clockwise seen from +z for the front, from -z for the back.
    gluTessNormal(tess, 0, 0, up ? 1 : -1);
    gluTessBeginPolygon(tess, &data);
    for (const std::vector<Pt>& c : contours) {
        if (c.size() < 3) continue;
        gluTessBeginContour(tess);
        for (const Pt& p : c) {
            // The same pointer serves twice: as the coordinates GLU reads and as the data it hands
            // to TessVertex.
            GLdouble* v = data.Add(p.x, p.y, z);
            gluTessVertex(tess, v, v);
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
}

// Side walls between z = 0 and z = -depth; ccw: the outer contours run
// counter-clockwise.
void Sides(const std::vector<std::vector<Pt>>& contours, double depth, bool ccw) {
    glBegin(GL_QUADS);
    for (const std::vector<Pt>& c : contours) {
        const size_t n = c.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            // The modulo joins the last point to the first, which is why the contours must arrive
            // without a repeated closing point.
            Pt a = c[i], b = c[(i + 1) % n];
            // After the swap the filled area lies to the left of a to b, so (dy, -dx) points out
            // of the solid. An edge from (0,0) to (1,0) has its fill above and gets the normal
            // (0,-1). Holes run the other way round, so their walls face into the hole.
            if (!ccw) std::swap(a, b);
            const double dx = b.x - a.x, dy = b.y - a.y, l = std::sqrt(dx * dx + dy * dy);
            // Coinciding points have no direction, and dividing by their length would spoil the
            // normal.
            if (l < 1e-9) continue;
            glNormal3d(dy / l, -dx / l, 0);
            glVertex3d(a.x, a.y, 0);
            glVertex3d(a.x, a.y, -depth);
            glVertex3d(b.x, b.y, -depth);
            glVertex3d(b.x, b.y, 0);
        }
    }
    glEnd();
}

}  // namespace

void SetFontFolder(const char* folder) { gFolder = folder ? folder : ""; }

Font CreateFont(int height, int width, int /*escapement*/, int /*orientation*/, int weight, int italic,
                int /*underline*/, int /*strikeOut*/, int /*charSet*/, const char* faceName) {
    const std::string path = FaceFile(faceName, weight, italic);
    if (path.empty()) return nullptr;
    if (!gLib && FT_Init_FreeType(&gLib)) {
        gLib = nullptr;
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(gLib, path.c_str(), 0, &face)) {
        // With no other font open, the library is closed again, so a failed first request leaves
        // nothing behind.
        if (gFontCount == 0) {
            FT_Done_FreeType(gLib);
            gLib = nullptr;
        }
        return nullptr;
    }
    const int upem = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    const int cell = face->ascender - face->descender > 0 ? face->ascender - face->descender : upem;
    int em;
    // A negative height is the em size itself. A positive one is a cell height and is scaled down:
    // with 2048 units per em and a cell of 2384 units, height 16 gives 16 * 2048 / 2384 = 13.7,
    // rounded to 14.
    if (height < 0) em = -height;
    else {
        const int h = height > 0 ? height : 16;
        em = int(std::lround(double(h) * upem / cell));
    }
    if (em < 1) em = 1;
    if (em > 1024) em = 1024;
    int emW = 0;
    // The width is taken as half an em, so 8 gives an em width of 16, capped at 2048. Zero makes
    // FreeType use the height for both directions.
    if (width > 0) emW = width * 2 < 2048 ? width * 2 : 2048;
    FT_Set_Pixel_Sizes(face, FT_UInt(emW), FT_UInt(em));
    FontRec* f = new FontRec;
    f->face = face;
    f->path = path;
    f->emPx = em;
    // FreeType's size metrics count in 1/64 pixel, hence the shift by 6. The descender is negative
    // below the baseline and is negated first: -224 becomes 224 >> 6 = 3.
    f->ascent = int(face->size->metrics.ascender >> 6);
    f->descent = int((-face->size->metrics.descender) >> 6);
    for (short& a : f->advance) a = -1;
    ++gFontCount;
    return f;
}

void DeleteFont(Font f) {
    if (!f) return;
    // The face belongs to the library, so it has to be closed before the library may go. Lists
    // already compiled hold their own data and stay usable.
    FT_Done_Face(f->face);
    delete f;
    if (--gFontCount == 0 && gLib) {
        FT_Done_FreeType(gLib);
        gLib = nullptr;
    }
}

// The pointer leads into the font record and dies with DeleteFont.
const char* FontFilePath(Font f) { return f ? f->path.c_str() : ""; }
int FontAscent(Font f) { return f ? f->ascent : 0; }
int FontDescent(Font f) { return f ? f->descent : 0; }

int TextWidth(Font f, const char* text) {
    if (!f || !text) return 0;
    int w = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        short& a = f->advance[*p];
        if (a < 0) {
            const unsigned cp = CodePoint(*p);
            const FT_UInt gi = cp ? FT_Get_Char_Index(f->face, cp) : 0;
            // Stored before the load, so a code without a glyph is remembered as 0 and not looked
            // up again.
            a = 0;
            // Uses the load flags and rounding of UseFontBitmaps, so the sum matches how far the
            // lists move the raster position. An advance of 480 (7.5 pixels) becomes (480 + 32) >>
            // 6 = 8. Glyph index 0 is the missing-glyph shape and is refused, except for the
            // space.
            if (cp && (gi || cp == ' ') && FT_Load_Char(f->face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0)
                a = short((f->face->glyph->advance.x + 32) >> 6);
        }
        w += a;
    }
    return w;
}

int UseFontBitmaps(Font f, int first, int count, unsigned listBase) {
    if (!f || count < 1 || listBase == 0) return 0;
    // The caller's unpack settings are saved here and restored at the end. glBitmap reads its data
    // while the list is compiled, so the settings matter now and not when the lists are called.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    std::vector<unsigned char> bits;
    for (int i = 0; i < count; ++i) {
        const unsigned cp = CodePoint(first + i);
        const FT_UInt gi = cp ? FT_Get_Char_Index(f->face, cp) : 0;
        glNewList(listBase + unsigned(i), GL_COMPILE);
        if (cp && FT_Load_Char(f->face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0 &&
            (gi || cp == ' ')) {
            const FT_GlyphSlot g = f->face->glyph;
            const FT_Bitmap& bm = g->bitmap;
            const GLfloat adv = GLfloat((g->advance.x + 32) >> 6);
            const int w = int(bm.width), h = int(bm.rows);
            if (w > 0 && h > 0 && bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                const int rowBytes = (w + 7) / 8;
                bits.assign(size_t(rowBytes) * size_t(h), 0);
                // FreeType rows normally run from the top down, glBitmap wants the bottom row
                // first. With h = 3, row 0 is copied to row 2. A negative pitch means the bottom
                // row comes first in memory, so the source offset is mirrored.
                for (int r = 0; r < h; ++r) {
                    const unsigned char* src =
                        bm.buffer + (bm.pitch >= 0 ? r * bm.pitch : (h - 1 - r) * -bm.pitch);
                    std::memcpy(&bits[size_t(h - 1 - r) * size_t(rowBytes)], src, size_t(rowBytes));
                }
                // The origin lies h - bitmap_top rows above the bitmap's lower edge: 12 rows with
                // a top of 9 put 3 rows below the baseline.
                glBitmap(w, h, GLfloat(-g->bitmap_left), GLfloat(h - g->bitmap_top), adv, 0, bits.data());
            } else {
                // A glyph without pixels, such as the space, still has to move the raster
                // position.
                glBitmap(0, 0, 0, 0, adv, 0, nullptr);
            }
        }
        glEndList();
    }
    glPopClientAttrib();
    return 1;
}

int UseFontOutlines(Font f, int first, int count, unsigned listBase, float deviation,
                    float extrusion, GlyphMetricsFloat* metrics) {
    if (!f || count < 1 || listBase == 0) return 0;
    GLUtesselator* tess = gluNewTess();
    if (!tess) return 0;
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<TessFn>(TessBegin));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<TessFn>(TessEnd));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<TessFn>(TessVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<TessFn>(TessCombine));
    gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<TessFn>(TessError));
    // Overlapping contours of the same direction fill as one shape, while a contour running the
    // other way cuts a hole.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    const double upem = f->face->units_per_EM > 0 ? f->face->units_per_EM : 2048;
    const double depth = extrusion > 0 ? extrusion : 0;
    FT_Outline_Funcs funcs = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    for (int i = 0; i < count; ++i) {
        const unsigned cp = CodePoint(first + i);
        GlyphMetricsFloat m = {0, 0, 0, 0, 0, 0};
        OutlineSink sink;
        sink.scale = 1.0 / upem;
        sink.deviation = deviation > 0 ? deviation : 1.0 / 64;
        sink.last = Pt{0, 0};
        bool have = false;
        // Unscaled loading returns outline and metrics in font units, so dividing by upem gives em
        // units that do not depend on the font's pixel size.
        if (cp && FT_Get_Char_Index(f->face, cp) &&
            FT_Load_Char(f->face, cp, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
            f->face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            const FT_GlyphSlot g = f->face->glyph;
            FT_Outline_Decompose(&g->outline, &funcs, &sink);
            m.BlackBoxX = float(g->metrics.width / upem);
            m.BlackBoxY = float(g->metrics.height / upem);
            m.OriginX = float(g->metrics.horiBearingX / upem);
            m.OriginY = float(g->metrics.horiBearingY / upem);
            m.CellIncX = float(g->metrics.horiAdvance / upem);
            have = true;
        }
        // A contour closed onto its start point drops the repeat.
        for (std::vector<Pt>& c : sink.contours)
            if (c.size() > 1 && std::fabs(c.front().x - c.back().x) < 1e-12 &&
                std::fabs(c.front().y - c.back().y) < 1e-12)
                c.pop_back();
        // TrueType outlines run clockwise on the outside, PostScript ones counter-clockwise. This
        // reads the glyph slot again, so no other glyph may be loaded between the decomposition
        // and this test.
        const bool ccw = !have || FT_Outline_Get_Orientation(&f->face->glyph->outline) !=
                                      FT_ORIENTATION_TRUETYPE;
        glNewList(listBase + unsigned(i), GL_COMPILE);
        if (have && !sink.contours.empty()) {
            Face(tess, sink.contours, 0, true);
            if (depth > 0) {
                Face(tess, sink.contours, -depth, false);
                Sides(sink.contours, depth, ccw);
            }
        }
        // Translations add up in the current matrix, which is what sets a string's glyphs side by
        // side; a caller that needs the old position must save the matrix. A missing glyph moves
        // by zero.
        glTranslatef(m.CellIncX, 0, 0);
        glEndList();
        if (metrics) metrics[i] = m;
    }
    gluDeleteTess(tess);
    return 1;
}

}  // namespace plat
