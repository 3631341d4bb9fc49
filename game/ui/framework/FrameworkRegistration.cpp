// The framework widgets as data names them. The methods listed are the ones animation steps and buttons
// bind in the assets ("UIFade.Play", "UIScale.Hide", "BaseMenuScreen.Close").
#include "game/ui/framework/FrameworkRegistration.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistration.h"
#include "game/ui/framework/AdaptivePosY.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "game/ui/framework/ButtonAnimationController.h"
#include "game/ui/framework/ButtonFloatingText.h"
#include "game/ui/framework/Popup.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"

namespace DEV::Scripts::UI {

// Ties the framework's widgets to the text names by which data refers to their fields and methods.
// RegisterFrameworkTypes is the entry point and calls the RegisterType of each widget in turn.
// These functions are members of their classes, which lets them name protected and private fields.
void BaseMenuScreen::RegisterType(Engine::TypeRegistry& r) {
    // Close is overloaded, so the casts choose which version each name binds. "CloseFast" is the
    // version with the bool and closes at once only when it receives true; with false it does the
    // same as "Close". These methods are virtual, so a call through the pointers reaches a derived
    // screen's override.
    r.Component<BaseMenuScreen>("BaseMenuScreen")
        .Method("Open", &BaseMenuScreen::Open)
        .Method("OpenForced", &BaseMenuScreen::OpenForced)
        .Method("Close", static_cast<void (BaseMenuScreen::*)()>(&BaseMenuScreen::Close))
        .Method("CloseFast", static_cast<void (BaseMenuScreen::*)(bool)>(&BaseMenuScreen::Close));
}

void UIAnimationSequence::RegisterType(Engine::TypeRegistry& r) {
    // A step is a plain value held in the lists below, so it is described as a record and not as a
    // component.
    r.Record<AnimationData>("UIAnimationSequence.AnimationData")
        .Field("action", &AnimationData::action)
        .Field("delay", &AnimationData::delay);
    // Only the two lists come from data. The close flag and the total close delay are left out
    // because Awake works them out from closeSequence.
    r.Component<UIAnimationSequence>("UIAnimationSequence")
        .Field("openSequence", &UIAnimationSequence::openSequence)
        .Field("closeSequence", &UIAnimationSequence::closeSequence)
        .Method("PlayOpenSequence", &UIAnimationSequence::PlayOpenSequence)
        .Method("PlayCloseSequence", &UIAnimationSequence::PlayCloseSequence);
}

void UIFade::RegisterType(Engine::TypeRegistry& r) {
    // The strings are what data is matched against, so a C++ member can be renamed freely as long
    // as its string stays the same.
    r.Component<UIFade>("UIFade")
        .Field("fadeFrom", &UIFade::fadeFrom)
        .Field("fadeTo", &UIFade::fadeTo)
        .Field("ease", &UIFade::ease)
        .Field("duration", &UIFade::duration)
        .Method("Play", &UIFade::Play)
        .Method("Hide", &UIFade::Hide)
        .Method("ResetFrom", &UIFade::ResetFrom)
        .Method("ResetTo", &UIFade::ResetTo);
}

void UIScale::RegisterType(Engine::TypeRegistry& r) {
    r.Component<UIScale>("UIScale")
        .Field("content", &UIScale::content)
        .Field("useThisTransform", &UIScale::useThisTransform)
        .Field("scaleFrom", &UIScale::scaleFrom)
        .Field("scaleTo", &UIScale::scaleTo)
        .Field("ease", &UIScale::ease)
        .Field("duration", &UIScale::duration)
        .Method("Play", &UIScale::Play)
        .Method("Hide", &UIScale::Hide)
        .Method("ResetToDefault", &UIScale::ResetToDefault);
}

void ButtonAnimationController::RegisterType(Engine::TypeRegistry& r) {
    // The button and content may stay unset in data, as Awake then takes the ones of the same
    // object. The pressed flag is runtime state and is not listed.
    r.Component<ButtonAnimationController>("ButtonAnimationController")
        .Field("button", &ButtonAnimationController::button)
        .Field("content", &ButtonAnimationController::content)
        .Field("animationDuration", &ButtonAnimationController::animationDuration)
        .Field("pressedScale", &ButtonAnimationController::pressedScale)
        .Field("normalScale", &ButtonAnimationController::normalScale);
}

void ButtonFloatingText::RegisterType(Engine::TypeRegistry& r) {
    // With the default values one run takes a second: 0.25 for the rise, 0.25 of pause and 0.5 for
    // the fade out.
    r.Component<ButtonFloatingText>("ButtonFloatingText")
        .Field("slideOutYPosition", &ButtonFloatingText::slideOutYPosition)
        .Field("slideOutDuration", &ButtonFloatingText::slideOutDuration)
        .Field("fadeOutDuration", &ButtonFloatingText::fadeOutDuration)
        .Field("fadeOutDelay", &ButtonFloatingText::fadeOutDelay)
        .Method("Show", &ButtonFloatingText::Show);
}

void Popup::RegisterType(Engine::TypeRegistry& r) {
    // The animation sequence is not a field here, since Awake looks it up on the popup's own
    // object.
    r.Component<Popup>("Popup")
        .Field("_backgroundCanvasGroup", &Popup::_backgroundCanvasGroup)
        .Field("_backgroundUIFade", &Popup::_backgroundUIFade)
        .Field("_popupUIScale", &Popup::_popupUIScale)
        .Method("Show", &Popup::Show)
        .Method("Hide", &Popup::Hide)
        .Method("Reset", &Popup::Reset)
        .Method("BlocksRaycasts", &Popup::BlocksRaycasts);
}

void AdaptivePosY::RegisterType(Engine::TypeRegistry& r) {
    // The tuple's fields are private; its friend declaration for AdaptivePosY is what lets this
    // function name them.
    r.Record<ResolutionPosYTuple>("ResolutionPosYTuple")
        .Field("_width", &ResolutionPosYTuple::_width)
        .Field("_height", &ResolutionPosYTuple::_height)
        .Field("_posY", &ResolutionPosYTuple::_posY);
    r.Component<AdaptivePosY>("AdaptivePosY")
        .Field("_resolutionPosYTuples", &AdaptivePosY::_resolutionPosYTuples)
        .Field("_rectTransform", &AdaptivePosY::_rectTransform);
}

void RegisterFrameworkTypes(Engine::TypeRegistry& registry) {
    // The toolkit's types are registered here as well, so a caller needs just this one function.
    Engine::RegisterUiTypes(registry);
    BaseMenuScreen::RegisterType(registry);
    UIAnimationSequence::RegisterType(registry);
    UIFade::RegisterType(registry);
    UIScale::RegisterType(registry);
    ButtonAnimationController::RegisterType(registry);
    ButtonFloatingText::RegisterType(registry);
    Popup::RegisterType(registry);
    // A new widget needs its own line in this list, because defining its RegisterType does not by
    // itself register it.
    AdaptivePosY::RegisterType(registry);
}

}  // namespace DEV::Scripts::UI
