#include "engine/platform/Screen.h"
namespace engine {
namespace {
int gW = 1080, gH = 1920;
}
int Screen::width() { return gW; }
int Screen::height() { return gH; }
void Screen::setSize(int w, int h) { gW = w; gH = h; }
}  // namespace engine
