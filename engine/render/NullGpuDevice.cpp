// The null GPU: headless runs record every frame exactly as with a window but draw nothing.
#include "engine/render/GpuDevice.h"
#include "engine/render/UiTextureStore.h"

namespace Engine {

namespace {
class NullGpuDevice final : public GpuDevice {
public:
    bool isNull() const override { return true; }
    void BeginFrame(int, int) override {
        // Nothing holds GPU copies, but the release lists must not grow without end.
        Mesh::TakeReleased();
        UiTextureStore::TakeReleased();
    }
    void DrawView(const ViewPacket&) override {}
    void DrawUi(const UiDrawList&, int, int) override {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    int drawCalls() const override { return 0; }
};
}  // namespace

std::unique_ptr<GpuDevice> GpuDevice::CreateNull() {
    return std::make_unique<NullGpuDevice>();
}

}  // namespace Engine
