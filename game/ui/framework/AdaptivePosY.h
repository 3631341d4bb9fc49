// Per-resolution vertical offsets: an element moves by the offset of every screen size it is authored for.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class TypeRegistry;
class RectTransform;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// A screen size and the vertical offset an element gets on it.
class ResolutionPosYTuple {
public:
    ResolutionPosYTuple() = default;
    ResolutionPosYTuple(float width, float height, float posY)
        : _width(width), _height(height), _posY(posY) {}
    /// Screen width in pixels.
    float Width() const { return _width; }
    /// Screen height in pixels.
    float Height() const { return _height; }
    /// Offset added to the local vertical position, canvas units.
    float PosY() const { return _posY; }

private:
    friend class AdaptivePosY;
    float _width = 0;
    float _height = 0;
    float _posY = 0;
};

/// Moves its element once, when created, by the offsets of the tuples matching the screen size.
class AdaptivePosY : public Engine::Behaviour {
public:
    void Awake() override;
    /// The authored tuples (the assets fill these).
    void SetResolutionPosYTuples(std::vector<ResolutionPosYTuple> tuples) {
        _resolutionPosYTuples = std::move(tuples);
    }
    /// The element to move (its own rectangle when not set).
    void SetRectTransform(Engine::RectTransform* r) { _rectTransform = r; }

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::vector<ResolutionPosYTuple> _resolutionPosYTuples;
    Engine::Handle<Engine::RectTransform> _rectTransform;
};

}  // namespace DEV::Scripts::UI
