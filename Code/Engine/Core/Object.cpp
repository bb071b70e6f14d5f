/*
 * Marks the record that handles consult as an object ends and is freed.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Log.h"

namespace Engine {

void Life::RequireMemory() const {
    if (!record_ || record_->stage == Stage::Freed) Panic("a handle was used that holds no object");
}

void Life::Release() {
    if (--record_->watchers == 0) delete record_;
}

// The new record's count of one stands for life_ itself.
Object::Object() { life_.record_ = new Life::Record; }
Object::~Object() { life_.record_->stage = Life::Stage::Freed; }
void Object::End() { life_.record_->stage = Life::Stage::Ended; }

}  // namespace Engine
