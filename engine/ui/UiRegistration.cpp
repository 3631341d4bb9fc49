// Interface types as data names them. Properties go through the public setters so authored values take the
// same paths as code (anchors re-place children, fill amounts clamp).
#include "engine/ui/UiRegistration.h"

#include "engine/anim/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Ties the names used in data to the interface's C++ enums, components and one plain record.
// RegisterUiTypes is the way in: it registers the core types, then the enums through this
// function, then the components one by one on the same registry. An entry pairs a string with a
// member pointer or with a getter and setter, so a C++ member can be renamed freely while its
// string must stay as existing data spells it. Layout groups share their list of fields through a
// template.
void RegisterEnums(TypeRegistry& r) {
    // The first string names the enum itself, and each pair ties a spelling to an enumerator. A
    // curve added to Ease has no name here until it gets a pair of its own. "Unset" is a name like
    // the others, so data can state it outright.
    r.Enum<Ease>("Ease", {{"Unset", Ease::Unset},           {"Linear", Ease::Linear},
                          {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                          {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                          {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                          {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                          {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
                          {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
                          {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
                          {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
                          {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
                          {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
                          {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
                          {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                          {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                          {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
                          {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce}});
    // The strings repeat the enumerators' spelling, but nothing ties the two together: renaming an
    // enumerator leaves the string, and so the data, as it was.
    r.Enum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                      {"WorldSpace", RenderMode::WorldSpace}});
    r.Enum<CanvasScaleMode>("CanvasScaleMode",
                            {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                             {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
    r.Enum<ScreenMatchMode>("ScreenMatchMode", {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                                {"Expand", ScreenMatchMode::Expand},
                                                {"Shrink", ScreenMatchMode::Shrink}});
    r.Enum<ImageType>(
        "ImageType",
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    // "Horizontal" and "Vertical" occur again under AxisOptions. Each list is registered under its
    // own enum name, so the two sets stay separate.
    r.Enum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                      {"Vertical", FillMethod::Vertical},
                                      {"Radial360", FillMethod::Radial360}});
    // Pairs bind by enumerator, so their order here is free. The values behind them are not:
    // LayoutText divides them by 3 for the row and takes the remainder for the column. MiddleRight
    // is 5, hence row 1 and column 2.
    r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                      {"UpperCenter", TextAnchor::UpperCenter},
                                      {"UpperRight", TextAnchor::UpperRight},
                                      {"MiddleLeft", TextAnchor::MiddleLeft},
                                      {"MiddleCenter", TextAnchor::MiddleCenter},
                                      {"MiddleRight", TextAnchor::MiddleRight},
                                      {"LowerLeft", TextAnchor::LowerLeft},
                                      {"LowerCenter", TextAnchor::LowerCenter},
                                      {"LowerRight", TextAnchor::LowerRight}});
    r.Enum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                {"RightToLeft", SliderDirection::RightToLeft},
                                                {"BottomToTop", SliderDirection::BottomToTop},
                                                {"TopToBottom", SliderDirection::TopToBottom}});
    r.Enum<ScrollMovementType>("ScrollMovementType", {{"Unrestricted", ScrollMovementType::Unrestricted},
                                                      {"Elastic", ScrollMovementType::Elastic},
                                                      {"Clamped", ScrollMovementType::Clamped}});
    r.Enum<AxisOptions>("AxisOptions", {{"Both", AxisOptions::Both},
                                        {"Horizontal", AxisOptions::Horizontal},
                                        {"Vertical", AxisOptions::Vertical}});
    r.Enum<SelectableTransition>("SelectableTransition", {{"None", SelectableTransition::None},
                                                          {"ColorTint", SelectableTransition::ColorTint}});
}

// One list of fields for both layout groups, with G deduced from the builder passed in. A field
// added here reaches both at once, and G must have every member named below or the call does not
// compile.
template <typename G>
void LayoutFields(TypeBuilder<G> b) {
    b.Field("padding", &G::padding)
        .Field("spacing", &G::spacing)
        .Field("childAlignment", &G::childAlignment)
        .Field("childControlWidth", &G::childControlWidth)
        .Field("childControlHeight", &G::childControlHeight)
        .Field("childForceExpandWidth", &G::childForceExpandWidth)
        .Field("childForceExpandHeight", &G::childForceExpandHeight)
        .Field("reverseArrangement", &G::reverseArrangement);
}

}  // namespace

// Core types and enums go in before the components. Among the components a base comes before the
// types that name it: Graphic before Image and Text, Selectable before Button and Slider. A new
// derived type fits the same pattern when placed after its base.
void RegisterUiTypes(TypeRegistry& r) {
    RegisterCoreTypes(r);
    RegisterEnums(r);
    // Transform is named as the base and is not registered in this function. The entries below add
    // just what a rectangle has on top of it, each as a name, a getter and a setter.
    r.Component<RectTransform>("RectTransform")
        .Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    // These settings are bound by member pointer, with no setter named, so nothing in the binding
    // reacts to a write; whatever uses a value has to read the member again. Enabling is the
    // exception, offered as a method.
    r.Component<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("screenMatchMode", &Canvas::screenMatchMode)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("constantScaleFactor", &Canvas::constantScaleFactor)
        .Method("SetEnabled", &Canvas::SetEnabled);
    r.Component<GraphicRaycaster>("GraphicRaycaster")
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics)
        .Method("SetEnabled", &GraphicRaycaster::SetEnabled);
    // Alpha, interactable and blocksRaycasts appear twice: as properties, and as methods under
    // their setters' names. Both forms point at the same setter, so they cannot drift apart.
    // ignoreParentGroups is a property alone.
    r.Component<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable)
        .Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    // Has no entries of its own: data can name the component but finds no settings on it here.
    r.Component<RectMask2D>("RectMask2D");
    // Colour, raycast target and SetEnabled are listed once here. Image and Text name Graphic as
    // their base instead of repeating them.
    r.Component<Graphic>("Graphic")
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
        .Method("SetEnabled", &Graphic::SetEnabled);
    // Two data names differ from the C++ ones. "sprite" is bound to the sprite's key, not to a
    // Sprite object, and "imageType" to type(). Changing either string would break data that uses
    // it, even though the C++ side still compiles.
    r.Component<Image>("Image")
        .Base<Graphic>()
        .Property("sprite", &Image::spriteKey, &Image::SetSpriteKey)
        .Property("imageType", &Image::type, &Image::SetType)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Method("SetFillAmount", &Image::SetFillAmount);
    // The setters do real work: SetFontSize raises anything below 1 to 1, and each marks the mesh
    // stale when its value differs. The font has no entry, so a label uses Font::Default() unless
    // code calls SetFont. The best-fit sizes may be given in either order, since fontSizeUsed
    // sorts them.
    r.Component<Text>("Text")
        .Base<Graphic>()
        .Property("text", &Text::text, &Text::SetText)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("wrap", &Text::wrap, &Text::SetWrap)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize)
        .Method("SetText", &Text::SetText);
    // Interactable and the target graphic go through setters, while transition is bound straight
    // to its member. Button and Slider build on this entry.
    r.Component<Selectable>("Selectable")
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic)
        .Field("transition", &Selectable::transition)
        .Method("SetInteractable", &Selectable::SetInteractable);
    // The pointer events are bound as fields, next to what Selectable already lists. A new event
    // on Button needs a line here before data can name it.
    r.Component<Button>("Button")
        .Base<Selectable>()
        .Field("onClick", &Button::onClick)
        .Field("onPointerDown", &Button::onPointerDown)
        .Field("onPointerUp", &Button::onPointerUp)
        .Field("onPointerEnter", &Button::onPointerEnter)
        .Field("onPointerExit", &Button::onPointerExit);
    // The limits, wholeNumbers and value all pass through setters, so code and data change the
    // slider by the same route. The value is also offered as a method, bound to that same setter.
    r.Component<Slider>("Slider")
        .Base<Selectable>()
        .Property("fillRect", &Slider::fillRect, &Slider::SetFillRect)
        .Property("handleRect", &Slider::handleRect, &Slider::SetHandleRect)
        .Property("direction", &Slider::direction, &Slider::SetDirection)
        .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::value, &Slider::SetValue)
        .Method("SetValue", &Slider::SetValue);
    // Content and viewport go through setters; the scrolling options after them are plain members
    // and can be changed without a call on the component.
    r.Component<ScrollRect>("ScrollRect")
        .Property("content", &ScrollRect::content, &ScrollRect::SetContent)
        .Property("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
    // A record rather than a component: a group of four named values with no place of its own on
    // an object.
    r.Record<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    r.Component<LayoutElement>("LayoutElement")
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
    // Each call registers the component and hands its builder straight to LayoutFields. Neither
    // names a base, so each type carries the full list itself.
    LayoutFields(r.Component<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    LayoutFields(r.Component<VerticalLayoutGroup>("VerticalLayoutGroup"));
    // The getters here are mostly capitalised, unlike those of the other components, but the data
    // names keep the usual lower-case start. Hide is bound as a method because it is an action
    // with no value to store.
    r.Component<Joystick>("Joystick")
        .Property("background", &Joystick::Background, &Joystick::SetBackground)
        .Property("handle", &Joystick::Handle, &Joystick::SetHandle)
        .Property("handleRange", &Joystick::HandleRange, &Joystick::SetHandleRange)
        .Property("deadZone", &Joystick::DeadZone, &Joystick::SetDeadZone)
        .Property("axisOptions", &Joystick::axisOptions, &Joystick::SetAxisOptions)
        .Property("snapX", &Joystick::SnapX, &Joystick::SetSnapX)
        .Property("snapY", &Joystick::SnapY, &Joystick::SetSnapY)
        .Method("Hide", &Joystick::Hide);
    // Names no base, so to the registry this is a component of its own and not a kind of Text.
    // Text's properties are therefore not listed for it; the term is its one entry.
    r.Component<LocalizedText>("LocalizedText")
        .Property("term", &LocalizedText::term, &LocalizedText::SetTerm);
}

}  // namespace Engine
