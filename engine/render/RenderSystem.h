// The render system joins rendering to the frame loop: Render() records every camera's view (culling,
// batching renderers into instanced draws, particles, sky, sun and shadow set-up) and hands it to the GPU
// backend; Present() draws the submitted UI on top, writes a requested screenshot and shows the frame.
#pragma once

#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/FramePacket.h"
#include "engine/render/UiDrawList.h"

namespace Engine {

class Window;
class GpuDevice;

/// Counts of the last frame.
struct RenderStats {
    int views = 0;       ///< Cameras drawn.
    int renderers = 0;   ///< Mesh renderers drawn (after culling).
    int culled = 0;      ///< Mesh renderers skipped as outside the view.
    int batches = 0;     ///< Instanced mesh draws.
    int particles = 0;   ///< Billboards drawn.
    int triangles = 0;   ///< Mesh triangles drawn (shadows not counted).
    int uiCommands = 0;  ///< UI draw commands drawn.
    int drawCalls = 0;   ///< Calls made to the GPU (the null GPU makes none).
};

/// Settings of the render system.
struct RenderSystemDef {
    int shadowMapSize = 2048;  ///< Texels per side of the sun's shadow map.
};

/// Draws the scene and the UI. With a window it uses GL ES 3; without one, the null GPU.
class RenderSystem final : public EngineSystem {
public:
    /// A render system on a window's GL context, or on the null GPU when window is null.
    explicit RenderSystem(Window* window = nullptr, const RenderSystemDef& def = {});
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The render system in use, if any.
    static RenderSystem* Current();

    void Render() override;
    void Present() override;

    /// Whether this is the null GPU.
    bool isNull() const;
    /// Writes the next presented frame (scene and UI) to a PNG file.
    void RequestScreenshot(std::string path);
    /// Reads the frame drawn so far as RGBA8 rows top-down (between Render and the swap); false on the null
    /// GPU.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    /// Counts of the last frame.
    const RenderStats& stats() const { return _stats; }
    /// The last recorded frame.
    const FramePacket& lastFrame() const { return _frame; }

    /// Records the frame without drawing (Render does this, then draws); public for benchmarks and tests.
    void Record();

private:
    /// Records one camera's view; index is its place in the frame.
    void RecordView(const class Camera& camera, ViewPacket& view, size_t index);
    /// Builds a view's mesh batches and instances from the first drawnCount drawn slots of the scratch list.
    void RecordBatches(ViewPacket& view, size_t index, size_t drawnCount, const Vector3& camForward);

    Window* _window;
    std::unique_ptr<GpuDevice> _device;
    RenderSystemDef _def;
    FramePacket _frame;
    RenderStats _stats;
    std::string _screenshotPath;
    UiDrawList _ui;
    struct Scratch;
    std::unique_ptr<Scratch> _scratch;
};

}  // namespace Engine
