/*
 * Copies vectors, quaternions and poses component by component, so both sides share the same axes
 * and units.
 */
#pragma once

#include "engine/core/MathUtil.h"

#include <LinearMath/btTransform.h>

// Conversions between the engine's glm math and Bullet's.
namespace engine::detail {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Quat takes w first while btQuaternion takes it last, so the order changes here.
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine::detail
