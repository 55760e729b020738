/*
 * Hides the hint's own object at a pointer press that misses the interface.
 */
#include "game/screens/Tut.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/ui/PointerHandler.h"

namespace game {

void Tut::Update() {
    if (engine::Input::GetPointerDown() && !PointerHandler::IsPointerOverUI())
        gameObject().SetActive(false);
}

}  // namespace game
