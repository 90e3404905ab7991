#pragma once

#include <vector>

#include "core/singleton/singleton.h"
#include "engine/input/finger_event.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "game/tutorial/hand_settings.h"
#include "game/tutorial/hand_sprite.h"

// An on-screen hand that mimics the player's finger, for tutorial videos: it
// jumps to where a finger lands, shows the raised picture, then the pressing
// picture with a click burst, follows the finger and shows the raised
// picture again after the finger lifts. Sits on the root of a screen-space
// overlay canvas. Everything is gated by the static settings, which a host
// sets before the hand's first frame; with the initial ones the hand stays
// hidden and touches do nothing. Nothing in the game calls it.
class HandController : public Norvale::Core::Runtime::Singleton::Singleton<HandController> {
public:
    using Vector2Int = HandSettings::Vector2Int;

    engine::Handle<engine::ParticleSystem> clickEff;
    engine::Handle<engine::RectTransform> handTrans;
    engine::Handle<engine::Image> handImg;
    engine::Handle<engine::Shadow> handShadow;
    std::vector<HandSprite> fingerUpSprites;
    // Same order and length as fingerUpSprites.
    std::vector<HandSprite> fingerDownSprites;
    float tapTime = 0.5f;

    static void Register();
    // The current world's settings: every run starts with them at their
    // launch values.
    static HandSettings& Settings();

    void Init() override {}

    // `handType` is 1-based and wraps round the number of hand types.
    void SetHandType(int handType);
    void SetHandFollowMouse(bool _isHandFollowMouse);
    void SetHandShadow(bool isShadow);
    void SetHandRotation(int rotation);

    // Press, move and release at a screen point in pixels; the finger events
    // call them, and so may any other driver of the hand.
    void HandDown(engine::Vector2 screenPoint);
    void UpdateHandPos(engine::Vector2 screenPoint);
    void HandUp(engine::Vector2 screenPoint);

    // The widest frame of `frameSize` aspect that fits the screen's height,
    // centred; wider than the screen on screens narrower than the aspect.
    void CalculateFrameRect();

    bool isHolding() const { return isHolding_; }
    engine::Rect frameRect() const { return frameRect_; }

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    engine::Routine CoHandDown();
    engine::Routine CoHandUp();

    // The canvas point under `screenPoint` plus handOffset; false when the
    // point does not convert, or the hand is not on a canvas's root.
    bool ConvertScreenPoint(engine::Vector2 screenPoint, engine::Vector2& handPosition);
    // Converts and places the hand; false, leaving it where it was, when the
    // point does not convert.
    bool PlaceHand(engine::Vector2 screenPoint);
    void ShowHand(bool show);
    // Gives handImg the picture at handTypeIndex and returns it; null, with
    // an error and the old picture kept, when there is none.
    const engine::Sprite* ShowPicture(const std::vector<HandSprite>& pictures,
                                      const char* listName);

    engine::Handle<engine::RectTransform> rectTrans_;
    bool isHolding_ = false;
    engine::Handle<engine::Canvas> canvas_;
    engine::Rect frameRect_;
    engine::FingerEvent::Subscription fingerDown_ = 0;
    engine::FingerEvent::Subscription fingerUp_ = 0;
    engine::FingerEvent::Subscription fingerUpdate_ = 0;
};
