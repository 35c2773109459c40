#pragma once
// The audio device. main.cpp opens it when the window backend runs and closes it at exit; until then
// (and in headless runs and tests) sounds go to each engine's silent mixer, which keeps the same time.
namespace engine {

class AudioClip;
class SdlMixer;

class Audio {
public:
    // Opens SDL audio and SDL_mixer; false, with the reason logged, when there is no usable device.
    static bool openDevice();
    // Stops every sound and frees decoded clips; sounds started before keep their time, unheard.
    static void closeDevice();
    static bool deviceOpen();
    // Halts every sound on the device (a world ending).
    static void stopAll();
    // The device's mixer while it is open, else nullptr.
    static SdlMixer* deviceMixer();

    // Clips with decoded data, freed at close.
    static void trackChunk(AudioClip* clip);
    static void untrackChunk(AudioClip* clip);
};

}  // namespace engine
