/* The contract between the Vesk engine and its plug-in libraries.
 *
 * A plug-in is a Linux shared library ("name.so"; a script that names "name.dll" finds
 * "name.so" beside it). It runs inside the engine's process, on the engine's main thread, and
 * only while the engine is inside a call to one of the plug-in's entries. Every integer that
 * crosses the boundary has a fixed width; pictures are 24-bit, rows bottom-up, each row padded
 * to a multiple of 4 bytes, a pixel being the bytes blue, green, red.
 *
 * Including this header in a plug-in stamps the library with VESK_PLUGIN_ABI_VERSION (the
 * exported constant VeskPluginAbiVersion). The engine refuses a library whose stamp is missing
 * or differs from its own: its entries are then treated as absent.
 *
 * Where the original Windows interface passes a Windows object, this header uses its Linux
 * form: a device context is a pointer to a VeskPicture, a window or module handle an opaque
 * pointer, a local memory handle a VeskBlock. See docs/plugins.md for every kind of plug-in. */
#ifndef VESK_PLUGIN_H
#define VESK_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VESK_PLUGIN_ABI_VERSION 1

#define VESK_EXPORT __attribute__((visibility("default")))

/* Size of the text buffer of the return register (VeskPlugInMain, the layer Message entry). */
#define VESK_RETURN_TEXT_SIZE 256
/* Size of the face-name buffer of VeskGetFontType. */
#define VESK_FACE_NAME_SIZE 32
/* Size of the archive-path buffer of VPKGetFile. */
#define VESK_PATH_SIZE 260

/* A picture the engine draws into (the Linux form of a device context): `height` rows of
 * `bytes_per_row` bytes, bottom row first. */
typedef struct VeskPicture {
  int32_t width;
  int32_t height;
  int32_t bytes_per_row;
  uint8_t* pixels;
} VeskPicture;

/* A copy of a picture, filled by AllocDIB and released by FreeDIB: the picture's own bit
 * depth (8-bit pictures carry `palette_entries` colours, 24-bit ones none); rows bottom-up. */
typedef struct VeskDib {
  int32_t width;
  int32_t height;
  int32_t palette_entries;
  uint8_t* pixels;
} VeskDib;

/* Edges inclusive, in screen pixels from the top-left corner. */
typedef struct VeskRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} VeskRect;

/* A block of memory a plug-in hands to the engine (the Linux form of a local memory handle):
 * allocated with malloc by the plug-in, read for at most `size` bytes and freed with free by
 * the engine. */
typedef struct VeskBlock {
  void* bytes;
  int32_t size;
} VeskBlock;

/* ---- Functions the engine exports (find them by name with dlsym, or call them directly). */

VESK_EXPORT void* VeskGetWindow(void);
VESK_EXPORT int32_t VeskGetWindowSize(int32_t* width, int32_t* height);
VESK_EXPORT int32_t VeskDoEvents(void);
VESK_EXPORT VeskPicture* VeskGetDestDC(void);
VESK_EXPORT VeskPicture* VeskGetSrcDC(void);
VESK_EXPORT void VeskRefreshWindow(void);
VESK_EXPORT void VeskGetFontType(char* face, int32_t* index);
VESK_EXPORT int32_t GetSpriteData(int32_t sprite, int32_t* width, int32_t* height, int32_t* cells);
VESK_EXPORT void RenderSprite(int32_t sprite, int32_t cell, int32_t x, int32_t y, int32_t alpha);
VESK_EXPORT void FreeDIB(VeskDib* dib);
VESK_EXPORT void AllocDIB(VeskDib* dib, const char* image_spec);
VESK_EXPORT void DrawBG(void);
VESK_EXPORT void DrawBG2(int32_t centre_x, int32_t centre_y, int32_t x_scale, int32_t y_scale,
                         int32_t rotation);
VESK_EXPORT void DrawSP(int32_t sprite, int32_t cell, int32_t alpha, int32_t x, int32_t y);
VESK_EXPORT void DrawSP2(int32_t sprite, int32_t cell, int32_t alpha, int32_t centre_x,
                         int32_t centre_y, int32_t x_scale, int32_t y_scale, int32_t rotation);
VESK_EXPORT void DrawClear(void);
VESK_EXPORT void DrawFill(int32_t red, int32_t green, int32_t blue);
VESK_EXPORT void BltSpriteTo(VeskPicture* target, int32_t sprite);
VESK_EXPORT void BltBGTo(VeskPicture* target);
VESK_EXPORT int32_t VPKGetFile(const char* name, char* archive_path, int32_t* offset,
                               int32_t* length);

/* ---- Entries a plug-in exports, by kind (the types name their signatures). */

/* One-shot plug-in (exec_dll): 1 asks the engine to repaint its window. */
typedef int32_t (*VeskPlugInMainProc)(void* instance, void* window, const char* argument,
                                      int32_t* return_value, char* return_text);

/* Layer plug-in (setlayer): Initialize, Finalize, Timer, Draw and Message, each optional. */
typedef void (*VeskLayerInitializeProc)(const char* argument);
typedef void (*VeskLayerFinalizeProc)(void);
typedef int32_t (*VeskLayerTimerProc)(void);
typedef void (*VeskLayerDrawProc)(uint8_t* scene_pixels, const VeskRect* clip);
typedef int32_t (*VeskLayerMessageProc)(const char* message, int32_t* return_value,
                                        char* return_text);

/* Effect plug-in (effect type 99): performs the whole transition of `rect`. */
typedef void (*VeskEffectProc)(void* window, VeskPicture* display, VeskPicture* scene,
                               uint8_t* display_pixels, uint8_t* scene_pixels, const VeskRect* rect,
                               const char* argument, int32_t duration_ms);

/* Image plug-in (GetPicture): 0 on success, with `info` holding the 40-byte bitmap information
 * header followed by the palette and `pixels` the pixel rows. */
typedef int32_t (*VeskGetPictureProc)(const char* file, int32_t length, uint32_t flags,
                                      VeskBlock* info, VeskBlock* pixels, void* progress,
                                      int32_t user_data);

/* Unarchiver (GetFileInfo, GetFile): 0 on success. GetFileInfo stores the entry's position as
 * a 32-bit value at byte 8 of `info`; GetFile writes the entry into the folder `destination`. */
typedef int32_t (*VeskGetFileInfoProc)(const char* archive, int32_t start, const char* name,
                                       uint32_t flags, void* info);
typedef int32_t (*VeskGetFileProc)(const char* archive, int32_t position, const char* destination,
                                   uint32_t flags, void* progress, int32_t user_data);

/* Sound converter (expand): writes the sound at `source` as a PCM WAV file at `destination`. */
typedef int32_t (*VeskExpandProc)(const char* source, const char* destination);

#ifndef VESK_PLUGIN_HOST
/* The ABI stamp of the library; weak, so that every source file may include this header. */
#ifdef __cplusplus
extern __attribute__((weak)) VESK_EXPORT const int32_t VeskPluginAbiVersion =
    VESK_PLUGIN_ABI_VERSION;
#else
__attribute__((weak)) VESK_EXPORT const int32_t VeskPluginAbiVersion = VESK_PLUGIN_ABI_VERSION;
#endif
#endif

#ifdef __cplusplus
}
#endif

#endif
