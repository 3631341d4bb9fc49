// The physics debug view: Bullet draws collider wireframes and joint frames and limits into a list of
// coloured segments that the renderer shows on top of the scene.
#include "engine/physics/internal/WorldImpl.h"

namespace Engine::PhysicsDetail {

namespace {

class LineCollector : public btIDebugDraw {
public:
    explicit LineCollector(std::vector<DebugLine>& out) : _out(out) {}
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        _out.push_back({FromBt(from), FromBt(to),
                        Color(static_cast<float>(color.x()), static_cast<float>(color.y()),
                              static_cast<float>(color.z()), 1)});
    }
    void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar distance, int,
                          const btVector3& color) override {
        drawLine(point, point + normal * std::max(distance, btScalar(0.05)), color);
    }
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { _mode = mode; }
    int getDebugMode() const override { return _mode; }

private:
    std::vector<DebugLine>& _out;
    int _mode = DBG_DrawWireframe | DBG_DrawConstraints | DBG_DrawConstraintLimits;
};

}  // namespace

std::vector<DebugLine> WorldImpl::DebugLines() const {
    std::vector<DebugLine> lines;
    LineCollector collector(lines);
    btDiscreteDynamicsWorld& world = *_world;
    world.setDebugDrawer(&collector);
    world.debugDrawWorld();
    world.setDebugDrawer(nullptr);
    return lines;
}

}  // namespace Engine::PhysicsDetail
