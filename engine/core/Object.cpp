/*
 * Marks an object dead after its derived destructors have run.
 */
#include "engine/core/Object.h"

namespace engine {

Object::~Object() {
    MarkDead();
}

}  // namespace engine
