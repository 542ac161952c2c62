/*
 * Checks that a copy's path joins folder, colouring and image name, always ending in ".bmp". Only
 * the last extension is replaced, so "a.b.BMP" keeps "a.b", and slashes in the colouring become
 * hyphens.
 */
#include "container/coloured_copy_path.h"

#include <gtest/gtest.h>

TEST(ColouredCopyPath, ColouringAndImageNameInTheFolder)
{
    struct Case {
        const char* folder;
        const char* colouring;
        const char* image;
        const char* expected;
    };
    for (const Case& c : {
             Case{"/out", "Energy palette", "/in/1R.bmp", "/out/Energy palette 1R.bmp"},
             Case{"/out/", "Original image", "/in/a.b.BMP", "/out/Original image a.b.bmp"},
             // The name of a colouring never makes a folder.
             Case{"/out", "Blue/green", "/in/2L.bmp", "/out/Blue-green 2L.bmp"},
             Case{"/out", "a/b/c", "/in/x", "/out/a-b-c x.bmp"},
         })
        EXPECT_EQ(zvkColouredCopyPath(c.folder, c.colouring, c.image), c.expected) << c.image;
}
