#pragma once
// PROVISIONAL: replaced by the platform services' Screen when they land.
namespace engine {
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int w, int h);
};
}  // namespace engine
