// The enabled-lights list and the choice of the sun.
#include "engine/render/Light.h"

namespace Engine {

namespace {
EnabledList<Light>& List() {
    static EnabledList<Light> list;
    return list;
}
}  // namespace

Light::~Light() {
    List().Remove(_slot);
}
void Light::OnEnable() {
    List().Add(this, _slot);
}
void Light::OnDisable() {
    List().Remove(_slot);
}

Light* Light::Sun() {
    Light* best = nullptr;
    for (Light* l : List().items())
        if (l->type() == LightType::Directional && (!best || l->intensity() > best->intensity())) best = l;
    return best;
}

}  // namespace Engine
