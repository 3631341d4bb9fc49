// Images: a sprite or a plain colour in a rectangle, stretched, nine-sliced or partly filled (bars, timers).
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// How an image covers its rectangle.
enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };

/// The shape of a partial fill.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

/// Where a horizontal fill starts.
enum class OriginHorizontal { Left = 0, Right = 1 };
/// Where a vertical fill starts.
enum class OriginVertical { Bottom = 0, Top = 1 };
/// Where a radial fill starts.
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

/// A sprite (or white) drawn in the element's rectangle, tinted by the colour.
class Image : public Graphic {
public:
    /// The picture; null draws a plain colour.
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) {
        if (s != _sprite) SetMeshDirty();
        _sprite = std::move(s);
        _spriteKey.clear();
    }
    /// The key the sprite was set by (see Sprite::Find), "" for code-made sprites.
    const std::string& spriteKey() const { return _spriteKey; }
    void SetSpriteKey(const std::string& key) {
        SetSprite(Sprite::Find(key));
        _spriteKey = key;
    }
    ImageType type() const { return _type; }
    void SetType(ImageType t) { Change(_type, t); }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { Change(_fillMethod, m); }
    /// Start of the fill: an OriginHorizontal, OriginVertical or Origin360 value by method.
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { Change(_fillOrigin, origin); }
    /// Direction of a radial fill.
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { Change(_fillClockwise, v); }
    /// Part shown with the Filled type, 0..1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float v);
    /// Whether the centre of a sliced image is drawn.
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool v) { Change(_fillCenter, v); }
    /// Sets the rectangle to the sprite's pixel size.
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;

private:
    /// Stores a field the mesh is made of, marking the mesh stale when it differs.
    template <typename T>
    void Change(T& field, T value) {
        if (field != value) SetMeshDirty();
        field = value;
    }
    void Sliced(UiMesh& mesh, const Rect& r) const;
    void FilledLinear(UiMesh& mesh, const Rect& r) const;
    void FilledRadial(UiMesh& mesh, const Rect& r) const;

    std::shared_ptr<Sprite> _sprite;
    std::string _spriteKey;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    bool _fillCenter = true;
};

}  // namespace Engine
