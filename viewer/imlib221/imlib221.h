/* The imaging library's entry points, loaded by name at run time (see viewer/images.h).
 * Each returns a value above 0 when the picture was read. The bitmap place receives a
 * QImage* that the caller owns from then on (delete it); the palette place receives a
 * palette handle, always null on true-colour displays. Both places start at null, and a
 * failed read leaves them so. The progress callback is called while reading; an answer of
 * 0 stops the read, 1 goes on. File names are NUL-terminated and in the local 8-bit file
 * name encoding. */
#pragma once

#include <stdint.h>

extern "C" {

typedef int16_t (*Imlib221Progress)(int16_t percent);

typedef int16_t (*Imlib221ReadFile)(const char *fileName, int16_t reserved, void **bitmap,
                                    void **palette, Imlib221Progress progress, int16_t reserved2);
typedef int16_t (*Imlib221ReadJpeg)(const char *fileName, int16_t depth, int16_t reserved,
                                    int16_t dither, int16_t reserved2, void **bitmap, void **palette,
                                    Imlib221Progress progress, int16_t reserved3);

int16_t READBMPFILE(const char *fileName, int16_t reserved, void **bitmap, void **palette,
                    Imlib221Progress progress, int16_t reserved2);
int16_t READGIFFILE(const char *fileName, int16_t reserved, void **bitmap, void **palette,
                    Imlib221Progress progress, int16_t reserved2);
int16_t READPCXFILE(const char *fileName, int16_t reserved, void **bitmap, void **palette,
                    Imlib221Progress progress, int16_t reserved2);
int16_t READJPGFILE(const char *fileName, int16_t depth, int16_t reserved, int16_t dither,
                    int16_t reserved2, void **bitmap, void **palette, Imlib221Progress progress,
                    int16_t reserved3);
}
