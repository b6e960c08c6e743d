// Fixed-function entry points, looked up at run time.
#include "engine/GLES1.h"

#include "engine/EngineLog.h"

namespace {

GLES1Functions s_Functions;
bool s_Loaded = false;

template <typename F>
bool find(F& slot, const char* name, void* (*lookup)(const char*, void*), void* context, bool required) {
    // The slot's own type decides the cast, so each member's signature must match the entry point
    // it is loaded with.
    slot = reinterpret_cast<F>(lookup(name, context));
    if (slot == nullptr && required)
        engine_log("OpenGL ES 1 entry point %s is missing", name);
    return slot != nullptr || !required;
}

}  // namespace

bool gles1_load(void* (*lookup)(const char* name, void* context), void* context) {
    // Dropping the old table first means a failed load leaves none behind, rather than pointers
    // from an earlier context.
    gles1_unload();
    if (lookup == nullptr)
        return false;
    // Filled locally and copied only when complete, so the shared table never holds a partial set.
    GLES1Functions f;
    bool ok = true;
    // The call stands left of && so that it still runs after an earlier miss; one load then logs
    // every missing name.
    ok = find(f.MatrixMode, "glMatrixMode", lookup, context, true) && ok;
    ok = find(f.LoadIdentity, "glLoadIdentity", lookup, context, true) && ok;
    ok = find(f.Orthof, "glOrthof", lookup, context, true) && ok;
    ok = find(f.LoadMatrixf, "glLoadMatrixf", lookup, context, true) && ok;
    ok = find(f.PushMatrix, "glPushMatrix", lookup, context, true) && ok;
    ok = find(f.PopMatrix, "glPopMatrix", lookup, context, true) && ok;
    ok = find(f.VertexPointer, "glVertexPointer", lookup, context, true) && ok;
    ok = find(f.TexCoordPointer, "glTexCoordPointer", lookup, context, true) && ok;
    ok = find(f.NormalPointer, "glNormalPointer", lookup, context, true) && ok;
    ok = find(f.EnableClientState, "glEnableClientState", lookup, context, true) && ok;
    ok = find(f.DisableClientState, "glDisableClientState", lookup, context, true) && ok;
    ok = find(f.Color4f, "glColor4f", lookup, context, true) && ok;
    ok = find(f.TexEnvi, "glTexEnvi", lookup, context, true) && ok;
    ok = find(f.AlphaFuncx, "glAlphaFuncx", lookup, context, true) && ok;
    ok = find(f.GetPointerv, "glGetPointerv", lookup, context, true) && ok;
    // The result is ignored because absence is allowed; callers must test this pointer for null
    // before using it.
    find(f.BlendEquationOES, "glBlendEquationOES", lookup, context, false);
    if (!ok)
        return false;
    s_Functions = f;
    s_Loaded = true;
    return true;
}

void gles1_unload() {
    s_Functions = GLES1Functions{};
    s_Loaded = false;
}

// Fetch this again for each use: the address outlives an unload, but the entries behind it become
// null.
const GLES1Functions* gles1_functions() { return s_Loaded ? &s_Functions : nullptr; }
