/* A plug-in for the tests. As a one-shot plug-in it calls the host export its argument names
 * ("NAME operands...") and reports the outcome in the return register (any other argument is
 * echoed in brackets). As a layer plug-in it logs its calls to "layer.log"; its Timer never
 * asks for a redraw. */
#include <stdio.h>
#include <string.h>
#include <vesk/plugin.h>

/* Every use needs a char pointer called text in scope. Output longer than VESK_RETURN_TEXT_SIZE is
   cut off but still terminated, so text must point to at least that many bytes. */
#define REPORT(...) snprintf(text, VESK_RETURN_TEXT_SIZE, __VA_ARGS__)

/* Copies into a 4 x 2 picture of its own and reports its bottom-left and top-left pixels. */
static void ReportBlit(int use_sprite, int sprite, char* text) {
  uint8_t pixels[2 * 12];
  VeskPicture picture = {4, 2, 12, pixels};
  /* The 7s mark untouched bytes: after "bltsp -1" the report is still "7 7 7 / 7 7 7", which shows
     that the export copied nothing. */
  memset(pixels, 7, sizeof pixels);
  if (use_sprite)
    BltSpriteTo(&picture, sprite);
  else
    BltBGTo(&picture);
  /* Rows run bottom-up, 12 bytes (4 pixels of 3) apart, so byte 0 starts the bottom row and byte
     12 the top one. Bytes come blue first: a red pixel reads "0 0 255". */
  REPORT("%d %d %d / %d %d %d", pixels[0], pixels[1], pixels[2], pixels[12], pixels[13],
         pixels[14]);
}

static void Log(const char* line, const char* argument) {
  /* Opening for append and closing on each call leaves every finished line readable by the test at
     once. If the file can't be opened, the line is dropped. */
  FILE* log = fopen("layer.log", "a");
  if (!log) return;
  fprintf(log, "%s%s%s\n", line, argument ? " " : "", argument ? argument : "");
  fclose(log);
}

VESK_EXPORT void Initialize(const char* argument) {
  Log("initialize", argument);
}

VESK_EXPORT void Finalize(void) {
  Log("finalize", NULL);
}

VESK_EXPORT int32_t Timer(void) {
  Log("timer", NULL);
  return 0;
}

VESK_EXPORT void Draw(uint8_t* scene, const VeskRect* clip) {
  char area[64];
  (void)scene;
  /* Right and bottom are inclusive: a full 640 x 480 redraw logs "0 0 639 479". */
  snprintf(area, sizeof area, "%d %d %d %d", clip->left, clip->top, clip->right, clip->bottom);
  Log("draw", area);
}

VESK_EXPORT int32_t VeskPlugInMain(void* instance, void* window, const char* argument,
                                   int32_t* value, char* text) {
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  char name[200] = "";
  (void)instance;
  (void)window;
  /* Patterns with operands must match their full count; a request with too few falls through to
     the echo at the end. */
  if (strcmp(argument, "window") == 0) {
    *value = VeskGetWindow() != NULL;
  } else if (strcmp(argument, "size") == 0) {
    int32_t width = 0, height = 0;
    *value = VeskGetWindowSize(&width, &height);
    REPORT("%d %d", width, height);
  } else if (strcmp(argument, "events") == 0) {
    /* The count rises only after a call that returned 0, so 0 means the very first call reported
       the close. The cap ends the loop if no close comes. */
    int count = 0;
    while (count < 100000 && !VeskDoEvents()) ++count;
    *value = count;
  } else if (strcmp(argument, "pump") == 0) {
    *value = VeskDoEvents();
  } else if (strcmp(argument, "dest") == 0 || strcmp(argument, "src") == 0) {
    const VeskPicture* picture = argument[0] == 'd' ? VeskGetDestDC() : VeskGetSrcDC();
    *value = picture->pixels[0];
    REPORT("%d %d %d", picture->width, picture->height, picture->bytes_per_row);
  } else if (strcmp(argument, "refresh") == 0) {
    VeskPicture* display = VeskGetDestDC();
    memset(display->pixels, 0x40, (size_t)display->bytes_per_row * display->height);
    VeskRefreshWindow();
  } else if (strcmp(argument, "font") == 0) {
    int32_t index = -7;
    char face[VESK_FACE_NAME_SIZE];
    VeskGetFontType(face, &index);
    *value = index;
    REPORT("%s", face);
  } else if (sscanf(argument, "spritedata %d", &a) == 1) {
    int32_t width = -1, height = -1, cells = -1;
    *value = GetSpriteData(a, &width, &height, &cells);
    REPORT("%d %d %d", width, height, cells);
  } else if (sscanf(argument, "render %d %d %d %d %d", &a, &b, &c, &d, &e) == 5) {
    RenderSprite(a, b, c, d, e);
  } else if (sscanf(argument, "dib %199s", name) == 1) {
    VeskDib dib;
    /* Filling the struct with 0x55 first means that zeros reported after a failed load were
       written by AllocDIB. */
    memset(&dib, 0x55, sizeof dib);
    AllocDIB(&dib, name);
    *value = dib.pixels != NULL;
    REPORT("%d %d %d %d", dib.width, dib.height, dib.palette_entries,
           dib.pixels ? dib.pixels[0] : -1);
    /* This must follow the report, which still reads the pixels. It also runs after a failed load. */
    FreeDIB(&dib);
  } else if (strcmp(argument, "bg") == 0) {
    DrawBG();
  } else if (sscanf(argument, "bg2 %d %d %d %d %d", &a, &b, &c, &d, &e) == 5) {
    DrawBG2(a, b, c, d, e);
  } else if (sscanf(argument, "sp2 %d %d %d %d %d %d %d %d", &a, &b, &c, &d, &e, &f, &g, &h) == 8) {
    DrawSP2(a, b, c, d, e, f, g, h);
  } else if (sscanf(argument, "sp %d %d %d %d %d", &a, &b, &c, &d, &e) == 5) {
    /* The sp2 test must stay ahead of this one: a space in a sscanf pattern also matches nothing,
       so "sp2 5 0 255 2" would be read here as 2, 5, 0, 255, 2. */
    DrawSP(a, b, c, d, e);
  } else if (strcmp(argument, "clear") == 0) {
    DrawClear();
  } else if (sscanf(argument, "fill %d %d %d", &a, &b, &c) == 3) {
    DrawFill(a, b, c);
  } else if (sscanf(argument, "bltsp %d", &a) == 1) {
    ReportBlit(1, a, text);
  } else if (strcmp(argument, "bltbg") == 0) {
    ReportBlit(0, 0, text);
  } else if (sscanf(argument, "vpk %199s", name) == 1) {
    char path[VESK_PATH_SIZE] = "";
    int32_t offset = -1, length = -1;
    *value = VPKGetFile(name, path, &offset, &length);
    REPORT("%s %d %d", path, offset, length);
  } else {
    REPORT("[%s]", argument);
  }
  return 0;
}
