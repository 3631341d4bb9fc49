// Screen size state.
#include "engine/core/Screen.h"

namespace Engine {

namespace {
// Holds the drawable size and pixel density for the whole process.
int gWidth = 540, gHeight = 960;
float gDpi = 160.0f;
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}
float Screen::dpi() {
    return gDpi;
}
// Sizes below 1 become 1, so an aspect ratio never divides by zero.
void Screen::SetSize(int width, int height, float dpi) {
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
    gDpi = dpi > 0 ? dpi : 160.0f;
}

}  // namespace Engine
