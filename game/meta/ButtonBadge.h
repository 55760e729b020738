#pragma once

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

// The marks the main screen's meta-game buttons carry, built under a
// button's holder: the notice badge in the icon's corner and the countdown
// text across the icon's foot.
namespace ButtonBadge {

// Hidden until its button shows it.
engine::GameObject* BuildNotif(engine::Transform& holder);
// Empty until its button writes a time.
engine::ui::Label* BuildTimeText(engine::Transform& holder);

}  // namespace ButtonBadge

}  // namespace game
