/*
 * Keeps one press from its start to its end and tells handlers about it. Dispatch needs
 * Input::BeginFrame to have run first: it sends the wheel, then either begins a press or advances
 * the current one through Follow and, at release, Finish. The tap and the drag are separate halves
 * of a press: CallOffTap and EndDrag each drop one and leave the other going, and Cancel drops
 * both.
 */
#include "Engine/Input/Pointers.h"

#include "Engine/Input/Input.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Canvas.h"

namespace Engine {
namespace {

// How far a tap may slip, in canvas units, before it is a drag.
constexpr float kDragThreshold = 14;

// A handler may add and destroy behaviours, so they are listed before the first is called.
template <class Handler, class Argument>
void Send(const Handle<Node>& node, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    if (!node) return;
    std::vector<Behaviour*> behaviours;
    for (const auto& behaviour : node->GetBehaviours()) behaviours.push_back(behaviour.get());
    for (Behaviour* behaviour : behaviours) {
        auto* handler = dynamic_cast<Handler*>(behaviour);
        if (handler && behaviour->Alive() && behaviour->Enabled()) (handler->*method)(argument);
    }
}

bool IsShown(const Handle<Node>& node) { return node && node->ActiveInHierarchy(); }

}  // namespace

void Pointers::Dispatch() {
    const Input& input = Service<Input>();
    wheelOnScreen_ = false;
    if (input.Wheel() != 0) TurnWheel(input.MousePosition(), input.Wheel());

    if (!press_) {
        // Fingers come before the mouse. A pointer that was already down when the last press ended
        // starts none, since its phase is no longer Began.
        const Touch* first = input.Touches().empty() ? input.Find(Input::kMouse) : &input.Touches().front();
        if (first && first->phase == TouchPhase::Began) Begin(*first);
        return;
    }
    const Touch* touch = input.Find(press_->pointer);
    if (!touch) return Cancel();
    const auto [id, position, phase] = *touch;
    // This ends the tap alone; a drag may go on with a second finger down. Once `pressed` is null,
    // the repeated calls in later frames send nothing.
    if (input.Touches().size() > 1 || !IsShown(press_->pressed)) CallOffTap();
    if (!IsShown(press_->draggable)) EndDrag();
    Follow(position);
    if (phase == TouchPhase::Ended) Finish();
}

void Pointers::Cancel() {
    if (!press_) return;
    CallOffTap();
    EndDrag();
    press_.reset();
}

void Pointers::Begin(const Touch& touch) {
    const Hit hit = HitTest(touch.position);
    press_ = Press{touch.id, {touch.position, touch.position, {}}, hit.onScreen, hit.tapped, hit.dragged};
    Send(press_->draggable, &DragHandler::OnGrab, press_->event);
    Send(press_->pressed, &PointerHandler::OnPointerDown, press_->event);
}

void Pointers::Follow(Vec2 position) {
    Press& press = *press_;
    press.event.delta = position - press.event.position;
    press.event.position = position;
    if (press.event.delta == Vec2{}) return;

    if (!press.moved) {
        // At a ScreenScale of 2 the pointer must be more than 28 pixels from where it was pressed.
        // Once set, `moved` stays set, even if the pointer comes back.
        press.moved = Length(position - press.event.pressPosition) > kDragThreshold * Canvas::ScreenScale();
        if (!press.moved) return;
        // Off the screen's widgets a drag pans the camera. A plain button lets the finger wander over it.
        if (press.draggable || !press.onScreen) CallOffTap();
        press.dragging = static_cast<bool>(press.draggable);
        Send(press.draggable, &DragHandler::OnBeginDrag, press.event);
    }
    if (press.dragging) Send(press.draggable, &DragHandler::OnDrag, press.event);
    if (press.pressed && press.inside && !IsOverPressed()) {
        // Is not set again when the pointer returns, so such a press no longer clicks.
        press.inside = false;
        Send(press.pressed, &PointerHandler::OnPointerExit, press.event);
    }
}

void Pointers::Finish() {
    const Handle<Node> pressed = press_->pressed;
    const bool clicks = pressed && press_->inside && IsOverPressed();
    if (clicks) {
        Send(pressed, &PointerHandler::OnPointerUp, press_->event);
        if (IsShown(pressed)) Send(pressed, &PointerHandler::OnPointerClick, press_->event);
        // Cleared so that the CallOffTap within Cancel does not send a second up.
        press_->pressed = nullptr;
    }
    Cancel();
}

void Pointers::CallOffTap() {
    // The handle is emptied before handlers run, so a call made meanwhile or later finds no one to
    // tell.
    const Handle<Node> pressed = std::exchange(press_->pressed, nullptr);
    if (press_->inside) Send(pressed, &PointerHandler::OnPointerExit, press_->event);
    Send(pressed, &PointerHandler::OnPointerUp, press_->event);
}

void Pointers::EndDrag() {
    const Handle<Node> dragged = std::exchange(press_->draggable, nullptr);
    if (std::exchange(press_->dragging, false)) Send(dragged, &DragHandler::OnEndDrag, press_->event);
}

bool Pointers::IsOverPressed() const {
    const Hit hit = HitTest(press_->event.position);
    // Callers make sure that `pressed` is set; two nulls would count as a match here.
    if (hit.tapped == press_->pressed.Get()) return true;
    // What sinks or flies away from under a resting finger is still tapped, unless a window has opened over it.
    return !press_->moved && (!hit.onScreen || press_->pressed->IsUnder(*hit.node));
}

void Pointers::TurnWheel(Vec2 position, float notches) {
    const Hit hit = HitTest(position);
    wheelOnScreen_ = hit.onScreen;
    Send(hit.dragged, &DragHandler::OnWheel, notches);
}

}  // namespace Engine
