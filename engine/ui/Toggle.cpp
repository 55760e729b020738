/*
 * Flips a boolean on each click that counts; setting it refreshes the mark before any listener
 * runs, so listeners find the mark already matching the value.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    Refresh();
}

void Toggle::SetIsOn(bool value) {
    if (value == _isOn)
        return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (TakeClick())
        SetIsOn(!_isOn);
}

void Toggle::Start() {
    Refresh();
}

void Toggle::Refresh() {
    if (Graphic* mark = graphic.Get())
        mark->SetEnabled(_isOn);
}

}  // namespace engine::ui
