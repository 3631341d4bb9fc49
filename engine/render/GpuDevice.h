// The GPU backend behind the render system: GL ES 3 with a window, or the null GPU for headless runs. Engine
// internal; no GL types appear here.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/FramePacket.h"
#include "engine/render/UiDrawList.h"

namespace Engine {

class Window;

/// Draws recorded frames.
class GpuDevice {
public:
    virtual ~GpuDevice() = default;
    /// True for the null GPU.
    virtual bool isNull() const = 0;
    /// Starts a frame of the given drawable size.
    virtual void BeginFrame(int width, int height) = 0;
    /// Draws one camera's view.
    virtual void DrawView(const ViewPacket& view) = 0;
    /// Draws the UI over everything.
    virtual void DrawUi(const UiDrawList& list, int width, int height) = 0;
    /// Reads the back buffer as RGBA8 rows top-down; false when there is nothing to read.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    /// Draw calls issued since BeginFrame.
    virtual int drawCalls() const = 0;

    /// The GL ES 3 backend on a window's context; null when the context cannot run our shaders.
    static std::unique_ptr<GpuDevice> CreateGl(Window& window, int shadowMapSize);
    /// The null backend.
    static std::unique_ptr<GpuDevice> CreateNull();
};

}  // namespace Engine
